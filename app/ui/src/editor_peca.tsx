// The piece editor: one piece's photos, recognition, identification, condition, purchase, price
// references, estimated range and search links. It edits a copy of the item; only a save stores
// it, except photo imports and removals and the recognition, which the engine applies at once.

import { useEffect, useId, useRef, useState } from "preact/hooks";

import { CaixaErro } from "./caixa_erro";
import { Campo } from "./campo";
import { normalizar_erro } from "./erros";
import { Girando, Icone } from "./icone";
import { idioma_atual, traduzir } from "./idioma";
import { ImagemPeca } from "./imagem_peca";
import {
  com_grau,
  com_sugestao,
  com_tipo,
  com_valor_pago,
  iguais,
  lado_da_foto,
  ler_quantidade,
  nova_referencia,
} from "./item";
import { MolduraDialogo } from "./moldura_dialogo";
import type { Painel } from "./painel";
import * as ponte from "./ponte";
import { ler_quantia, mostrar_quantia, motivo_da_recusa, valor_lido, type CampoDeQuantia } from "./quantia";
import {
  hoje,
  isolar,
  linha_da_faixa,
  nome_do_arquivo,
  nome_do_lado,
  nome_do_tipo,
  porcentagem,
  texto_do_grau,
  valor_da_faixa,
} from "./textos";
import {
  TIPOS,
  type Compra,
  type Detalhes,
  type Erro,
  type Foto,
  type Grau,
  type Item,
  type Reconhecimento,
  type Referencia,
  type Tipo,
  type VisaoColecao,
} from "./tipos";

export interface PropsDoEditor {
  inicial: Item;
  visao: VisaoColecao;
  ao_mudar_visao: (visao: VisaoColecao) => void;
  fechar: () => void;
  // Opens the model dialog; once the model is installed, `depois` opens.
  abrir_modelo: (depois: Painel) => void;
  abrir_item: (item: Item) => void;
}

type Ocupado = "foto" | "rec" | null;
type CampoDeTexto = "titulo" | "pais" | "ano" | "valor_facial" | "catalogo" | "serie" | "material" | "guardado_em" | "notas";

function guardado_na(visao: VisaoColecao, id: string): Item | undefined {
  return id === "" ? undefined : visao.itens.find((i) => i.id === id);
}

// The fields an engine refusal may name, by the field's name in the page's language (the engine
// speaks it too). Each input carries its name in `data-campo`.
const CAMPOS_NOMEADOS = ["titulo", "quantidade", "compra", "referencias"] as const;

// The field an error is about, where the editor has one; of the price references, the first whose
// value is no amount above zero (the engine's refusal does not say which).
function campo_do_erro(raiz: HTMLElement, erro: Erro): HTMLElement | null {
  if (erro.tipo !== "invalido") return null;
  const campo = CAMPOS_NOMEADOS.find((c) => traduzir(`campo-${c}`) === erro.campo);
  if (!campo) return null;
  const entradas = [...raiz.querySelectorAll<HTMLInputElement>(`input[data-campo="${campo}"]`)];
  if (campo !== "referencias") return entradas[0] ?? null;
  return (
    entradas.find((e) => {
      const l = ler_quantia(e.value);
      return !(l.tipo === "valor" && l.valor > 0);
    }) ?? null
  );
}

// An amount field whose text cannot go into the piece: the first one on screen, as the engine's
// refusal of that field would read.
function recusa_na_tela(raiz: HTMLElement): Erro | null {
  const entrada = raiz.querySelector<HTMLInputElement>('input[aria-invalid="true"][data-campo]');
  if (!entrada) return null;
  const campo = entrada.dataset.campo as CampoDeQuantia;
  const mensagem = motivo_da_recusa(campo, ler_quantia(entrada.value)) ?? "";
  return { tipo: "invalido", campo: traduzir(`campo-${campo}`), mensagem };
}

