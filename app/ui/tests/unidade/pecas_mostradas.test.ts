// Which pieces the collection screen shows: search words, matching, type filter and order.

import { describe, expect, it } from "vitest";

import { item_vazio } from "../../src/item";
import {
  filtrar,
  instante,
  normalizar_busca,
  ordenar_por_alterado,
  palavras_da_busca,
  preparar,
} from "../../src/pecas_mostradas";
import type { Item, Tipo } from "../../src/tipos";

function peca(id: string, campos: Partial<Item> = {}, tipo: Tipo = "moeda"): Item {
  return { ...item_vazio(tipo), id, titulo: id, alterado: "2026-01-01T10:00:00-03:00", ...campos };
}

const ids = (itens: Item[]) => itens.map((i) => i.id);

describe("palavras_da_busca", () => {
  it.each([
    ["", []],
    ["   ", []],
    ["Réis", ["reis"]],
    ["  ÁGUIA\tde   PRATA \n", ["aguia", "de", "prata"]],
    ["São Tomé", ["sao", "tome"]],
    // Composed and decomposed accents give the same word.
    ["cafe\u0301 CAFÉ", ["cafe", "cafe"]],
    ["Ærø ß", ["ærø", "ß"]],
  ])("%j gives %j", (busca, palavras) => expect(palavras_da_busca(busca)).toEqual(palavras));
});

describe("normalizar_busca", () => {
  // Only the runs of non-ASCII characters are decomposed; the result must be the plain
  // definition's over the whole text.
  const definicao = (t: string) => t.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase();
  it.each([
    "São Tomé e Príncipe",
    "ÇÃO çÃo",
    "e\u0301\u0323 e\u0323\u0301 ệ",
    "ΟΔΟΣ ΟΔΟΣ.",
    "İstanbul",
    "한국어 한국어",
    "ﬁ ½ Å Ω",
    "Zoë 1€ 🪙 x\u0308y",
    "",
  ])("%j", (t) => expect(normalizar_busca(t)).toBe(definicao(t)));
});

describe("matching", () => {
  const itens = [
    peca("a", { titulo: "Moeda de 2000 RÉIS", pais: "Brasil", ano: "1937" }),
    peca("b", { titulo: "Olho-de-boi", pais: "Brasil", ano: "1843", notas: "Carimbo do Rio" }, "selo"),
    peca("c", { titulo: "Dobrão", material: "Ouro", guardado_em: "Cofre do banco" }),
    peca("d", { titulo: "Selo comum", pais: "Portugal", catalogo: "Afinsa 12" }, "selo"),
    peca("e", { titulo: "Cédula", valor_facial: "500 cruzeiros", serie: "A1234" }, "cedula"),
  ];
  const preparadas = preparar(itens);

  it.each<[string, string, Tipo | null, string[]]>([
    ["no words and no filter keep everything", "", null, ["a", "b", "c", "d", "e"]],
    ["accents and case are ignored in the item", "reis", null, ["a"]],
    ["accents and case are ignored in the search", "DOBRÃO", null, ["c"]],
    ["a word matches inside a word", "rasi", null, ["a", "b"]],
    ["two words must both be there, in any field", "brasil carimbo", null, ["b"]],
    ["two words in any order", "1937 moeda", null, ["a"]],
    ["storage place and material are searched", "cofre ouro", null, ["c"]],
    ["face value, series and catalogue are searched", "cruzeiros a1234", null, ["e"]],
    ["catalogue", "afinsa", null, ["d"]],
    ["a word found nowhere shows nothing", "brasil xyz", null, []],
    ["the filter alone", "", "selo", ["b", "d"]],
    ["filter and search together", "brasil", "selo", ["b"]],
    ["filter and search with no match", "cruzeiros", "selo", []],
    ["fields are joined by a space, never glued", "brasil1937", null, []],
  ])("%s", (_, busca, filtro, esperados) => expect(ids(filtrar(preparadas, busca, filtro))).toEqual(esperados));

  it("normalises a view's search texts once, at its first search, never per keystroke", () => {
    const p = preparar(itens);
    filtrar(p, "", "selo");
    expect(p.textos).toBeNull();
    filtrar(p, "b", null);
    const textos = p.textos;
    expect(textos).toHaveLength(itens.length);
    filtrar(p, "br", null);
    expect(p.textos).toBe(textos);
  });
});

