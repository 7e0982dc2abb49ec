// Amounts typed in the page's fields, in each of the nine languages: read to the number the
// language writes, or refused with a reason, never taken as an empty field.

import { afterEach, describe, expect, it } from "vitest";

import { aplicar_idioma, IDIOMAS, traduzir, type Codigo } from "../../src/idioma";
import { ler_quantia, mostrar_quantia, motivo_da_recusa } from "../../src/quantia";

afterEach(() => aplicar_idioma("pt-BR", false));

// What each text stands for: a number, nothing (an empty field), or no amount at all ("x").
type Esperado = number | null | "x";

const VIRGULA_E_PONTO: [string, Esperado][] = [
  ["12,50", 12.5],
  ["12.50", 12.5],
  ["1.234,56", 1234.56],
  ["1,234.56", "x"],
  ["1.234", 1234],
  ["1.234.567", 1234567],
  ["1.5", 1.5],
];
const VIRGULA_E_ESPACO: [string, Esperado][] = [
  ["12,50", 12.5],
  ["12.50", 12.5],
  ["1.234,56", "x"],
  ["1,234.56", "x"],
  ["1 234,56", 1234.56],
  ["1\u00a0234,56", 1234.56],
  ["1\u202f234,56", 1234.56],
];
const PONTO_E_VIRGULA: [string, Esperado][] = [
  ["12,50", "x"],
  ["12.50", 12.5],
  ["1.234,56", "x"],
  ["1,234.56", 1234.56],
  ["1,234", 1234],
];
const EM_TODAS: [string, Esperado][] = [
  ["abc", "x"],
  ["", null],
  ["   ", null],
  ["-1", -1],
  [" 7 ", 7],
  ["12,5,0", "x"],
  ["1.23.456", "x"],
  ["1e3", "x"],
  ["R$ 12", "x"],
  ["-", "x"],
  ["+5", "x"],
];

const POR_IDIOMA: Record<Codigo, [string, Esperado][]> = {
  "pt-BR": VIRGULA_E_PONTO,
  es: VIRGULA_E_PONTO,
  de: VIRGULA_E_PONTO,
  it: VIRGULA_E_PONTO,
  "pt-PT": VIRGULA_E_ESPACO,
  fr: VIRGULA_E_ESPACO,
  en: PONTO_E_VIRGULA,
  ja: PONTO_E_VIRGULA,
  ar: PONTO_E_VIRGULA,
};

const casos = IDIOMAS.flatMap(({ codigo }) =>
  [...POR_IDIOMA[codigo], ...EM_TODAS].map(([texto, esperado]) => [codigo, texto, esperado] as const),
);

describe("ler_quantia and motivo_da_recusa", () => {
  it.each(casos)("%s: %j is %j", (codigo, texto, esperado) => {
    aplicar_idioma(codigo, false);
    const leitura = ler_quantia(texto);
    const compra = motivo_da_recusa("compra", leitura);
    const referencia = motivo_da_recusa("referencias", leitura);
    if (esperado === "x") {
      expect(leitura).toEqual({ tipo: "ilegivel" });
      const razao = traduzir("ed-quantia-invalida", { exemplo: mostrar_quantia(12.5) });
      expect([compra, referencia]).toEqual([razao, razao]);
      // The example in the reason is written as this language writes amounts, and reads back.
      expect(ler_quantia(mostrar_quantia(12.5))).toEqual({ tipo: "valor", valor: 12.5 });
    } else if (esperado === null) {
      expect(leitura).toEqual({ tipo: "vazia" });
      expect([compra, referencia]).toEqual([null, null]);
    } else {
      expect(leitura).toEqual({ tipo: "valor", valor: esperado });
      // Paid amounts are never negative; a reference's value is above zero: the engine's words.
      expect(compra).toBe(esperado < 0 ? traduzir("inv-pago-negativo") : null);
      expect(referencia).toBe(esperado > 0 ? null : traduzir("inv-referencia-valor"));
    }
  });

  it.each([
    ["ar", "١٢٫٥٠", 12.5],
    ["ar", "١٬٢٣٤٫٥", 1234.5],
    ["ar", "\u200e-3.5", -3.5],
    ["ja", "１２．５０", 12.5],
    ["pt-BR", "−2,5", -2.5],
    ["pt-BR", ",5", 0.5],
    ["pt-BR", "12,", 12],
  ] as const)("%s: %j is %d, as typed on other keyboards", (codigo, texto, valor) => {
    expect(ler_quantia(texto, codigo)).toEqual({ tipo: "valor", valor });
  });

  it("refuses a zero reference value typed, but takes no purchase for an empty field", () => {
    expect(motivo_da_recusa("referencias", ler_quantia("0"))).toBe(traduzir("inv-referencia-valor"));
    expect(motivo_da_recusa("compra", ler_quantia("0"))).toBeNull();
  });
});

describe("mostrar_quantia", () => {
  it.each(IDIOMAS.map((i) => i.codigo))("%s: what it shows reads back to the same amount", (codigo) => {
    for (const x of [0, 0.1, 12.5, 1234.56, 1234567.891, 0.125, -7.25]) {
      expect(ler_quantia(mostrar_quantia(x, codigo), codigo)).toEqual({ tipo: "valor", valor: x });
    }
  });

  it.each([
    ["pt-BR", "1.234,50"],
    ["en", "1,234.50"],
    ["fr", "1\u202f234,50"],
    ["ar", "1,234.50"],
  ] as const)("%s shows 1234.5 as %j", (codigo, texto) => {
    expect(mostrar_quantia(1234.5, codigo)).toBe(texto);
  });
});
