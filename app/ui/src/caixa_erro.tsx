import { texto_erro } from "./erros";
import { Icone } from "./icone";
import type { Erro } from "./tipos";

export function CaixaErro(props: { erro: Erro }) {
  return (
    <div class="erro-box" role="alert">
      <Icone icone="triangle-alert" />
      <span>{texto_erro(props.erro)}</span>
    </div>
  );
}
