// The report dialog: the inventory page's title and responsible person, written to a file the
// user picks, then opened from here.

import { useState } from "preact/hooks";

import { CaixaErro } from "./caixa_erro";
import { Campo } from "./campo";
import { normalizar_erro } from "./erros";
import { Icone } from "./icone";
import { traduzir } from "./idioma";
import { MolduraDialogo } from "./moldura_dialogo";
import * as ponte from "./ponte";
import { isolar } from "./textos";
import type { Erro, VisaoColecao } from "./tipos";

export interface PropsDoDialogoRelatorio {
  visao: VisaoColecao;
  fechar: () => void;
}

export function DialogoRelatorio(props: PropsDoDialogoRelatorio) {
  const nome = props.visao.nome;
  const [titulo, set_titulo] = useState(() => traduzir("relp-titulo-padrao", { nome }));
  const [responsavel, set_responsavel] = useState("");
  const [salvo, set_salvo] = useState<string | null>(null);
  const [erro, set_erro] = useState<Erro | null>(null);

  async function gerar() {
    const destino = await ponte.escolher_destino(
      traduzir("dlg-salvar-relatorio"),
      traduzir("relp-arquivo", { nome }),
      traduzir("dlg-pagina-html"),
      "html",
    );
    if (!destino) return;
    try {
      set_salvo(await ponte.gerar_relatorio(destino, titulo, responsavel));
    } catch (e) {
      set_erro(normalizar_erro(e));
    }
  }

  return (
    <MolduraDialogo
      titulo={traduzir("relp-titulo")}
      sub={traduzir("relp-sub")}
      on_close={props.fechar}
      rodape={
        <div class="end">
          <button type="button" class="btn btn-ghost" onClick={props.fechar}>
            {traduzir("fechar")}
          </button>
          {salvo === null ? (
            <button type="button" class="btn btn-primary" onClick={gerar}>
              <Icone icone="file-text" />
              {traduzir("relp-gerar")}
            </button>
          ) : (
            <button
              type="button"
              class="btn btn-primary"
              onClick={() => {
                ponte.abrir_relatorio(salvo).catch(() => undefined);
              }}
            >
              <Icone icone="eye" />
              {traduzir("relp-abrir")}
            </button>
          )}
        </div>
      }
    >
      <div class="campos">
        <Campo rotulo={traduzir("relp-campo-titulo")}>
          <input class="campo-entrada" value={titulo} onInput={(e) => set_titulo(e.currentTarget.value)} />
        </Campo>
        <Campo rotulo={traduzir("relp-responsavel")}>
          <input
            class="campo-entrada"
            value={responsavel}
            placeholder={traduzir("relp-responsavel-ph")}
            onInput={(e) => set_responsavel(e.currentTarget.value)}
          />
        </Campo>
      </div>
      <p class="muted small" style={{ marginTop: "12px" }}>
        {traduzir("relp-dica")}
      </p>
      {salvo !== null && <div class="ok-box">{traduzir("relp-salvo", { caminho: isolar(salvo) })}</div>}
      {erro && <CaixaErro erro={erro} />}
    </MolduraDialogo>
  );
}
