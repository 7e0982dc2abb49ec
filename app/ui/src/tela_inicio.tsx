// Start screen. Stand-in until the screen itself is built: the heading and the lead line only.

import { traduzir } from "./idioma";
import type { Sobre, VisaoColecao } from "./tipos";

export interface PropsDaTelaInicio {
  sobre: Sobre | null;
  ao_abrir: (visao: VisaoColecao) => void;
}

export function TelaInicio(_props: PropsDaTelaInicio) {
  return (
    <section class="screen active">
      <div class="scroll">
        <div class="wrap">
          <p class="eyebrow">Orbisle</p>
          <h1 class="h1">{traduzir("inicio-h1")}</h1>
          <p class="lead">{traduzir("inicio-lead")}</p>
        </div>
      </div>
    </section>
  );
}
