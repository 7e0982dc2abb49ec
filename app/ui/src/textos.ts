// Small texts the screens build from records: type and grade names, photo sides, percentages,
// ranges, file names and today's date.

import { dinheiro, isolado, numero, traduzir } from "./idioma";
import type { Faixa, Tipo } from "./tipos";

// The scale group of each type in the grade message ids.
export const GRUPO_DA_ESCALA: Record<Tipo, string> = {
  moeda: "moedas",
  medalha: "moedas",
  cedula: "cedulas",
  selo: "selos",
  carta: "cartas",
  outro: "outros",
};

export type CampoDoGrau = "sigla" | "nome" | "desc";

export function nome_do_tipo(tipo: Tipo): string {
  return traduzir(`tipo-${tipo}`);
}

export function texto_do_grau(tipo: Tipo, codigo: string, campo: CampoDoGrau): string {
  return traduzir(`grau-${GRUPO_DA_ESCALA[tipo]}-${codigo.replaceAll("_", "-")}-${campo}`);
}

export function nome_do_lado(lado: string): string {
  if (lado === "frente" || lado === "verso") return traduzir(`lado-${lado}`);
  return lado === "" ? traduzir("lado-foto") : lado;
}

export function porcentagem(f: number): string {
  return `${numero(Math.round(f * 100))}%`;
}

export function faixa_de_a(minimo: string, maximo: string): string {
  return traduzir("de-a", { min: minimo, max: maximo });
}

// The estimated range as money: the median alone when the ends meet, else "from ... to ...".
export function valor_da_faixa(f: Faixa): string {
  if (f.minimo === f.maximo) return dinheiro(f.mediana, f.moeda);
  return faixa_de_a(dinheiro(f.minimo, f.moeda), dinheiro(f.maximo, f.moeda));
}

// The line under the range: how many references it came from and what kind, built from its
// messages in a row.
export function linha_da_faixa(f: Faixa): string {
  let linha = traduzir("faixa-com", { n: f.usadas, qtd: numero(f.usadas) });
  if (f.so_vendas) linha += traduzir("faixa-so-vendas");
  if (f.mesmo_estado) linha += traduzir("faixa-mesmo-estado");
  linha += traduzir("faixa-fim");
  if (f.poucas) linha += ` ${traduzir("faixa-poucas")}`;
  return `${linha} ${traduzir("faixa-nao-e-laudo")}`;
}

// How much of a download is done, from 0 to 1: a last report past the expected size, or an
// unknown size, never draws the bar beyond its track.
export function fracao_baixada(feitos: number, total: number): number {
  return total > 0 ? Math.min(1, Math.max(0, feitos / total)) : 0;
}

// A file size in whole mebibytes, as the model dialog shows it.
export function tamanho_em_mb(bytes: number): string {
  return isolado(`${numero(Math.round(bytes / 1024 / 1024))} MB`);
}

// A text from the user, the file system or the engine placed inside one of the page's messages (a
// path, a file's name, a system's error text) keeps its own order whatever surrounds it and in
// every language: a path inside an Arabic sentence is not reordered, nor an Arabic folder name
// inside an English one. (`isolado` is for the page's own Latin runs, which only a right-to-left
// page reorders.)
export function isolar(texto: string): string {
  return `\u2068${texto}\u2069`;
}

// The last component of a path written with "/" or "\" (a Windows path stays readable).
export function nome_do_arquivo(caminho: string): string {
  const sem_fim = caminho.replace(/[/\\]+$/, "");
  const partes = sem_fim.split(/[/\\]/);
  const ultimo = partes[partes.length - 1] ?? "";
  return ultimo === "" ? caminho : ultimo;
}

// Today as year-month-day by the computer's own calendar: a purchase noted in the evening keeps
// its day wherever the UTC date has already turned.
export function hoje(agora: Date = new Date()): string {
  const dois = (n: number) => String(n).padStart(2, "0");
  return `${agora.getFullYear()}-${dois(agora.getMonth() + 1)}-${dois(agora.getDate())}`;
}
