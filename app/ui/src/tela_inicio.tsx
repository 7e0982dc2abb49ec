// Start screen: create a collection in a new folder, or open the last one or another one. A
// successful answer is the collection's view, which the frame then shows.

import { useEffect, useRef, useState } from "preact/hooks";

import { CaixaErro } from "./caixa_erro";
import { normalizar_erro } from "./erros";
import { Girando, Icone, type NomeDoIcone } from "./icone";
import { traduzir } from "./idioma";
import { MOEDAS, pasta_dentro_de, pasta_em_vigor, pode_criar } from "./inicio";
import * as ponte from "./ponte";
import { nome_do_arquivo } from "./textos";
import type { Erro, Sobre, VisaoColecao } from "./tipos";

export interface PropsDaTelaInicio {
  sobre: Sobre | null;
  ao_abrir: (visao: VisaoColecao) => void;
}

const PROMESSAS: [NomeDoIcone, string][] = [
  ["wifi-off", "promise-fotos"],
  ["archive", "promise-perde"],
  ["shield-check", "promise-valor"],
];

export function TelaInicio({ sobre, ao_abrir }: PropsDaTelaInicio) {
  const [nome, set_nome] = useState(() => traduzir("colecao-padrao"));
  const [digitada, set_digitada] = useState("");
  const [moeda, set_moeda] = useState("BRL");
  const [ocupado, set_ocupado] = useState(false);
  const [erro, set_erro] = useState<Erro | null>(null);
  // The frame replaces this screen on success; nothing is set on it afterwards. A collection
  // answered after the screen was rebuilt (a change of language meanwhile) still goes to the
  // frame: the engine holds it open already.
  const viva = useRef(true);
  useEffect(
    () => () => {
      viva.current = false;
    },
    [],
  );

  const pasta = pasta_em_vigor(digitada, sobre);
  const ultima = sobre?.ultima ?? null;

  const executar = async (acao: () => Promise<VisaoColecao>) => {
    set_ocupado(true);
    set_erro(null);
    try {
      ao_abrir(await acao());
    } catch (e) {
      if (viva.current) set_erro(normalizar_erro(e));
    } finally {
      if (viva.current) set_ocupado(false);
    }
  };

  const escolher = async () => {
    const escolhida = await ponte.escolher_pasta(traduzir("dlg-onde-guardar"));
    if (escolhida !== undefined && viva.current) {
      set_digitada(pasta_dentro_de(escolhida, nome, traduzir("colecao-padrao")));
    }
  };

  const abrir_outra = async () => {
    const escolhida = await ponte.escolher_pasta(traduzir("dlg-pasta-colecao"));
    if (escolhida !== undefined && viva.current) await executar(() => ponte.abrir_colecao(escolhida));
  };

  return (
    <section class="screen active tela-inicio">
      <div class="welcome-glow" aria-hidden="true" />
      <div class="scroll">
        <div class="wrap">
          <p class="eyebrow">Orbisle</p>
          <h1 class="h1">{traduzir("inicio-h1")}</h1>
          <p class="lead">{traduzir("inicio-lead")}</p>

          <div class="inicio-grid">
            <div class="card inicio-card">
              <h2 class="h3">{traduzir("inicio-comecar")}</h2>
              <div class="campos">
                <label class="campo">
                  <span class="campo-rotulo">{traduzir("inicio-nome")}</span>
                  <input
                    class="campo-entrada"
                    type="text"
                    value={nome}
                    placeholder={traduzir("inicio-nome-ph")}
                    onInput={(e) => set_nome(e.currentTarget.value)}
                  />
                </label>
                <div class="campo">
                  <label class="campo-rotulo" for="inicio-pasta">
                    {traduzir("inicio-pasta")}
                  </label>
                  <div class="campo-in">
                    <input
                      id="inicio-pasta"
                      class="campo-entrada"
                      type="text"
                      dir="ltr"
                      spellcheck={false}
                      value={pasta}
                      onInput={(e) => set_digitada(e.currentTarget.value)}
                    />
                    <button type="button" class="btn btn-outline" onClick={escolher}>
                      <Icone icone="folder-open" />
                      {traduzir("escolher")}
                    </button>
                  </div>
                  <p class="small muted dica">{traduzir("inicio-pasta-dica")}</p>
                </div>
                <label class="campo">
                  <span class="campo-rotulo">{traduzir("inicio-moeda")}</span>
                  <select class="campo-entrada" value={moeda} onChange={(e) => set_moeda(e.currentTarget.value)}>
                    {MOEDAS.map((m) => (
                      <option key={m} value={m}>
                        {m}
                      </option>
                    ))}
                  </select>
                </label>
              </div>
              <button
                type="button"
                class="btn btn-primary criar"
                disabled={!pode_criar(nome, pasta, ocupado)}
                onClick={() => executar(() => ponte.criar_colecao(pasta, nome, moeda))}
              >
                {ocupado ? <Girando /> : <Icone icone="plus" />}
                {traduzir("inicio-criar")}
              </button>
            </div>

            <div class="card inicio-card">
              <h2 class="h3">{traduzir("inicio-ja-tem")}</h2>
              <p class="muted">{traduzir("inicio-ja-tem-d")}</p>
              {ultima !== null && (
                <button
                  type="button"
                  class="btn btn-primary continuar"
                  disabled={ocupado}
                  onClick={() => executar(() => ponte.abrir_colecao(ultima))}
                >
                  <Icone icone="book-open" />
                  <span class="continuar-t">
                    {traduzir("inicio-continuar")} <bdi>{nome_do_arquivo(ultima)}</bdi>
                  </span>
                </button>
              )}
              <button type="button" class="btn btn-outline abrir" disabled={ocupado} onClick={abrir_outra}>
                <Icone icone="folder-open" />
                {traduzir("inicio-abrir")}
              </button>
              <p class="small muted">{traduzir("inicio-planilha")}</p>
            </div>
          </div>

          {erro && <CaixaErro erro={erro} />}

          <div class="promises">
            {PROMESSAS.map(([icone, id]) => (
              <div class="promise" key={id}>
                <span class="pi">
                  <Icone icone={icone} />
                </span>
                <div>
                  <b>{traduzir(`${id}-t`)}</b>
                  <p>{traduzir(`${id}-d`)}</p>
                </div>
              </div>
            ))}
          </div>

          {sobre?.versao && <p class="small muted versao">{traduzir("inicio-versao", { versao: sobre.versao })}</p>}
        </div>
      </div>
    </section>
  );
}
