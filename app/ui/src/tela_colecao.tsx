// Collection screen. Stand-in until the screen itself is built: the collection's name only.

import type { Painel } from "./painel";
import type { VisaoColecao } from "./tipos";

export interface PropsDaTelaColecao {
  visao: VisaoColecao;
  ao_mudar_visao: (visao: VisaoColecao) => void;
  abrir_painel: (painel: Painel) => void;
}

export function TelaColecao(props: PropsDaTelaColecao) {
  return (
    <section class="screen active">
      <div class="scroll">
        <div class="wrap wide">
          <h1 class="h2">
            <bdi>{props.visao.nome}</bdi>
          </h1>
        </div>
      </div>
    </section>
  );
}
