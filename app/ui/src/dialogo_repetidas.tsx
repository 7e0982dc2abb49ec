// Duplicates dialog. Stand-in until the dialog itself is built: its frame and title only.

import { traduzir } from "./idioma";
import { MolduraDialogo } from "./moldura_dialogo";
import type { Item, VisaoColecao } from "./tipos";

export interface PropsDoDialogoRepetidas {
  visao: VisaoColecao;
  fechar: () => void;
  abrir_item: (item: Item) => void;
  // The model is missing: the frame opens the model dialog, then this dialog again.
  sem_modelo: () => void;
}

export function DialogoRepetidas(props: PropsDoDialogoRepetidas) {
  return <MolduraDialogo titulo={traduzir("rep-titulo")} sub={traduzir("rep-sub")} on_close={props.fechar} />;
}
