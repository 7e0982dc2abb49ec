import { FluentResource } from "@fluent/bundle";
import { afterEach, describe, expect, it } from "vitest";

import {
  aplicar_idioma,
  dinheiro,
  idioma_inicial,
  normalizar_idioma,
  numero,
  pacote,
  traduzir,
  type Codigo,
} from "../../src/idioma";

afterEach(() => {
  aplicar_idioma("pt-BR", false);
  localStorage.clear();
});

describe("normalizar_idioma", () => {
  it.each([
    ["pt-AO", "pt-PT"],
    ["pt_pt", "pt-PT"],
    ["PT-tl-x", "pt-PT"],
    ["pt", "pt-BR"],
    ["pt-BR", "pt-BR"],
    ["pt-US", "pt-BR"],
    ["es-MX", "es"],
    ["zh-CN", "en"],
    ["", "pt-BR"],
    ["   ", "pt-BR"],
    ["EN_us", "en"],
    [" ar-EG ", "ar"],
    ["ja", "ja"],
    ["de_DE_x", "de"],
    ["-BR", "pt-BR"],
  ])("%j gives %s", (tag, codigo) => {
    expect(normalizar_idioma(tag)).toBe(codigo);
    expect(normalizar_idioma(codigo)).toBe(codigo);
  });
});

describe("idioma_inicial and aplicar_idioma", () => {
  it("takes the stored language before the browser's", () => {
    localStorage.setItem("idioma", "AR");
    expect(idioma_inicial()).toBe("ar");
    localStorage.setItem("idioma", "");
    expect(idioma_inicial()).toBe(normalizar_idioma(navigator.language));
  });

  it("sets the document's language and direction, and stores only when asked", () => {
    aplicar_idioma("ar", false);
    expect([document.documentElement.lang, document.documentElement.dir]).toEqual(["ar", "rtl"]);
    expect(localStorage.getItem("idioma")).toBeNull();
    aplicar_idioma("ja", true);
    expect([document.documentElement.lang, document.documentElement.dir]).toEqual(["ja", "ltr"]);
    expect(localStorage.getItem("idioma")).toBe("ja");
  });
});

describe("traduzir", () => {
  it("fills arguments without isolation marks and falls back to the id", () => {
    expect(traduzir("err-invalido", { campo: "nome", mensagem: "vazio" })).toBe("Confira o campo nome: vazio.");
    expect(traduzir("nao-existe-em-lugar-nenhum")).toBe("nao-existe-em-lugar-nenhum");
  });

  it("falls back to the pt-BR text of a message the current language lacks", () => {
    pacote("pt-BR").addResource(new FluentResource("so-em-portugues = só em português"));
    aplicar_idioma("ja", false);
    expect(traduzir("so-em-portugues")).toBe("só em português");
  });

  it("reads the engine's catalogue beside the screens' own", () => {
    aplicar_idioma("en", false);
    expect(traduzir("tipo-cedula")).not.toBe("tipo-cedula");
    expect(traduzir("grau-selos-sem-goma-sigla")).not.toBe("grau-selos-sem-goma-sigla");
  });

  // [language, id, n, expected text]
  const plurais: [Codigo, string, number, string][] = [
    ["pt-BR", "col-importou", 0, "Nenhum item entrou na coleção."],
    ["pt-BR", "col-importou", 1, "1 item entrou na coleção."],
    ["pt-BR", "col-importou", 1234, "1.234 itens entraram na coleção."],
    ["pt-BR", "met-pecas", 1, "1 peça contando as repetidas"],
    ["pt-BR", "met-pecas", 0, "0 peças contando as repetidas"],
    ["pt-BR", "faixa-com", 2, "Faixa estimada com 2 referências"],
    ["pt-PT", "met-pecas", 1, "1 peça, contando as repetidas"],
    ["en", "col-importou", 0, "No item joined the collection."],
    ["en", "col-importou", 1, "1 item joined the collection."],
    ["en", "met-pecas", 1500, "1,500 pieces counting duplicates"],
    ["es", "col-importou", 1, "1 pieza entró en la colección."],
    ["es", "faixa-com", 3, "Rango estimado con 3 referencias"],
    ["it", "met-pecas", 1, "1 pezzo contando i doppioni"],
    ["it", "col-importou", 0, "Nessun pezzo è entrato nella collezione."],
    ["fr", "met-pecas", 0, "0 pièce en comptant les doublons"],
    ["de", "faixa-com", 1, "Geschätzte Spanne aus 1 Referenz"],
    ["ja", "met-pecas", 1, "重複を含めて 1 点"],
    ["ar", "met-pecas", 2500, "2,500 قطعة مع احتساب المكررات"],
  ];
  it.each(plurais)("%s %s with n = %d", (codigo, id, n, esperado) => {
    aplicar_idioma(codigo, false);
    expect(traduzir(id, { n, qtd: numero(n) })).toBe(esperado);
  });
});

describe("numero and dinheiro", () => {
  // [language, value, currency, number, money]
  const casos: [Codigo, number, string, string, string][] = [
    ["pt-BR", 1234.5678, "BRL", "1.234,568", "R$\u00a01.234,57"],
    ["en", 1234.5, "USD", "1,234.5", "$1,234.50"],
    ["de", 1234.5, "EUR", "1.234,5", "1.234,50\u00a0€"],
    ["ja", 1234.5, "JPY", "1,234.5", "￥1,235"],
    ["ar", 1234.5, "BRL", "1,234.5", "\u200f1,234.50\u00a0\u2068R$\u2069"],
  ];
  it.each(casos)("%s: %d in %s", (codigo, x, moeda, n, d) => {
    aplicar_idioma(codigo, false);
    expect(numero(x)).toBe(n);
    expect(dinheiro(x, moeda)).toBe(d);
  });

  it("shows a refused currency code after the number", () => {
    expect(dinheiro(12.5, "")).toBe("12,5 ");
    expect(dinheiro(12.5, "REAL")).toBe("12,5 REAL");
  });
});