export function EditorPeca(props: PropsDoEditor) {
  const { visao } = props;
  const [copia, set_copia] = useState<Item>(props.inicial);
  const [graus, set_graus] = useState<Grau[]>([]);
  const [detalhes, set_detalhes] = useState<Detalhes | null>(null);
  const [ocupado, set_ocupado] = useState<Ocupado>(null);
  const [erro, set_erro] = useState<Erro | null>(null);
  const [avisos, set_avisos] = useState<string[]>([]);
  const [recortar, set_recortar] = useState(true);
  const [resultado, set_resultado] = useState<Reconhecimento | null>(null);
  // A copy handed back after the model dialog may hold typing that was never saved.
  const [mudou, set_mudou] = useState(() => {
    const salvo = guardado_na(visao, props.inicial.id);
    return salvo !== undefined && !iguais(salvo, props.inicial);
  });
  // A save on its way: a second press meanwhile saves nothing. Nothing on screen shows it, since
  // each change under the dialog's blurred backdrop is a frame that is slow to draw, and the
  // answer closes the editor or shows its error soon after.
  const gravando = useRef(false);

  // What the long actions read after their awaits: the values of the last drawing.
  const atual = useRef({ copia, mudou, visao });
  atual.current = { copia, mudou, visao };

  // An error is shown with the field it is about in focus (the error box stays in view at the foot
  // of the scrolling body).
  const raiz = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (erro && raiz.current) campo_do_erro(raiz.current, erro)?.focus();
  }, [erro]);

  // The reference rows keep their own fields, and what is typed in them, when another row goes.
  const chaves = useRef({ das_linhas: [] as number[], proxima: 0 });
  const chaves_das_linhas = chaves.current.das_linhas;
  while (chaves_das_linhas.length < copia.referencias.length) chaves_das_linhas.push(chaves.current.proxima++);
  chaves_das_linhas.length = copia.referencias.length;

  const guardado = guardado_na(visao, copia.id) !== undefined;
  // The last purchase the copy held, so that clearing the amount and typing it again keeps it.
  const ultima_compra = useRef<Compra | null>(null);
  if (copia.compra) ultima_compra.current = copia.compra;

  // The grades of the piece's type; an answer for a type no longer chosen is dropped.
  useEffect(() => {
    let valida = true;
    ponte.estados(copia.tipo).then(
      (g) => {
        if (valida) set_graus(g);
      },
      () => undefined,
    );
    return () => {
      valida = false;
    };
  }, [copia.tipo]);

  // Range and links of the piece as it stands: an answer overtaken by a newer request is dropped.
  const pedido = useRef(0);
  useEffect(() => {
    const este = ++pedido.current;
    ponte.detalhes(copia).then(
      (d) => {
        if (este === pedido.current) set_detalhes(d);
      },
      () => undefined,
    );
  }, [copia]);

  const mudar = (f: (c: Item) => Item) => {
    set_copia(f);
    set_mudou(true);
  };
  const texto = (campo: CampoDeTexto) => ({
    value: copia[campo],
    onInput: (e: { currentTarget: { value: string } }) => {
      const valor = e.currentTarget.value;
      mudar((c) => ({ ...c, [campo]: valor }));
    },
  });
  const mudar_referencia = (i: number, f: (r: Referencia) => Referencia) =>
    mudar((c) => ({ ...c, referencias: c.referencias.map((r, j) => (j === i ? f(r) : r)) }));

  // Stores the copy; answers the stored item, or nothing when the engine refused it. Typing
  // that arrives while the engine writes stays on screen, unsaved.
  async function gravar(): Promise<Item | null> {
    if (gravando.current) return null;
    // Text that is not an amount never stands for "no value": nothing is saved until it is mended.
    const recusa = raiz.current && recusa_na_tela(raiz.current);
    if (recusa) {
      set_erro(recusa);
      return null;
    }
    gravando.current = true;
    set_erro(null);
    const enviado = atual.current.copia;
    try {
      const [id, nova] = await ponte.salvar_item(enviado);
      props.ao_mudar_visao(nova);
      const salvo = nova.itens.find((i) => i.id === id) ?? { ...enviado, id };
      const depois = atual.current.copia;
      if (depois === enviado) {
        set_copia(salvo);
        set_mudou(false);
      } else {
        set_copia({ ...depois, id: salvo.id, criado: salvo.criado, alterado: salvo.alterado });
      }
      return salvo;
    } catch (e) {
      set_erro(normalizar_erro(e));
      return null;
    } finally {
      gravando.current = false;
    }
  }

  async function salvar() {
    if (await gravar()) props.fechar();
  }

  async function adicionar_fotos() {
    const caminhos = await ponte.escolher_fotos();
    if (caminhos.length === 0) return;
    let peca = atual.current.copia;
    if (guardado_na(visao, peca.id) === undefined || atual.current.mudou) {
      if (peca.titulo.trim() === "") {
        set_erro({ tipo: "invalido", campo: traduzir("campo-titulo"), mensagem: traduzir("ed-nome-antes-foto") });
        return;
      }
      const salvo = await gravar();
      if (!salvo) return;
      peca = salvo;
    }
    set_ocupado("foto");
    const linhas: string[] = [];
    try {
      for (const [i, caminho] of caminhos.entries()) {
        try {
          const r = await ponte.importar_foto(peca.id, caminho, lado_da_foto(peca.fotos.length, i), recortar);
          props.ao_mudar_visao(r.visao);
          const nova = r.visao.itens.find((x) => x.id === peca.id);
          if (nova) set_copia((c) => ({ ...c, fotos: nova.fotos }));
          const nome = isolar(nome_do_arquivo(caminho));
          for (const aviso of r.avisos) linhas.push(traduzir("ed-aviso-foto", { nome, aviso }));
        } catch (e) {
          set_erro(normalizar_erro(e));
          break;
        }
      }
    } finally {
      set_avisos(linhas);
      set_ocupado(null);
    }
  }

  async function tirar_foto(foto: Foto) {
    try {
      props.ao_mudar_visao(await ponte.tirar_foto(copia.id, foto.arquivo));
      set_copia((c) => ({ ...c, fotos: c.fotos.filter((f) => f.arquivo !== foto.arquivo) }));
    } catch (e) {
      set_erro(normalizar_erro(e));
    }
  }

  async function reconhecer() {
    set_ocupado("rec");
    try {
      const situacao = await ponte.situacao_modelo().catch(() => null);
      if (!situacao) return;
      if (!situacao.instalado) {
        props.abrir_modelo({ tipo: "item", item: atual.current.copia });
        return;
      }
      set_erro(null);
      const id = atual.current.copia.id;
      const r = await ponte.reconhecer(id);
      set_resultado(r);
      set_copia((c) => ({ ...c, sugestao: r.sugestao }));
      props.ao_mudar_visao(com_sugestao(atual.current.visao, id, r.sugestao));
    } catch (e) {
      set_erro(normalizar_erro(e));
    } finally {
      set_ocupado(null);
    }
  }

  function abrir_parecida(id: string) {
    const outra = guardado_na(visao, id);
    if (outra) props.abrir_item(outra);
  }

  async function tirar_ou_descartar() {
    if (!guardado) {
      props.fechar();
      return;
    }
    try {
      props.ao_mudar_visao(await ponte.remover_item(copia.id));
      props.fechar();
    } catch (e) {
      set_erro(normalizar_erro(e));
    }
  }

  const titulo = !guardado ? traduzir("col-nova-peca") : copia.titulo === "" ? traduzir("ed-peca") : copia.titulo;
  const sub = guardado ? traduzir("ed-sub", { tipo: nome_do_tipo(copia.tipo), codigo: copia.id }) : traduzir("ed-sub-novo");
  const moeda_paga = copia.compra?.moeda ?? visao.moeda;
  const sugestao = copia.sugestao;
  const faixa = detalhes?.faixa ?? null;

  return (
    <MolduraDialogo
      titulo={titulo}
      sub={sub}
      on_close={props.fechar}
      fechar_pelo_fundo={!mudou}
      largo
      rodape={
        <>
          <button type="button" class="link txt-perigo" onClick={tirar_ou_descartar}>
            <Icone icone="trash" s={14} />
            {traduzir(guardado ? "ed-tirar" : "ed-descartar")}
          </button>
          <div class="end">
            <button type="button" class="btn btn-ghost" onClick={props.fechar}>
              {traduzir("fechar")}
            </button>
            <button type="button" class="btn btn-primary" disabled={guardado && !mudou} onClick={salvar}>
              {traduzir("salvar")}
            </button>
          </div>
        </>
      }
    >
      <div class="editor" ref={raiz}>
        <div class="ed-fotos">
          <div class="ed-galeria">
            {copia.fotos.map((f) => (
              <div class="ed-foto" key={f.arquivo}>
                <ImagemPeca arquivo={f.arquivo} alt={nome_do_lado(f.lado)} />
                <span class="ed-lado">{nome_do_lado(f.lado)}</span>
                <button type="button" class="ed-x" aria-label={traduzir("ed-tirar-foto")} onClick={() => tirar_foto(f)}>
                  <Icone icone="x" s={13} />
                </button>
              </div>
            ))}
            <button type="button" class="ed-add" disabled={ocupado !== null} onClick={adicionar_fotos}>
              {ocupado === "foto" ? <Girando s={20} /> : <Icone icone="image-plus" s={20} />}
              <span>{traduzir(copia.fotos.length ? "ed-mais-fotos" : "ed-fotos")}</span>
            </button>
          </div>
          <label class="check small">
            <input type="checkbox" checked={recortar} onChange={(e) => set_recortar(e.currentTarget.checked)} />
            {traduzir("ed-recortar")}
          </label>
          {avisos.map((a, i) => (
            <p class="aviso small" key={i}>
              {a}
            </p>
          ))}
          <div class="card rec">
            <div class="rec-h">
              <Icone icone="sparkles" s={15} />
              <b>{traduzir("rec-titulo")}</b>
            </div>
            <p class="muted small">{traduzir("rec-d")}</p>
            {sugestao && (
              <p class="rec-s">
                {traduzir("rec-parece", { tipo: nome_do_tipo(sugestao.tipo), pct: porcentagem(sugestao.confianca) })}
                {sugestao.linha && ` · ${traduzir(`linha-${sugestao.linha}`)}`}
                {sugestao.tipo !== copia.tipo && (
                  <>
                    {" "}
                    <button type="button" class="link" onClick={() => mudar((c) => com_tipo(c, sugestao.tipo))}>
                      {traduzir("rec-usar")}
                    </button>
                  </>
                )}
              </p>
            )}
            {resultado && !resultado.segura && <p class="aviso small">{traduzir("rec-incerta")}</p>}
            {resultado?.parecidas.map((p) => (
              <button type="button" class="rec-p" key={p.item} onClick={() => abrir_parecida(p.item)}>
                <ImagemPeca arquivo={p.miniatura} alt={p.titulo} />
                <span class="rec-p-t">
                  <bdi>{p.titulo}</bdi>
                  <span class="muted"> · {porcentagem(p.semelhanca)}</span>
                </span>
                {p.possivel_repetida && <span class="chip warn">{traduzir("rec-possivel-repetida")}</span>}
              </button>
            ))}
            {resultado && resultado.parecidas.length === 0 && (
              <p class="muted small">{traduzir("rec-nenhuma-parecida")}</p>
            )}
            <button
              type="button"
              class="btn btn-outline"
              disabled={copia.fotos.length === 0 || ocupado !== null}
              onClick={reconhecer}
            >
              {ocupado === "rec" ? <Girando /> : <Icone icone="scan-search" />}
              {traduzir("rec-botao")}
            </button>
          </div>
        </div>

        <div class="ed-dados">
          <div class="ed-linha">
            <Campo rotulo={traduzir("ed-tipo")}>
              <select
                class="campo-entrada"
                value={copia.tipo}
                onChange={(e) => {
                  const tipo = e.currentTarget.value as Tipo;
                  mudar((c) => com_tipo(c, tipo));
                }}
              >
                {TIPOS.map((t) => (
                  <option key={t} value={t}>
                    {nome_do_tipo(t)}
                  </option>
                ))}
              </select>
            </Campo>
            <Campo rotulo={traduzir("ed-nome")}>
              <input
                class="campo-entrada"
                data-campo="titulo"
                placeholder={traduzir("ed-nome-ph")}
                {...texto("titulo")}
              />
            </Campo>
          </div>
          <div class="ed-linha tres">
            <Campo rotulo={traduzir("ed-pais")}>
              <input class="campo-entrada" placeholder={traduzir("ed-pais-ph")} {...texto("pais")} />
            </Campo>
            <Campo rotulo={traduzir("ed-ano")}>
              <input class="campo-entrada" placeholder="1945" {...texto("ano")} />
            </Campo>
            <Campo rotulo={traduzir("ed-valor-facial")}>
              <input class="campo-entrada" placeholder={traduzir("ed-valor-facial-ph")} {...texto("valor_facial")} />
            </Campo>
          </div>
          <div class="ed-linha tres">
            <Campo rotulo={traduzir("ed-catalogo")}>
              <input class="campo-entrada" placeholder="KM# 558, Pick 195, RHM 2" {...texto("catalogo")} />
            </Campo>
            <Campo rotulo={traduzir("ed-serie")}>
              <input class="campo-entrada" placeholder={traduzir("ed-serie-ph")} {...texto("serie")} />
            </Campo>
            <Campo rotulo={traduzir("ed-material")}>
              <input class="campo-entrada" placeholder={traduzir("ed-material-ph")} {...texto("material")} />
            </Campo>
          </div>

          <section class="ed-sec">
            <h3 class="h3">{traduzir("ed-estado")}</h3>
            <p class="muted small">{traduzir("ed-estado-d")}</p>
            <div class="graus">
              {graus.map((g) => (
                <button
                  type="button"
                  key={g.codigo}
                  class={g.codigo === copia.estado ? "grau on" : "grau"}
                  aria-pressed={g.codigo === copia.estado}
                  onClick={() => mudar((c) => com_grau(c, g.codigo))}
                >
                  <b>
                    {texto_do_grau(copia.tipo, g.codigo, "sigla")} · {texto_do_grau(copia.tipo, g.codigo, "nome")}
                  </b>
                  <span class="small muted">
                    <bdi dir="ltr">{g.internacional}</bdi>
                  </span>
                  <p>{texto_do_grau(copia.tipo, g.codigo, "desc")}</p>
                </button>
              ))}
            </div>
          </section>

          <section class="ed-sec">
            <h3 class="h3">{traduzir("ed-compra")}</h3>
            <div class="ed-linha tres">
              <Campo rotulo={traduzir("ed-quantidade")}>
                <CampoQuantidade
                  modelo={copia.quantidade}
                  ao_mudar={(t) => mudar((c) => ({ ...c, quantidade: ler_quantidade(t) }))}
                />
              </Campo>
              <Campo rotulo={traduzir("ed-pagou", { moeda: moeda_paga })}>
                <CampoQuantia
                  campo="compra"
                  modelo={copia.compra?.valor ?? null}
                  placeholder={mostrar_quantia(0)}
                  ao_mudar={(v) => mudar((c) => com_valor_pago(c, v, visao.moeda, hoje(), ultima_compra.current))}
                  ao_recusar={() => set_mudou(true)}
                />
              </Campo>
              <Campo rotulo={traduzir("ed-guardada")}>
                <input class="campo-entrada" placeholder={traduzir("ed-guardada-ph")} {...texto("guardado_em")} />
              </Campo>
            </div>
          </section>

          <section class="ed-sec">
            <h3 class="h3">{traduzir("ed-quanto-vale")}</h3>
            <p class="muted small">{traduzir("ed-quanto-vale-d")}</p>
            <div class="refs">
              {copia.referencias.map((r, i) => (
                <div class="ref" key={chaves_das_linhas[i]}>
                  <input
                    class="campo-entrada"
                    placeholder={traduzir("ref-onde-ph")}
                    aria-label={traduzir("ref-onde-ph")}
                    value={r.fonte}
                    onInput={(e) => {
                      const fonte = e.currentTarget.value;
                      mudar_referencia(i, (x) => ({ ...x, fonte }));
                    }}
                  />
                  {/* A reference without a value yet (0) shows an empty field. */}
                  <CampoQuantia
                    campo="referencias"
                    modelo={r.valor === 0 ? null : r.valor}
                    rotulo={traduzir("ref-valor-ph")}
                    placeholder={traduzir("ref-valor-ph")}
                    ao_mudar={(v) => mudar_referencia(i, (x) => ({ ...x, valor: v ?? 0 }))}
                    ao_recusar={() => set_mudou(true)}
                  />
                  <input
                    class="campo-entrada"
                    type="date"
                    value={r.data}
                    onInput={(e) => {
                      const data = e.currentTarget.value;
                      mudar_referencia(i, (x) => ({ ...x, data }));
                    }}
                  />
                  <select
                    class="campo-entrada"
                    aria-label={traduzir("ref-estado")}
                    value={r.estado ?? ""}
                    onChange={(e) => {
                      const estado = e.currentTarget.value || null;
                      mudar_referencia(i, (x) => ({ ...x, estado }));
                    }}
                  >
                    <option value="">{traduzir("ref-estado")}</option>
                    {graus.map((g) => (
                      <option key={g.codigo} value={g.codigo}>
                        {texto_do_grau(copia.tipo, g.codigo, "sigla")}
                      </option>
                    ))}
                  </select>
                  <select
                    class="campo-entrada"
                    value={r.vendido ? "v" : "a"}
                    onChange={(e) => {
                      const vendido = e.currentTarget.value === "v";
                      mudar_referencia(i, (x) => ({ ...x, vendido }));
                    }}
                  >
                    <option value="v">{traduzir("ref-vendida")}</option>
                    <option value="a">{traduzir("ref-anuncio")}</option>
                  </select>
                  <button
                    type="button"
                    class="ed-x rel"
                    aria-label={traduzir("ref-tirar")}
                    onClick={() => {
                      chaves_das_linhas.splice(i, 1);
                      mudar((c) => ({ ...c, referencias: c.referencias.filter((_, j) => j !== i) }));
                    }}
                  >
                    <Icone icone="x" s={13} />
                  </button>
                </div>
              ))}
            </div>
            <div>
              <button
                type="button"
                class="link"
                onClick={() => mudar((c) => ({ ...c, referencias: [...c.referencias, nova_referencia(c, visao.moeda, hoje())] }))}
              >
                <Icone icone="plus" s={13} />
                {traduzir("ref-anotar")}
              </button>
            </div>
            <div class={faixa ? "faixa" : "faixa vazia"}>
              {faixa ? (
                <>
                  <b class="num">{valor_da_faixa(faixa)}</b>
                  <p class="muted small">{linha_da_faixa(faixa)}</p>
                </>
              ) : (
                <p class="muted small">{traduzir("faixa-sem")}</p>
              )}
            </div>
            <div class="links">
              {detalhes?.links.map((l) => (
                <button
                  type="button"
                  key={`${l.chave} ${l.url}`}
                  class="btn btn-outline btn-sm"
                  title={traduzir(`link-${l.chave}`)}
                  onClick={() => {
                    ponte.abrir_link(l.url).catch(() => undefined);
                  }}
                >
                  <Icone icone="external-link" s={13} />
                  {l.chave === "imagens" ? traduzir("site-google-imagens") : l.site}
                </button>
              ))}
            </div>
            <p class="muted small">{traduzir("links-d")}</p>
            <Campo rotulo={traduzir("ed-notas")} style={{ marginTop: "12px" }}>
              <textarea class="campo-entrada area" rows={3} placeholder={traduzir("ed-notas-ph")} {...texto("notas")} />
            </Campo>
          </section>
          {erro && <CaixaErro erro={erro} />}
        </div>
      </div>
    </MolduraDialogo>
  );
}

