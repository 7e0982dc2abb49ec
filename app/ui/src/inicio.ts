// The start screen's rules: the currencies offered for a new collection, the folder in force and
// the folder built from a picked one.

import type { Sobre } from "./tipos";

export const MOEDAS = ["BRL", "USD", "EUR", "GBP", "ARS", "CLP", "MXN", "COP", "JPY"] as const;

// What the folder field shows and what creating sends: the typed folder, else the engine's
// suggestion, else nothing.
export function pasta_em_vigor(digitada: string, sobre: Sobre | null): string {
  return digitada !== "" ? digitada : (sobre?.sugerida ?? "");
}

// A Windows path (a drive or a share, or "\" without any "/") takes "\"; every other path is the
// program's own (on Linux "/"), where "\" is an ordinary character of a file name.
function do_windows(pasta: string): boolean {
  return /^[A-Za-z]:/.test(pasta) || pasta.startsWith("\\\\") || (pasta.includes("\\") && !pasta.includes("/"));
}

// The new collection's folder inside the picked folder: the picked one without its trailing
// separators, one separator of its platform, then the name (trimmed) or the default name.
export function pasta_dentro_de(escolhida: string, nome: string, nome_padrao: string): string {
  const windows = do_windows(escolhida);
  const base = escolhida.replace(windows ? /[/\\]+$/ : /\/+$/, "");
  const aparado = nome.trim();
  return `${base}${windows ? "\\" : "/"}${aparado === "" ? nome_padrao : aparado}`;
}

// A later answer of `sobre` (after a change of language) brings the suggested folder in the new
// language; the collection offered to continue stays the one the page started with.
export function sobre_no_idioma(antes: Sobre | null, novo: Sobre): Sobre {
  return antes ? { ...antes, sugerida: novo.sugerida } : novo;
}

export function pode_criar(nome: string, pasta: string, ocupado: boolean): boolean {
  return !ocupado && nome.trim() !== "" && pasta !== "";
}
