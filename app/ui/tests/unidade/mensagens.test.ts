// The screens' catalogue: the nine files carry the same messages, in the same order, with the
// same arguments, each the plural keys of its language, and none repeats an engine id.

import { type Entry, Junk, Message, parse, type Pattern, type PatternElement, Placeable, SelectExpression, Term, VariableReference, MessageReference, TermReference, NumberLiteral, Identifier, ResourceComment, GroupComment } from "@fluent/syntax";
import { describe, expect, it } from "vitest";

import { IDIOMAS, textos_das_telas, textos_do_motor } from "../../src/idioma";

interface Forma {
  id: string;
  argumentos: string[];
  chaves: string[][];
}

function argumentos_e_chaves(padrao: Pattern | null, argumentos: Set<string>, chaves: string[][]): void {
  for (const elemento of padrao?.elements ?? []) visitar(elemento, argumentos, chaves);
}

function visitar(e: PatternElement, argumentos: Set<string>, chaves: string[][]): void {
  if (!(e instanceof Placeable)) return;
  const x = e.expression;
  if (x instanceof VariableReference) argumentos.add(x.id.name);
  else if (x instanceof MessageReference || x instanceof TermReference) throw new Error("a reference in a message");
  else if (x instanceof Placeable) visitar(x, argumentos, chaves);
  else if (x instanceof SelectExpression) {
    if (x.selector instanceof VariableReference) argumentos.add(x.selector.id.name);
    chaves.push(
      x.variants.map((v) => {
        const k = v.key instanceof NumberLiteral ? `[${v.key.value}]` : `[${(v.key as Identifier).name}]`;
        return v.default ? `*${k}` : k;
      }),
    );
    for (const v of x.variants) argumentos_e_chaves(v.value, argumentos, chaves);
  }
}

function formas(texto: string): { mensagens: Forma[]; secoes: number; lixo: Entry[]; comentario: boolean } {
  const recurso = parse(texto, {});
  const mensagens: Forma[] = [];
  const lixo: Entry[] = [];
  let secoes = 0;
  for (const e of recurso.body) {
    if (e instanceof Message) {
      if (e.attributes.length) throw new Error(`${e.id.name} has attributes`);
      const argumentos = new Set<string>();
      const chaves: string[][] = [];
      argumentos_e_chaves(e.value, argumentos, chaves);
      mensagens.push({ id: e.id.name, argumentos: [...argumentos].sort(), chaves });
    } else if (e instanceof Junk || e instanceof Term) lixo.push(e);
    else if (e instanceof GroupComment) secoes += 1;
  }
  return { mensagens, secoes, lixo, comentario: recurso.body[0] instanceof ResourceComment || texto.startsWith("# ") };
}

const telas = Object.fromEntries(IDIOMAS.map(({ codigo }) => [codigo, formas(textos_das_telas(codigo))]));
const referencia = telas["pt-BR"]!;

// Plural keys each language writes: exact Portuguese numbers, CLDR categories elsewhere.
const CHAVES: Record<string, Record<string, string[]>> = {
  pt: { "col-importou": ["[0]", "[1]", "*[other]"], "met-pecas": ["[1]", "*[other]"], "faixa-com": ["[1]", "*[other]"] },
  categorias: {
    "col-importou": ["[0]", "[one]", "*[other]"],
    "met-pecas": ["[one]", "*[other]"],
    "faixa-com": ["[one]", "*[other]"],
  },
  ja: { "col-importou": ["[0]", "*[other]"], "met-pecas": ["*[other]"], "faixa-com": ["*[other]"] },
};

describe("colecao-telas.ftl", () => {
  it("has 185 messages in pt-BR, under nine section headings", () => {
    expect(referencia.mensagens).toHaveLength(185);
    expect(referencia.secoes).toBe(9);
  });

  it.each(IDIOMAS.map((i) => i.codigo))("%s matches pt-BR id for id, argument for argument", (codigo) => {
    const f = telas[codigo]!;
    expect(f.lixo).toEqual([]);
    expect(f.comentario).toBe(true);
    expect(f.secoes).toBe(9);
    expect(f.mensagens.map((m) => m.id)).toEqual(referencia.mensagens.map((m) => m.id));
    expect(f.mensagens.map((m) => [m.id, m.argumentos])).toEqual(referencia.mensagens.map((m) => [m.id, m.argumentos]));
    const grupo = codigo.startsWith("pt") ? "pt" : codigo === "ja" ? "ja" : "categorias";
    const seletores = Object.fromEntries(f.mensagens.filter((m) => m.chaves.length).map((m) => [m.id, m.chaves.flat()]));
    expect(seletores).toEqual(CHAVES[grupo]);
  });

  it.each(IDIOMAS.map((i) => i.codigo))("%s shares no id with the engine's file", (codigo) => {
    const motor = new Set(formas(textos_do_motor(codigo)).mensagens.map((m) => m.id));
    expect(motor.size).toBeGreaterThan(100);
    expect(telas[codigo]!.mensagens.filter((m) => motor.has(m.id)).map((m) => m.id)).toEqual([]);
  });
});