// The quantity: a whole number field (no decimal mark, exponent or sign is ever typed) that keeps
// what is being typed ("") while it stands for the record's value, and shows the record's value
// when that changes on its own.
function CampoQuantidade(props: { modelo: number; ao_mudar: (texto: string) => void }) {
  const [texto, set_texto] = useState(() => String(props.modelo));
  const valor = ler_quantidade(texto) === props.modelo ? texto : String(props.modelo);
  return (
    <input
      class="campo-entrada num"
      type="number"
      inputMode="numeric"
      data-campo="quantidade"
      min={1}
      step={1}
      value={valor}
      onKeyDown={(e) => {
        if ([".", ",", "e", "E", "-", "+"].includes(e.key)) e.preventDefault();
      }}
      onInput={(e) => {
        const t = e.currentTarget.value;
        set_texto(t);
        props.ao_mudar(t);
      }}
    />
  );
}

interface PropsDaQuantia {
  campo: CampoDeQuantia;
  // The record's value; null shows an empty field.
  modelo: number | null;
  // A reading the record takes: a number, or null for an empty field.
  ao_mudar: (valor: number | null) => void;
  // Typed text the record cannot take: it keeps its value, and the field says why.
  ao_recusar: () => void;
  placeholder: string;
  // The accessible name when the field has no caption.
  rotulo?: string;
}

