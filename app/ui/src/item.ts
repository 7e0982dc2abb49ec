// A piece as the editor changes it: the new empty piece, and the rules that turn what is typed
// into the record's values.

import type { Compra, Item, Referencia, Sugestao, Tipo, VisaoColecao } from "./tipos";

export function item_vazio(tipo: Tipo = "moeda"): Item {
  return {
    id: "",
    tipo,
    titulo: "",
    pais: "",
    ano: "",
    valor_facial: "",
    serie: "",
    catalogo: "",
    material: "",
    estado: null,
    quantidade: 1,
    compra: null,
    guardado_em: "",
    notas: "",
    fotos: [],
    referencias: [],
    sugestao: null,
    criado: "",
    alterado: "",
  };
}

// The engine reads the quantity as an unsigned 32-bit whole number.
export const QUANTIDADE_MAXIMA = 4_294_967_295;

// The quantity typed: a whole number of at least 1. Empty, zero, negative or unreadable text
// gives 1 and a fraction keeps its whole part, so the record always reads back in the engine.
export function ler_quantidade(texto: string): number {
  const n = Number(texto.trim());
  if (!Number.isFinite(n) || n < 1) return 1;
  return Math.min(Math.trunc(n), QUANTIDADE_MAXIMA);
}

// The amount paid read from its field: nothing means no purchase; otherwise the purchase keeps the
// currency, date and origin it had, or takes the collection's currency and today.
// `apagada` is a purchase cleared earlier in the same editing: typing an amount again brings its
// date and origin back, which have no field of their own to be typed again.
export function com_valor_pago(
  item: Item,
  valor: number | null,
  moeda_da_colecao: string,
  hoje: string,
  apagada: Compra | null = null,
): Item {
  if (valor === null) return { ...item, compra: null };
  const antes = item.compra ?? apagada;
  return {
    ...item,
    compra: {
      valor,
      moeda: antes?.moeda ?? moeda_da_colecao,
      data: antes?.data ?? hoje,
      origem: antes?.origem ?? "",
    },
  };
}

// The side of the i-th photo of a batch, counting the photos the piece had before it.
export function lado_da_foto(fotos_antes: number, i: number): string {
  const n = fotos_antes + i;
  return n === 0 ? "frente" : n === 1 ? "verso" : "";
}

// A price reference noted now: a completed sale in the collection's currency, dated today, with
// the piece's own grade.
export function nova_referencia(item: Item, moeda_da_colecao: string, hoje: string): Referencia {
  return { fonte: "", url: "", data: hoje, valor: 0, moeda: moeda_da_colecao, estado: item.estado, vendido: true };
}

// The view after a recognition: the engine stored the suggestion in the piece and changed nothing
// else, so the held view takes it too, and the piece reopened from it shows the suggestion.
export function com_sugestao(visao: VisaoColecao, id: string, sugestao: Sugestao): VisaoColecao {
  return { ...visao, itens: visao.itens.map((i) => (i.id === id ? { ...i, sugestao } : i)) };
}

// Another type has another scale: the grade goes.
export function com_tipo(item: Item, tipo: Tipo): Item {
  return { ...item, tipo, estado: null };
}

// A grade tile picks its grade, or drops it when it is the piece's grade already.
export function com_grau(item: Item, codigo: string): Item {
  return { ...item, estado: item.estado === codigo ? null : codigo };
}

// Whether two records hold the same values, whatever the order of their keys.
export function iguais(a: unknown, b: unknown): boolean {
  if (a === b) return true;
  if (typeof a !== "object" || typeof b !== "object" || a === null || b === null) return false;
  if (Array.isArray(a) !== Array.isArray(b)) return false;
  const ka = Object.keys(a);
  const kb = Object.keys(b);
  if (ka.length !== kb.length) return false;
  return ka.every((k) => iguais((a as Record<string, unknown>)[k], (b as Record<string, unknown>)[k]));
}
