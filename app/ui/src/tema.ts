// Light or dark: the user's explicit choice, stored under "tema", else the system's preference.

import { guardar, ler } from "./armazenamento";

export type Tema = "claro" | "escuro";

const CHAVE = "tema";

// Any stored value other than the two themes counts as no choice.
export function tema_salvo(): Tema | null {
  const v = ler(CHAVE);
  return v === "claro" || v === "escuro" ? v : null;
}

export function sistema_escuro(): boolean {
  return typeof matchMedia === "function" && matchMedia("(prefers-color-scheme: dark)").matches;
}

export function escuro_em_vigor(tema: Tema | null, sistema: boolean): boolean {
  return tema === "escuro" || (tema === null && sistema);
}

// The theme button picks the opposite of what is in force.
export function tema_oposto(escuro: boolean): Tema {
  return escuro ? "claro" : "escuro";
}

// Exactly one of "dark" and "light" on the root element; an explicit choice is stored.
export function aplicar_tema(escuro: boolean, tema: Tema | null): void {
  const raiz = document.documentElement.classList;
  raiz.toggle("dark", escuro);
  raiz.toggle("light", !escuro);
  if (tema !== null) guardar(CHAVE, tema);
}