// An amount field: a text field read by the page's language (the web view's number field reads by
// the system's locale, and reports what it cannot read as empty). It keeps what is typed while
// that stands for the record's value or is refused, and shows the record's value in the page's
// number format when the value changes on its own or the language changes.
function CampoQuantia(props: PropsDaQuantia) {
  const idioma = idioma_atual();
  const mostrar = (m: number | null) => (m === null ? "" : mostrar_quantia(m));
  const [digitado, set_digitado] = useState(() => ({ texto: mostrar(props.modelo), modelo: props.modelo, idioma }));
  const texto =
    digitado.modelo === props.modelo && digitado.idioma === idioma ? digitado.texto : mostrar(props.modelo);
  const motivo = motivo_da_recusa(props.campo, ler_quantia(texto));
  const id = useId();
  return (
    <>
      <input
        class="campo-entrada num"
        type="text"
        inputMode="decimal"
        autocomplete="off"
        data-campo={props.campo}
        placeholder={props.placeholder}
        aria-label={props.rotulo}
        aria-invalid={motivo !== null}
        aria-describedby={motivo !== null ? id : undefined}
        value={texto}
        onInput={(e) => {
          const t = e.currentTarget.value;
          const leitura = ler_quantia(t);
          if (motivo_da_recusa(props.campo, leitura) === null) {
            const valor = valor_lido(leitura);
            set_digitado({ texto: t, modelo: valor, idioma });
            props.ao_mudar(valor);
          } else {
            set_digitado({ texto: t, modelo: props.modelo, idioma });
            props.ao_recusar();
          }
        }}
      />
      {/* Read as the field's description, not as part of its caption. */}
      {motivo !== null && (
        <span class="campo-erro" id={id} aria-hidden="true">
          {motivo}
        </span>
      )}
    </>
  );
}
