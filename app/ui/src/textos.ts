// Small texts the screens build from records: type and grade names, photo sides, percentages,
// ranges, file names and today's date.

import { numero, traduzir } from "./idioma";
import type { Tipo } from "./tipos";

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
