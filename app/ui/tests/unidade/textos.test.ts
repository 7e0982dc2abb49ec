import { afterEach, describe, expect, it } from "vitest";

import { aplicar_idioma, traduzir } from "../../src/idioma";
import { faixa_de_a, hoje, nome_do_arquivo, nome_do_lado, porcentagem, texto_do_grau } from "../../src/textos";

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
