// Piece editor. Stand-in until the dialog itself is built: its frame and title only.

import { MolduraDialogo } from "./moldura_dialogo";
import type { Painel } from "./painel";
import type { Item, VisaoColecao } from "./tipos";
import { traduzir } from "./idioma";

export interface PropsDoEditor {
  inicial: Item;
  visao: VisaoColecao;
  ao_mudar_visao: (visao: VisaoColecao) => void;
  fechar: () => void;
  // Opens the model dialog; once the model is installed, `depois` opens.
  abrir_modelo: (depois: Painel) => void;
  abrir_item: (item: Item) => void;
}

export function EditorPeca(props: PropsDoEditor) {
  const titulo = props.inicial.id === "" ? traduzir("col-nova-peca") : props.inicial.titulo || traduzir("ed-peca");
  return <MolduraDialogo titulo={titulo} on_close={props.fechar} largo />;
}
