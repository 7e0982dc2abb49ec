// Texts of a piece card: the line under the title, its chips, and the range asked of the engine
// once per copy of the piece.

import { dinheiro, numero } from "./idioma";
import * as ponte from "./ponte";
import { nome_do_tipo, texto_do_grau } from "./textos";
import type { Faixa, Item } from "./tipos";

// Country, year and face value, the non-empty ones (shown joined by " · "); the type's name when
// all three are empty.
export function linha_da_peca(item: Item): string[] {
  const partes = [item.pais, item.ano, item.valor_facial].filter((t) => t !== "");
  return partes.length ? partes : [nome_do_tipo(item.tipo)];
}

export function chip_do_grau(item: Item): string | undefined {
  return item.estado === null ? undefined : texto_do_grau(item.tipo, item.estado, "sigla");
}

export function chip_da_quantidade(item: Item): string | undefined {
  return item.quantidade > 1 ? `×${numero(item.quantidade)}` : undefined;
}

// One amount when minimum and maximum agree (the median), else minimum–maximum.
export function texto_da_faixa(faixa: Faixa): string {
  if (faixa.minimo === faixa.maximo) return dinheiro(faixa.mediana, faixa.moeda);
  return `${dinheiro(faixa.minimo, faixa.moeda)}–${dinheiro(faixa.maximo, faixa.moeda)}`;
}

// Answers by copy of the piece: every new view brings new copies, which ask again; a card built
// again for the same copy (scrolled out and back) takes the answer it had. A failure is no range.
const pedidos = new WeakMap<Item, Promise<Faixa | null>>();
const respondidas = new WeakMap<Item, Faixa | null>();

export function faixa_conhecida(item: Item): Faixa | null | undefined {
  return item.referencias.length === 0 ? null : respondidas.get(item);
}

export function pedir_faixa(item: Item): Promise<Faixa | null> {
  if (item.referencias.length === 0) return Promise.resolve(null);
  let pedido = pedidos.get(item);
  if (!pedido) {
    pedido = ponte.detalhes(item).then(
      (d) => d.faixa ?? null,
      () => null,
    );
    pedido.then((f) => respondidas.set(item, f));
    pedidos.set(item, pedido);
  }
  return pedido;
}
