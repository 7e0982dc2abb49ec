// The four summary cards of the collection screen, as texts from the engine's summary: they
// always describe the whole collection, never the pieces a search shows.

import { dinheiro, numero, traduzir } from "./idioma";
import { faixa_de_a } from "./textos";
import type { Resumo } from "./tipos";

export interface Metrica {
  linhas: string[];
  dica: string;
}

const NADA = "—";

export function metrica_itens(r: Resumo): Metrica {
  return { linhas: [numero(r.itens)], dica: traduzir("met-pecas", { n: r.pecas, qtd: numero(r.pecas) }) };
}

// One line per currency, in the order the engine sends them; the median is not shown here.
export function metrica_faixa(r: Resumo): Metrica {
  const linhas = Object.entries(r.estimado).map(([moeda, [minimo, , maximo]]) =>
    faixa_de_a(dinheiro(minimo, moeda), dinheiro(maximo, moeda)),
  );
  return {
    linhas: linhas.length ? linhas : [NADA],
    // An empty collection has no piece with a reference either: it counts none without one.
    dica:
      r.sem_referencia > 0 || r.itens === 0
        ? traduzir("met-sem-referencia", { qtd: numero(r.sem_referencia) })
        : traduzir("met-todas-referencia"),
  };
}

export function metrica_pago(r: Resumo): Metrica {
  const linhas = Object.entries(r.pago).map(([moeda, soma]) => dinheiro(soma, moeda));
  return { linhas: linhas.length ? linhas : [NADA], dica: traduzir("met-pago-d") };
}

export function metrica_completar(r: Resumo): Metrica {
  return {
    linhas: [traduzir("met-completar-v", { sem_foto: numero(r.sem_foto), sem_estado: numero(r.sem_estado) })],
    dica: traduzir("met-completar-d"),
  };
}
