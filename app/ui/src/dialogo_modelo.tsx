// The model dialog: what the image model is and does, its download with a progress bar and a
// cancel, or the import of a model file the user already has; once installed, the follow-up.

import { useEffect, useRef, useState } from "preact/hooks";

import { CaixaErro } from "./caixa_erro";
import { texto_da_recusa } from "./erros";
import { Girando, Icone } from "./icone";
import { isolado, traduzir } from "./idioma";
import { MolduraDialogo } from "./moldura_dialogo";
import * as ponte from "./ponte";
import { fracao_baixada, tamanho_em_mb } from "./textos";
import type { SituacaoModelo } from "./tipos";

export interface PropsDoDialogoModelo {
  fechar: () => void;
  // The model is installed: run the follow-up, or close.
  pronto: () => void;
}

export function DialogoModelo(props: PropsDoDialogoModelo) {
  const [situacao, set_situacao] = useState<SituacaoModelo | null>(null);
  const [progresso, set_progresso] = useState<[number, number] | null>(null);
  const [falha, set_falha] = useState<string | null>(null);
  // Once closed, nothing the download or the import answers later reaches the frame.
  const aberto = useRef(true);
  useEffect(
    () => () => {
      aberto.current = false;
    },
    [],
  );

  useEffect(() => {
    ponte.situacao_modelo().then(
      (s) => {
        if (aberto.current) set_situacao(s);
      },
      () => undefined,
    );
  }, []);

  async function baixar() {
    if (!situacao) return;
    set_falha(null);
    set_progresso([0, situacao.bytes]);
    try {
      await ponte.baixar_modelo((feitos, total) => {
        if (aberto.current) set_progresso([feitos, total]);
      });
      if (aberto.current) props.pronto();
    } catch (e) {
      if (!aberto.current) return;
      const texto = texto_da_recusa(e);
      set_falha(texto === "cancelado" ? null : texto);
      set_progresso(null);
    }
  }

  async function importar() {
    const caminho = await ponte.escolher_arquivo(traduzir("dlg-arquivo-modelo"), traduzir("dlg-modelo-onnx"), ["onnx"]);
    if (!caminho || !aberto.current) return;
    try {
      await ponte.importar_modelo(caminho);
      if (aberto.current) props.pronto();
    } catch (e) {
      if (aberto.current) set_falha(texto_da_recusa(e));
    }
  }

  function sair() {
    aberto.current = false;
    if (progresso) ponte.cancelar_download().catch(() => undefined);
    props.fechar();
  }

  const fracao = progresso ? fracao_baixada(progresso[0], progresso[1]) : 0;
  return (
    <MolduraDialogo
      titulo={traduzir("mod-titulo")}
      sub={traduzir("mod-sub")}
      on_close={sair}
      rodape={
        <>
          <button type="button" class="link" onClick={importar}>
            <Icone icone="folder-open" s={14} />
            {traduzir("mod-tenho-arquivo")}
          </button>
          <div class="end">
            <button type="button" class="btn btn-ghost" onClick={sair}>
              {traduzir(progresso ? "cancelar" : "agora-nao")}
            </button>
            <button
              type="button"
              class="btn btn-primary"
              disabled={progresso !== null || !situacao || !situacao.motor}
              onClick={baixar}
            >
              {progresso ? <Girando /> : <Icone icone="download" />}
              {traduzir("mod-baixar", { tamanho: situacao ? tamanho_em_mb(situacao.bytes) : "" })}
            </button>
          </div>
        </>
      }
    >
      <p class="small">
        {traduzir("mod-d", {
          nome: isolado(situacao?.nome ?? "SigLIP"),
          licenca: isolado(situacao?.licenca ?? "Apache-2.0"),
        })}
      </p>
      <ul class="lista-simples small">
        <li>{traduzir("mod-faz")}</li>
        <li>{traduzir("mod-nao-faz")}</li>
      </ul>
      {situacao && !situacao.motor && <CaixaErro texto={traduzir("mod-sem-motor")} />}
      {progresso && (
        <div
          class="barra"
          role="progressbar"
          aria-valuemin={0}
          aria-valuemax={100}
          aria-valuenow={Math.round(fracao * 100)}
        >
          <span style={{ width: `${fracao * 100}%` }} />
          <small class="small num">
            {traduzir("mod-progresso", { feito: tamanho_em_mb(progresso[0]), total: tamanho_em_mb(progresso[1]) })}
          </small>
        </div>
      )}
      {falha !== null && <CaixaErro texto={falha} />}
    </MolduraDialogo>
  );
}
