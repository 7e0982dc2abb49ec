import { afterEach, describe, expect, it } from "vitest";

import { aplicar_idioma, traduzir } from "../../src/idioma";
import {
  faixa_de_a,
  fracao_baixada,
  hoje,
  linha_da_faixa,
  nome_do_arquivo,
  nome_do_lado,
  porcentagem,
  tamanho_em_mb,
  texto_do_grau,
  valor_da_faixa,
} from "../../src/textos";

afterEach(() => aplicar_idioma("pt-BR", false));

describe("nome_do_arquivo", () => {
  it.each([
    ["C:\\Users\\ana\\Moedas\\colecao.json", "colecao.json"],
    ["C:\\Users\\ana\\Moedas\\", "Moedas"],
    ["/home/ana/moedas//", "moedas"],
    ["fotos/a1.jpg", "a1.jpg"],
    ["sozinho", "sozinho"],
    ["\\/\\", "\\/\\"],
    ["", ""],
  ])("%j gives %j", (caminho, nome) => expect(nome_do_arquivo(caminho)).toBe(nome));
});

describe("porcentagem", () => {
  it.each([
    [0.934, "93%"],
    [0.935, "94%"],
    [0.005, "1%"],
    [1, "100%"],
    [0, "0%"],
  ])("%d gives %s", (f, texto) => expect(porcentagem(f)).toBe(texto));

  it("keeps Latin digits in Arabic", () => {
    aplicar_idioma("ar", false);
    expect(porcentagem(0.81)).toBe("81%");
  });
});

describe("grade and side names", () => {
  it("builds the grade ids from the scale group", () => {
    expect(texto_do_grau("selo", "sem_goma", "sigla")).toBe(traduzir("grau-selos-sem-goma-sigla"));
    expect(texto_do_grau("medalha", "mbc", "nome")).toBe(traduzir("grau-moedas-mbc-nome"));
    // A code outside the scale shows the id of the missing message.
    expect(texto_do_grau("carta", "xyz", "sigla")).toBe("grau-cartas-xyz-sigla");
  });

  it.each([
    ["frente", "frente"],
    ["verso", "verso"],
    ["", "foto"],
    ["lateral", "lateral"],
  ])("side %j is shown as %j", (lado, texto) => expect(nome_do_lado(lado)).toBe(texto));

  it("joins a range", () => expect(faixa_de_a("R$ 1", "R$ 2")).toBe("R$ 1 a R$ 2"));
});

describe("hoje", () => {
  it("is the local calendar date", () => {
    // 23:30 on 2026-03-01 by the local clock, whatever the UTC date is then.
    expect(hoje(new Date(2026, 2, 1, 23, 30))).toBe("2026-03-01");
    expect(hoje(new Date(2026, 11, 31, 0, 5))).toBe("2026-12-31");
  });
});

describe("the estimated range", () => {
  const faixa = {
    moeda: "BRL",
    minimo: 91.5,
    mediana: 95,
    maximo: 102.5,
    usadas: 3,
    fora: 1,
    so_vendas: true,
    mesmo_estado: false,
    poucas: false,
  };

  it("shows the median alone when the ends meet, else from the minimum to the maximum", () => {
    expect(valor_da_faixa(faixa)).toBe("R$\u00a091,50 a R$\u00a0102,50");
    expect(valor_da_faixa({ ...faixa, minimo: 40, mediana: 40, maximo: 40 })).toBe("R$\u00a040,00");
  });

  it.each([
    [{}, "Faixa estimada com 3 referências, só vendas concluídas. Não é laudo."],
    [
      { usadas: 1, so_vendas: false, poucas: true },
      "Faixa estimada com 1 referência. Poucas referências: anote pelo menos 3 vendas para uma faixa confiável. Não é laudo.",
    ],
    [
      { usadas: 1200, mesmo_estado: true },
      "Faixa estimada com 1.200 referências, só vendas concluídas, estado igual ou vizinho. Não é laudo.",
    ],
  ])("builds its line from its messages: %j", (mudanca, linha) => {
    expect(linha_da_faixa({ ...faixa, ...mudanca })).toBe(linha);
  });

  it("counts with the language's own plural", () => {
    aplicar_idioma("en", false);
    expect(linha_da_faixa({ ...faixa, usadas: 1, so_vendas: false })).toMatch(/^[^.]*\b1 reference\b/);
  });
});

describe("the model's size", () => {
  it("is written in whole mebibytes", () => {
    expect(tamanho_em_mb(99_499_129)).toBe("95 MB");
    expect(tamanho_em_mb(0)).toBe("0 MB");
    aplicar_idioma("de", false);
    expect(tamanho_em_mb(5_000 * 1024 * 1024)).toBe("5.000 MB");
    aplicar_idioma("ar", false);
    expect(tamanho_em_mb(99_499_129)).toBe("\u206895 MB\u2069");
  });

  it.each([
    [0, 99_499_129, 0],
    [100_000_000, 99_499_129, 1],
    [5, 0, 0],
    [25, 100, 0.25],
  ])("%d of %d draws %d of the bar", (feitos, total, fracao) => expect(fracao_baixada(feitos, total)).toBe(fracao));
});
