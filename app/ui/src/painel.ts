// The one dialog the frame may hold. The model dialog may carry a follow-up: the dialog to open
// once the model is installed (the piece editor with its copy, or the duplicates dialog).

import type { Item } from "./tipos";

export type Painel =
  | { tipo: "item"; item: Item }
  | { tipo: "modelo"; depois?: Painel }
  | { tipo: "repetidas" }
  | { tipo: "relatorio" }
  | { tipo: "removidos" };

// Every dialog but the model dialog needs a collection on screen.
export function painel_visivel(painel: Painel, com_colecao: boolean): boolean {
  return painel.tipo === "modelo" || com_colecao;
}
