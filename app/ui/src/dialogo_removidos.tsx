// Removed-items dialog. Stand-in until the dialog itself is built: its frame and title only.

import { traduzir } from "./idioma";
import { MolduraDialogo } from "./moldura_dialogo";
import type { VisaoColecao } from "./tipos";

export interface PropsDoDialogoRemovidos {
  ao_mudar_visao: (visao: VisaoColecao) => void;
  fechar: () => void;
}

export function DialogoRemovidos(props: PropsDoDialogoRemovidos) {
  return <MolduraDialogo titulo={traduzir("rem-titulo")} sub={traduzir("rem-sub")} on_close={props.fechar} />;
}
