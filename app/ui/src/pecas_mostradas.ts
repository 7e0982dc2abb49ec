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

// Days from 1970-01-01 to that date of the proleptic Gregorian calendar; a day beyond the month's
// last runs into the next month, as Date.UTC counts it.
function dias_desde_1970(ano: number, mes: number, dia: number): number {
  const a = mes <= 2 ? ano - 1 : ano;
  const era = Math.floor(a / 400);
  const do_ciclo = a - era * 400;
  const do_ano = Math.floor((153 * (mes > 2 ? mes - 3 : mes + 9) + 2) / 5) + dia - 1;
  return era * 146_097 + do_ciclo * 365 + Math.floor(do_ciclo / 4) - Math.floor(do_ciclo / 100) + do_ano - 719_468;
}

// The two digits at `i` as a number, or -1.
function dois_digitos(t: string, i: number): number {
  const a = t.charCodeAt(i) - 48;
  const b = t.charCodeAt(i + 1) - 48;
  return a >= 0 && a <= 9 && b >= 0 && b <= 9 ? a * 10 + b : -1;
}

const [MAIS, HIFEN, DOIS_PONTOS, T] = [43, 45, 58, 84];

// The form the engine writes, "2026-03-08T10:00:00-03:00", read digit by digit: through the
// pattern and the calendar functions, ordering a view of ten thousand pieces cost more than
// drawing it. Any other form (and a year below 100 or a month out of range, which Date.UTC reads
// in its own way) is left to the pattern. Written without closures or lists: it runs for every
// piece of a view, mostly before the script engine has compiled it.
function instante_do_motor(t: string): number | undefined {
  const separadores =
    t.charCodeAt(4) === HIFEN &&
    t.charCodeAt(7) === HIFEN &&
    t.charCodeAt(10) === T &&
    t.charCodeAt(13) === DOIS_PONTOS &&
    t.charCodeAt(16) === DOIS_PONTOS &&
    t.charCodeAt(22) === DOIS_PONTOS;
  if (t.length !== 25 || !separadores) return undefined;
  const sinal = t.charCodeAt(19);
  const seculo = dois_digitos(t, 0);
  const anos = dois_digitos(t, 2);
  const mes = dois_digitos(t, 5);
  const dia = dois_digitos(t, 8);
  const hora = dois_digitos(t, 11);
  const minuto = dois_digitos(t, 14);
  const segundo = dois_digitos(t, 17);
  const horas_de_desvio = dois_digitos(t, 20);
  const minutos_de_desvio = dois_digitos(t, 23);
  const ano = seculo * 100 + anos;
  if ((sinal !== MAIS && sinal !== HIFEN) || ano < 100 || mes < 1 || mes > 12) return undefined;
  if ((seculo | anos | dia | hora | minuto | segundo | horas_de_desvio | minutos_de_desvio) < 0) return undefined;
  const local = dias_desde_1970(ano, mes, dia) * 86_400 + hora * 3600 + minuto * 60 + segundo;
  const desvio = (horas_de_desvio * 60 + minutos_de_desvio) * 60;
  return (sinal === HIFEN ? local + desvio : local - desvio) * 1000;
}

// The instant a stored date-time stands for, in milliseconds; a time without offset is local.
// A text that is no date-time counts as older than any.
export function instante(texto: string): number {
  const do_motor = instante_do_motor(texto);
  if (do_motor !== undefined) return do_motor;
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