describe("order", () => {
  it.each([
    ["2026-03-08T10:00:00-03:00", Date.UTC(2026, 2, 8, 13)],
    ["2026-03-08T13:00:00Z", Date.UTC(2026, 2, 8, 13)],
    ["2026-03-08T14:00:00+01:00", Date.UTC(2026, 2, 8, 13)],
    ["2026-03-08T18:30:00+05:30", Date.UTC(2026, 2, 8, 13)],
    ["2026-03-08T13:00:00.250Z", Date.UTC(2026, 2, 8, 13) + 250],
    ["", -Infinity],
    ["ontem", -Infinity],
  ])("%j stands for %d", (texto, ms) => expect(instante(texto)).toBe(ms));

  it("reads the engine's own form as the pattern reads the same time with a fraction", () => {
    // The engine's form is read digit by digit; with ".0" added the same time goes through the
    // pattern and Date.UTC, which must agree to the millisecond, days past a month's end included.
    const formas = [
      "2024-02-29T23:59:59+00:00",
      "2026-02-29T12:00:00-03:00",
      "2026-04-31T00:00:00+01:00",
      "2026-01-00T00:00:00+00:00",
      "2026-12-31T24:00:00-12:00",
      "2000-03-01T00:00:00+14:00",
      "1900-02-28T23:59:60+05:45",
      "0100-01-01T00:00:00+00:00",
      "9999-12-31T23:59:59-00:30",
    ];
    let semente = 7;
    const sorteio = (n: number) => (semente = (semente * 48_271) % 2_147_483_647) % n;
    const dois = (n: number) => String(n).padStart(2, "0");
    for (let i = 0; i < 2000; i++) {
      const ano = String(1583 + sorteio(900)).padStart(4, "0");
      const sinal = sorteio(2) ? "+" : "-";
      formas.push(
        `${ano}-${dois(1 + sorteio(12))}-${dois(sorteio(32))}T${dois(sorteio(25))}:${dois(sorteio(60))}:` +
          `${dois(sorteio(61))}${sinal}${dois(sorteio(15))}:${dois(sorteio(60))}`,
      );
    }
    for (const forma of formas) {
      const com_fracao = `${forma.slice(0, 19)}.0${forma.slice(19)}`;
      expect([forma, instante(forma)]).toEqual([forma, instante(com_fracao)]);
    }
  });

  it.each([
    // Forms the pattern reads its own way: a month past December runs into the next year, a year
    // of two digits is one of the 1900s (as Date.UTC reads it).
    ["2026-13-01T00:00:00+00:00", Date.UTC(2027, 0, 1)],
    ["0099-01-01T00:00:00+00:00", Date.UTC(1999, 0, 1)],
    ["2026-1a-01T00:00:00+00:00", -Infinity],
    ["2026-01-01T00:00:00*03:00", -Infinity],
  ])("%j stands for %d", (texto, ms) => expect(instante(texto)).toBe(ms));

  it("puts the latest change first by instant, not by text", () => {
    // By text, "…T23:30:00-03:00" sorts before "…T01:00:00+00:00" of the next day; as instants
    // it is 02:30 UTC, the later of the two.
    const itens = [
      peca("manha", { alterado: "2026-10-21T01:00:00+00:00" }),
      peca("noite", { alterado: "2026-10-20T23:30:00-03:00" }),
      peca("antes", { alterado: "2026-10-19T12:00:00-02:00" }),
    ];
    expect(ids(ordenar_por_alterado(itens))).toEqual(["noite", "manha", "antes"]);
  });

  it("keeps collection order for equal instants, even written with other offsets", () => {
    const itens = [
      peca("1", { alterado: "2026-10-20T10:00:00-03:00" }),
      peca("2", { alterado: "2026-10-20T13:00:00+00:00" }),
      peca("novo", { alterado: "2026-10-21T10:00:00-03:00" }),
      peca("3", { alterado: "2026-10-20T10:00:00-03:00" }),
      peca("sem data", { alterado: "" }),
      peca("4", { alterado: "2026-10-20T14:00:00+01:00" }),
    ];
    expect(ids(ordenar_por_alterado(itens))).toEqual(["novo", "1", "2", "3", "4", "sem data"]);
  });

  it("filters in that order", () => {
    const itens = [peca("velha", { alterado: "2020-01-01T00:00:00Z" }), peca("nova", { alterado: "2026-01-01T00:00:00Z" })];
    expect(ids(filtrar(preparar(itens), "", null))).toEqual(["nova", "velha"]);
    expect(ids(filtrar(preparar(itens), "a", "moeda"))).toEqual(["nova", "velha"]);
  });
});
