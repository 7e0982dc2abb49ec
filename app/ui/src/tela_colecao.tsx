// Collection screen: the collection's name and folder, the summary cards, the actions, the search
// with its type chips and the grid of pieces. It never changes the view itself: every view the
// engine answers goes back to the frame.

import type { ComponentChildren } from "preact";
import { useCallback, useEffect, useMemo, useState } from "preact/hooks";

import { CaixaErro } from "./caixa_erro";
import { normalizar_erro } from "./erros";
import { GradePecas } from "./grade_pecas";
import { Icone, type NomeDoIcone } from "./icone";
import { numero, traduzir } from "./idioma";
import { item_vazio } from "./item";
import { metrica_completar, metrica_faixa, metrica_itens, metrica_pago, type Metrica } from "./metricas";
import type { Painel } from "./painel";
import { filtrar, preparar, textos_de_busca } from "./pecas_mostradas";
import * as ponte from "./ponte";
import { isolar, nome_do_tipo } from "./textos";
import { TIPOS, type Erro, type Tipo, type VisaoColecao } from "./tipos";

export interface PropsDaTelaColecao {
  visao: VisaoColecao;
  ao_mudar_visao: (visao: VisaoColecao) => void;
  abrir_painel: (painel: Painel) => void;
}

export function TelaColecao({ visao, ao_mudar_visao, abrir_painel }: PropsDaTelaColecao) {
  const [busca, set_busca] = useState("");
  const [filtro, set_filtro] = useState<Tipo | null>(null);
  const [aviso, set_aviso] = useState<string | null>(null);
  const [erro, set_erro] = useState<Erro | null>(null);

  // Ordered once per view, and its search texts normalised once, after the view is painted (or
  // by a search that comes first); a keystroke only filters.
  const preparadas = useMemo(() => preparar(visao.itens), [visao.itens]);
  useEffect(() => {
    const espera = setTimeout(() => textos_de_busca(preparadas), 0);
    return () => clearTimeout(espera);
  }, [preparadas]);
  const mostradas = useMemo(() => filtrar(preparadas, busca, filtro), [preparadas, busca, filtro]);
  // One handler for the screen's life, so the grid's cards are not drawn again for a new one.
  const abrir_peca = useCallback(
    (item: VisaoColecao["itens"][number]) => abrir_painel({ tipo: "item", item }),
    [abrir_painel],
  );
  const { resumo } = visao;

  const exportar = async () => {
    const destino = await ponte.escolher_destino(
      traduzir("dlg-salvar-planilha"),
      `${visao.nome}.csv`,
      traduzir("dlg-planilha-csv"),
      "csv",
    );
    if (destino === undefined) return;
    try {
      await ponte.exportar_planilha(destino);
      set_aviso(traduzir("col-planilha-salva", { caminho: isolar(destino) }));
    } catch (e) {
      set_erro(normalizar_erro(e));
    }
  };

  const importar = async () => {
    const caminho = await ponte.escolher_arquivo(traduzir("dlg-escolha-planilha"), traduzir("dlg-planilha-csv"), ["csv"]);
    if (caminho === undefined) return;
    try {
      const r = await ponte.importar_planilha(caminho);
      ao_mudar_visao(r.visao);
      set_aviso(traduzir("col-importou", { n: r.entraram, qtd: numero(r.entraram) }));
    } catch (e) {
      set_erro(normalizar_erro(e));
    }
  };

  const vazia = visao.itens.length === 0;
  return (
    <section class="screen active tela-colecao">
      <div class="scroll">
        <div class="wrap wide">
          <div class="col-cab">
            <div class="col-titulo">
              <p class="eyebrow">{traduzir("col-eyebrow")}</p>
              <h1 class="h2">
                <bdi>{visao.nome}</bdi>
              </h1>
              <button
                type="button"
                class="link col-pasta"
                onClick={() => {
                  ponte.abrir_pasta(visao.pasta).catch(() => undefined);
                }}
              >
                <Icone icone="folder-open" s={13} />
                <bdi>{visao.pasta}</bdi>
              </button>
            </div>
            <div class="col-acoes">
              <Acao icone="copy" texto="col-repetidas" onClick={() => abrir_painel({ tipo: "repetidas" })} />
              <Acao icone="file-text" texto="col-relatorio" onClick={() => abrir_painel({ tipo: "relatorio" })} />
              <Acao icone="download" texto="col-exportar" onClick={exportar} />
              <Acao icone="upload" texto="col-importar" onClick={importar} />
              <button
                type="button"
                class="btn btn-primary"
                onClick={() => abrir_painel({ tipo: "item", item: item_vazio(filtro ?? "moeda") })}
              >
                <Icone icone="plus" />
                {traduzir("col-nova-peca")}
              </button>
            </div>
          </div>

          <div class="metrics">
            <CartaoMetrica
              rotulo={
                <>
                  <Icone icone="archive" s={14} />
                  {traduzir("met-itens")}
                </>
              }
              metrica={metrica_itens(resumo)}
            />
            <CartaoMetrica rotulo={traduzir("met-faixa")} metrica={metrica_faixa(resumo)} texto />
            <CartaoMetrica rotulo={traduzir("met-pago")} metrica={metrica_pago(resumo)} texto />
            <CartaoMetrica rotulo={traduzir("met-completar")} metrica={metrica_completar(resumo)} texto />
          </div>

          <div class="col-filtros">
            <label class="search" data-ph={traduzir("col-buscar-ph")}>
              <Icone icone="search" s={14} />
              <input
                type="search"
                value={busca}
                placeholder={traduzir("col-buscar-ph")}
                aria-label={traduzir("col-buscar")}
                onInput={(e) => set_busca(e.currentTarget.value)}
              />
            </label>
            <div class="fchips">
              <button type="button" class="fchip" aria-pressed={filtro === null} onClick={() => set_filtro(null)}>
                {traduzir("col-todos")}
              </button>
              {TIPOS.map((tipo) => (
                <button
                  type="button"
                  key={tipo}
                  class="fchip"
                  data-tipo={tipo}
                  aria-pressed={filtro === tipo}
                  onClick={() => set_filtro(tipo)}
                >
                  {nome_do_tipo(tipo)} <span class="muted num">{numero(resumo.por_tipo[tipo] ?? 0)}</span>
                </button>
              ))}
            </div>
            <button type="button" class="link" onClick={() => abrir_painel({ tipo: "removidos" })}>
              <Icone icone="rotate-ccw" s={13} />
              {traduzir("col-removidos")}
            </button>
          </div>

          {aviso !== null && (
            <div class="ok-box" role="status">
              {aviso}
            </div>
          )}
          {erro && <CaixaErro erro={erro} />}

          {mostradas.length > 0 ? (
            <GradePecas itens={mostradas} ao_abrir={abrir_peca} />
          ) : (
            <div class="card vazio col-vazio">
              <b>{traduzir(vazia ? "col-vazia" : "col-nada")}</b>
              <span class="muted">{traduzir(vazia ? "col-vazia-d" : "col-nada-d")}</span>
            </div>
          )}
        </div>
      </div>
    </section>
  );
}

function Acao(props: { icone: NomeDoIcone; texto: string; onClick: () => void }) {
  return (
    <button type="button" class="btn btn-outline" onClick={props.onClick}>
      <Icone icone={props.icone} />
      {traduzir(props.texto)}
    </button>
  );
}

function CartaoMetrica(props: { rotulo: ComponentChildren; metrica: Metrica; texto?: boolean }) {
  return (
    <div class="card metric">
      <div class="mk">{props.rotulo}</div>
      <div class={props.texto ? "mv txt" : "mv num"}>
        {props.metrica.linhas.map((linha, i) => (
          <div key={i}>{linha}</div>
        ))}
      </div>
      <div class="mh">{props.metrica.dica}</div>
    </div>
  );
}
