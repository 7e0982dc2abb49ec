// The frame of every dialog: a modal layer over the whole window, title bar included, with one
// card holding a header, a body and an optional footer.

import type { ComponentChildren } from "preact";
import { useId, useRef } from "preact/hooks";

import { Icone } from "./icone";
import { traduzir } from "./idioma";
import logo from "./logo.png";

export interface PropsDaMoldura {
  titulo: string;
  sub?: string;
  on_close: () => void;
  largo?: boolean;
  // False keeps the dialog open when the backdrop is pressed (an editor holding unsaved typing).
  fechar_pelo_fundo?: boolean;
  children?: ComponentChildren;
  // The footer; its main buttons go in an element of class "end".
  rodape?: ComponentChildren;
}

export function MolduraDialogo(props: PropsDaMoldura) {
  const id = useId();
  // A press that starts on the card and ends on the backdrop (selecting a field's text past the
  // card's edge) is clicked on the layer itself: only a press that starts there closes.
  const no_cartao = useRef(false);
  return (
    <div
      class="modal on"
      role="dialog"
      aria-modal="true"
      aria-labelledby={id}
      onMouseDown={(e) => {
        no_cartao.current = e.target !== e.currentTarget;
      }}
      onClick={(e) => {
        if (e.target === e.currentTarget && !no_cartao.current && props.fechar_pelo_fundo !== false) props.on_close();
      }}
    >
      <div class={props.largo ? "card moldura largo" : "card moldura"}>
        <div class="moldura-h">
          <img class="logo" src={logo} alt="" />
          <div class="moldura-titulo">
            <h2 class="h2" id={id}>
              <bdi>{props.titulo}</bdi>
            </h2>
            {props.sub && <p class="muted small">{props.sub}</p>}
          </div>
          <button type="button" class="moldura-x" aria-label={traduzir("fechar")} onClick={props.on_close}>
            <Icone icone="x" />
          </button>
        </div>
        <div class="moldura-corpo col-body">{props.children}</div>
        {props.rodape && <div class="moldura-f">{props.rodape}</div>}
      </div>
    </div>
  );
}
