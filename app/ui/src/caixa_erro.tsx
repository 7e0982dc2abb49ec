import { texto_erro } from "./erros";
import { Icone } from "./icone";
import type { Erro } from "./tipos";

// An engine error in the screens' words, or a ready text shown unchanged.
export function CaixaErro(props: { erro: Erro } | { texto: string }) {
  return (
    <div class="erro-box" role="alert">
      <Icone icone="triangle-alert" />
      <span>{"erro" in props ? texto_erro(props.erro) : props.texto}</span>
    </div>
  );
}
