// The editor's rules: the new empty piece and what typed text becomes in the record.

import { describe, expect, it } from "vitest";

import {
  com_grau,
  com_sugestao,
  com_tipo,
  com_valor_pago,
  iguais,
  item_vazio,
  lado_da_foto,
  ler_quantidade,
  nova_referencia,
} from "../../src/item";
import type { Item, VisaoColecao } from "../../src/tipos";

describe("item_vazio", () => {
  it("is a coin without id, dates or anything filled, quantity 1", () => {
    const item = item_vazio();
    expect(item).toEqual({
      id: "",
      tipo: "moeda",
      titulo: "",
      pais: "",
      ano: "",
      valor_facial: "",
      serie: "",
      catalogo: "",
      material: "",
      estado: null,
      quantidade: 1,
      compra: null,
      guardado_em: "",
      notas: "",
      fotos: [],
      referencias: [],
      sugestao: null,
      criado: "",
      alterado: "",
    });
    // Keys in the engine's order, as the record is sent.
    expect(Object.keys(item).slice(0, 4)).toEqual(["id", "tipo", "titulo", "pais"]);
    expect(item_vazio("selo").tipo).toBe("selo");
  });
});

describe("ler_quantidade", () => {
  it.each([
    ["3", 3],
    ["", 1],
    ["0", 1],
    ["-4", 1],
    ["abc", 1],
    [" 12 ", 12],
    ["2.5", 2],
    ["0.5", 1],
    ["1e3", 1000],
    ["99999999999", 4_294_967_295],
  ])("%j gives %d", (texto, n) => expect(ler_quantidade(texto)).toBe(n));
});

describe("com_valor_pago", () => {
  const hoje = "2026-11-02";

  it("empties the purchase when the amount is cleared", () => {
    const item = { ...item_vazio(), compra: { valor: 25, moeda: "BRL", data: "2025-12-01", origem: "Troco" } };
    expect(com_valor_pago(item, null, "EUR", hoje).compra).toBeNull();
  });

  it("keeps the currency, date and origin of the purchase it changes", () => {
    const item = { ...item_vazio(), compra: { valor: 25, moeda: "USD", data: "2025-12-01", origem: "Troco" } };
    expect(com_valor_pago(item, 30.5, "BRL", hoje).compra).toEqual({
      valor: 30.5,
      moeda: "USD",
      data: "2025-12-01",
      origem: "Troco",
    });
  });

  it("brings back the date and origin of a purchase cleared earlier in the same editing", () => {
    const apagada = { valor: 25, moeda: "USD", data: "2025-12-01", origem: "Troco" };
    expect(com_valor_pago(item_vazio(), 30, "BRL", hoje, apagada).compra).toEqual({ ...apagada, valor: 30 });
  });

  it("starts a purchase in the collection's currency, dated today", () => {
    expect(com_valor_pago(item_vazio(), 0, "BRL", hoje).compra).toEqual({ valor: 0, moeda: "BRL", data: hoje, origem: "" });
  });

  it("leaves the rest of the piece as it was", () => {
    const item = { ...item_vazio(), titulo: "X", quantidade: 4 };
    const novo = com_valor_pago(item, 10, "BRL", hoje);
    expect({ ...novo, compra: null }).toEqual(item);
    expect(item.compra).toBeNull();
  });
});

describe("references", () => {
  it("a new one is a sale noted today, in the collection's currency, with the piece's grade", () => {
    const item = { ...item_vazio(), estado: "mbc" };
    expect(nova_referencia(item, "BRL", "2026-11-02")).toEqual({
      fonte: "",
      url: "",
      data: "2026-11-02",
      valor: 0,
      moeda: "BRL",
      estado: "mbc",
      vendido: true,
    });
  });
});

describe("lado_da_foto", () => {
  it.each([
    [0, 0, "frente"],
    [0, 1, "verso"],
    [0, 2, ""],
    [1, 0, "verso"],
    [1, 1, ""],
    [5, 0, ""],
  ])("with %d photos before, file %d is %j", (antes, i, lado) => expect(lado_da_foto(antes, i)).toBe(lado));
});

describe("com_sugestao", () => {
  it("gives the held view the suggestion the engine stored, and leaves the other pieces as they were", () => {
    const a: Item = { ...item_vazio("moeda"), id: "a", titulo: "A", alterado: "x" };
    const b: Item = { ...item_vazio("carta"), id: "b", titulo: "B" };
    const resumo = { itens: 2, pecas: 2, por_tipo: {}, pago: {}, estimado: {}, sem_referencia: 2, sem_foto: 2, sem_estado: 2 };
    const visao: VisaoColecao = { pasta: "/c", nome: "C", moeda: "BRL", itens: [a, b], resumo };
    const sugestao = { tipo: "medalha" as const, confianca: 0.9, linha: null };
    const nova = com_sugestao(visao, "a", sugestao);
    expect(nova.itens[0]).toEqual({ ...a, sugestao });
    expect(nova.itens[1]).toBe(b);
    expect(nova.resumo).toBe(resumo);
    expect(visao.itens[0]!.sugestao).toBeNull();
  });
});

describe("type and grade", () => {
  it("a new type drops the grade and keeps the references' grades", () => {
    const item = { ...item_vazio(), estado: "mbc", referencias: [nova_referencia({ ...item_vazio(), estado: "sob" }, "BRL", "")] };
    const selo = com_tipo(item, "selo");
    expect(selo.tipo).toBe("selo");
    expect(selo.estado).toBeNull();
    expect(selo.referencias[0]!.estado).toBe("sob");
  });

  it("a grade tile picks its grade, and drops it when pressed again", () => {
    const com = com_grau(item_vazio(), "bc");
    expect(com.estado).toBe("bc");
    expect(com_grau(com, "mbc").estado).toBe("mbc");
    expect(com_grau(com, "bc").estado).toBeNull();
  });
});

describe("iguais", () => {
  it("compares values, not key order", () => {
    const a = { ...item_vazio(), compra: { valor: 1, moeda: "BRL", data: "", origem: "" } };
    const b = { ...a, compra: { origem: "", data: "", moeda: "BRL", valor: 1 } };
    expect(iguais(a, b)).toBe(true);
    expect(iguais(a, { ...a, titulo: "x" })).toBe(false);
    expect(iguais({ fotos: [] }, { fotos: {} })).toBe(false);
    expect(iguais({ a: null }, { a: undefined })).toBe(false);
  });
});
