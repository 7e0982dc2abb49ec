// Which pieces the collection screen shows, and in which order: the type filter, the search words
// (accents and case ignored on both sides) and the latest change first.
//
// A view is prepared once (ordered, each piece's search text normalised); each keystroke then only
// filters the prepared list, so a search over tens of thousands of pieces stays quick.

import type { Item, Tipo } from "./tipos";

const MARCAS = /[\u0300-\u036f]/g;

// Decomposed, stripped of the combining marks U+0300 to U+036F, lower-cased.
export function normalizar_busca(texto: string): string {
  return texto.normalize("NFD").replace(MARCAS, "").toLowerCase();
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
  const [ano, mes, dia, hora, minuto, segundo] = m.slice(1, 7).map(Number) as [
    number,
    number,
    number,
    number,
    number,
    number,
  ];
  const fracao = m[7] ? Number(m[7]) * 1000 : 0;
  const desvio = m[8];
  if (desvio === undefined) {
    return new Date(ano, mes - 1, dia, hora, minuto, segundo).getTime() + fracao;
  }
  const utc = Date.UTC(ano, mes - 1, dia, hora, minuto, segundo) + fracao;
  if (desvio === "Z" || desvio === "z") return utc;
  const sinal = desvio.startsWith("-") ? -1 : 1;
  const minutos = Number(desvio.slice(1, 3)) * 60 + Number(desvio.slice(4, 6));
  return utc - sinal * minutos * 60_000;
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
  textos: string[];
}

export function preparar(itens: readonly Item[]): Preparadas {
  const ordenados = ordenar_por_alterado(itens);
  return { itens: ordenados, textos: ordenados.map(texto_de_busca) };
}

export function filtrar(preparadas: Preparadas, busca: string, filtro: Tipo | null): Item[] {
  const palavras = palavras_da_busca(busca);
  if (filtro === null && palavras.length === 0) return preparadas.itens;
  const saida: Item[] = [];
  const { itens, textos } = preparadas;
  for (let i = 0; i < itens.length; i++) {
    const item = itens[i] as Item;
    if (filtro !== null && item.tipo !== filtro) continue;
    const texto = textos[i] as string;
    if (palavras.every((p) => texto.includes(p))) saida.push(item);
  }
  return saida;
}
