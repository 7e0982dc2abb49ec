// Model dialog. Stand-in until the dialog itself is built: its frame and title only.

import { traduzir } from "./idioma";
import { MolduraDialogo } from "./moldura_dialogo";

export interface PropsDoDialogoModelo {
  fechar: () => void;
  // The model is installed: run the follow-up, or close.
  pronto: () => void;
}

export function DialogoModelo(props: PropsDoDialogoModelo) {
  return <MolduraDialogo titulo={traduzir("mod-titulo")} sub={traduzir("mod-sub")} on_close={props.fechar} />;
}
