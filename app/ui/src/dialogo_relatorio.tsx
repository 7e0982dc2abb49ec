// Report dialog. Stand-in until the dialog itself is built: its frame and title only.

import { traduzir } from "./idioma";
import { MolduraDialogo } from "./moldura_dialogo";
import type { VisaoColecao } from "./tipos";

export interface PropsDoDialogoRelatorio {
  visao: VisaoColecao;
  fechar: () => void;
}

export function DialogoRelatorio(props: PropsDoDialogoRelatorio) {
  return <MolduraDialogo titulo={traduzir("relp-titulo")} sub={traduzir("relp-sub")} on_close={props.fechar} />;
}
