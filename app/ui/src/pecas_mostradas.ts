// Which pieces the collection screen shows, and in which order: the type filter, the search words
// (accents and case ignored on both sides) and the latest change first.
//
// A view is prepared once: ordered, and each piece's search text normalised (after the first
// paint, or at the first search if that comes sooner). A keystroke then only filters the prepared
// list, so a search over tens of thousands of pieces stays quick.

import type { Item, Tipo } from "./tipos";

const MARCAS = /[\u0300-\u036f]/g;
const NAO_ASCII = /[^\x00-\x7f]+/g;

// Runs of non-ASCII characters already decomposed and stripped: the same few accented letters
// come back in every piece.
const dobrados = new Map<string, string>();
const MAXIMO_DE_DOBRADOS = 10_000;

function dobrar(trecho: string): string {
  let d = dobrados.get(trecho);
  if (d === undefined) {
    d = trecho.normalize("NFD").replace(MARCAS, "");
    if (dobrados.size < MAXIMO_DE_DOBRADOS) dobrados.set(trecho, d);
  }
  return d;
}

// Decomposed (NFD), stripped of the combining marks U+0300 to U+036F, lower-cased. ASCII is its
// own decomposition and never a mark, and canonical reordering stays inside a run of non-ASCII
// characters, so only those runs need the (slow) decomposition.
export function normalizar_busca(texto: string): string {
  return texto.replace(NAO_ASCII, dobrar).toLowerCase();
}

export function palavras_da_busca(busca: string): string[] {
  return normalizar_busca(busca)
    .split(/\s+/)
    .filter((p) => p !== "");
}

export function texto_de_busca(item: Item): string {
  return normalizar_busca(
    [
      item.titulo,
      item.pais,
      item.ano,
      item.valor_facial,
      item.serie,
      item.catalogo,
      item.material,
      item.guardado_em,
      item.notas,
    ].join(" "),
  );
}

const DATA_HORA = /^(\d{4})-(\d{2})-(\d{2})[Tt ](\d{2}):(\d{2}):(\d{2})(\.\d+)?([Zz]|[+-]\d{2}:\d{2})?$/;

// The instant a stored date-time stands for, in milliseconds; a time without offset is local.
// A text that is no date-time counts as older than any.
export function instante(texto: string): number {
  const m = DATA_HORA.exec(texto);
  if (!m) return -Infinity;
  const [, ano, mes, dia, hora, minuto, segundo, fracao, desvio] = m as unknown as string[];
  const partes = [Number(ano), Number(mes) - 1, Number(dia), Number(hora), Number(minuto), Number(segundo)] as const;
  const ms = fracao ? Number(fracao) * 1000 : 0;
  if (desvio === undefined) return new Date(...partes).getTime() + ms;
  const utc = Date.UTC(...partes) + ms;
  if (desvio === "Z" || desvio === "z") return utc;
  const minutos = Number(desvio.slice(1, 3)) * 60 + Number(desvio.slice(4, 6));
  return desvio.startsWith("-") ? utc + minutos * 60_000 : utc - minutos * 60_000;
}

// The latest change first; pieces changed at the same instant keep their collection order.
export function ordenar_por_alterado(itens: readonly Item[]): Item[] {
  return itens
    .map((item, posicao) => ({ item, posicao, quando: instante(item.alterado) }))
    .sort((a, b) => (a.quando === b.quando ? a.posicao - b.posicao : a.quando > b.quando ? -1 : 1))
    .map((x) => x.item);
}

export interface Preparadas {
  itens: Item[];
  // The search texts, in the order of `itens`; made once, when first needed.
  textos: string[] | null;
}

export function preparar(itens: readonly Item[]): Preparadas {
  return { itens: ordenar_por_alterado(itens), textos: null };
}

export function textos_de_busca(preparadas: Preparadas): string[] {
  preparadas.textos ??= preparadas.itens.map(texto_de_busca);
  return preparadas.textos;
}

export function filtrar(preparadas: Preparadas, busca: string, filtro: Tipo | null): Item[] {
  const palavras = palavras_da_busca(busca);
  const { itens } = preparadas;
  if (palavras.length === 0) return filtro === null ? itens : itens.filter((item) => item.tipo === filtro);
  const textos = textos_de_busca(preparadas);
  const saida: Item[] = [];
  for (let i = 0; i < itens.length; i++) {
    const item = itens[i] as Item;
    if (filtro !== null && item.tipo !== filtro) continue;
    const texto = textos[i] as string;
    if (palavras.every((p) => texto.includes(p))) saida.push(item);
  }
  return saida;
}
