// The start screen's folder rules.

import { describe, expect, it } from "vitest";

import { pasta_dentro_de, pasta_em_vigor, pode_criar } from "../../src/inicio";

describe("pasta_dentro_de", () => {
  it.each([
    ["/home/ana/Documentos", "Moedas", "/home/ana/Documentos/Moedas"],
    ["/home/ana/Documentos/", "Moedas", "/home/ana/Documentos/Moedas"],
    ["/home/ana/Documentos///", "Moedas", "/home/ana/Documentos/Moedas"],
    ["/", "Moedas", "/Moedas"],
    // The name is trimmed; a blank one gives the default name.
    ["/home/ana", "  Moedas do vovô  ", "/home/ana/Moedas do vovô"],
    ["/home/ana", "   ", "/home/ana/Minha coleção"],
    ["/home/ana", "", "/home/ana/Minha coleção"],
    // On Linux "\" is a character of a file name: kept, never a separator.
    ["/home/ana/a\\b", "Moedas", "/home/ana/a\\b/Moedas"],
    ["/home/ana/fim\\", "Moedas", "/home/ana/fim\\/Moedas"],
    // A Windows folder joins with "\", and loses every trailing "/" and "\".
    ["C:\\Users\\ana\\Documents", "Moedas", "C:\\Users\\ana\\Documents\\Moedas"],
    ["C:\\Users\\ana\\Documents\\", "Moedas", "C:\\Users\\ana\\Documents\\Moedas"],
    ["C:\\Users\\ana\\Documents\\/\\", "Moedas", "C:\\Users\\ana\\Documents\\Moedas"],
    ["C:\\", "Moedas", "C:\\Moedas"],
    ["\\\\servidor\\pasta", "Moedas", "\\\\servidor\\pasta\\Moedas"],
  ])("%j with %j gives %j", (escolhida, nome, pasta) =>
    expect(pasta_dentro_de(escolhida, nome, "Minha coleção")).toBe(pasta),
  );
});

describe("pasta_em_vigor", () => {
  const sobre = { versao: "0.1.2", ultima: null, sugerida: "/home/ana/Documents/Minha coleção" };
  it.each([
    ["", sobre, "/home/ana/Documents/Minha coleção"],
    ["/outra", sobre, "/outra"],
    [" ", sobre, " "],
    ["", null, ""],
  ])("typed %j gives %j", (digitada, s, pasta) => expect(pasta_em_vigor(digitada, s)).toBe(pasta));
});

describe("pode_criar", () => {
  it.each([
    ["Moedas", "/p", false, true],
    ["", "/p", false, false],
    ["   ", "/p", false, false],
    ["Moedas", "", false, false],
    ["Moedas", "/p", true, false],
  ])("name %j, folder %j, busy %s: %s", (nome, pasta, ocupado, pode) =>
    expect(pode_criar(nome, pasta, ocupado)).toBe(pode),
  );
});
