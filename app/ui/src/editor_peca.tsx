// The piece editor: one piece's photos, recognition, identification, condition, purchase, price
// references, estimated range and search links. It edits a copy of the item; only a save stores
// it, except photo imports and removals and the recognition, which the engine applies at once.

import { useEffect, useRef, useState } from "preact/hooks";

import { CaixaErro } from "./caixa_erro";
import { Campo } from "./campo";
import { normalizar_erro } from "./erros";
import { Girando, Icone } from "./icone";
import { numero, traduzir } from "./idioma";
import { ImagemPeca } from "./imagem_peca";
import {
  com_grau,
  com_tipo,
  com_valor_pago,
  iguais,
  lado_da_foto,
  ler_quantidade,
  ler_valor,
  nova_referencia,
  valor_de_referencia,
} from "./item";
import { MolduraDialogo } from "./moldura_dialogo";
import type { Painel } from "./painel";
import * as ponte from "./ponte";
import {
  hoje,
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
  const [gravando, set_gravando] = useState(false);

  // What the long actions read after their awaits: the values of the last drawing.
  const atual = useRef({ copia, mudou, gravando });
  atual.current = { copia, mudou, gravando };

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
    if (atual.current.gravando) return null;
    set_gravando(true);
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
      set_gravando(false);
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
          for (const aviso of r.avisos) linhas.push(traduzir("ed-aviso-foto", { nome: nome_do_arquivo(caminho), aviso }));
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
      const r = await ponte.reconhecer(atual.current.copia.id);
      set_resultado(r);
      set_copia((c) => ({ ...c, sugestao: r.sugestao }));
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
            <button type="button" class="btn btn-primary" disabled={(guardado && !mudou) || gravando} onClick={salvar}>
              {traduzir("salvar")}
            </button>
          </div>
        </>
      }
    >
      <div class="editor">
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
              <input class="campo-entrada" placeholder={traduzir("ed-nome-ph")} {...texto("titulo")} />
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
                <CampoNumero
                  modelo={copia.quantidade}
                  ler={ler_quantidade}
                  min={1}
                  step={1}
                  inteiro
                  ao_mudar={(t) => mudar((c) => ({ ...c, quantidade: ler_quantidade(t) }))}
                />
              </Campo>
              <Campo rotulo={traduzir("ed-pagou", { moeda: moeda_paga })}>
                <CampoNumero
                  modelo={copia.compra?.valor ?? null}
                  ler={ler_valor}
                  min={0}
                  step={0.01}
                  placeholder={numero(0, 2)}
                  ao_mudar={(t) => mudar((c) => com_valor_pago(c, t, visao.moeda, hoje(), ultima_compra.current))}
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
                <div class="ref" key={i}>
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
                  <CampoNumero
                    modelo={r.valor}
                    ler={valor_de_referencia}
                    vazio_no_zero
                    rotulo={traduzir("ref-valor-ph")}
                    min={0}
                    step={0.01}
                    placeholder={traduzir("ref-valor-ph")}
                    ao_mudar={(t) => mudar_referencia(i, (x) => ({ ...x, valor: valor_de_referencia(t) }))}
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
                    onClick={() => mudar((c) => ({ ...c, referencias: c.referencias.filter((_, j) => j !== i) }))}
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

interface PropsDoNumero {
  // The record's value; null shows an empty field.
  modelo: number | null;
  // The value a text stands for, by the same rule that sets the record.
  ler: (texto: string) => number | null;
  ao_mudar: (texto: string) => void;
  min: number;
  step: number;
  placeholder?: string;
  // The accessible name when the field has no caption.
  rotulo?: string;
  // A value of 0 shows an empty field.
  vazio_no_zero?: boolean;
  // Whole numbers only: a decimal separator, an exponent or a sign is never typed.
  inteiro?: boolean;
}

// A number field that keeps what is being typed ("", "12.") while it stands for the record's
// value, and shows the record's value when that changes on its own.
function CampoNumero(props: PropsDoNumero) {
  const mostrar = (m: number | null) => (m === null || (props.vazio_no_zero && m === 0) ? "" : String(m));
  const [texto, set_texto] = useState(() => mostrar(props.modelo));
  const valor = props.ler(texto) === props.modelo ? texto : mostrar(props.modelo);
  return (
    <input
      class="campo-entrada num"
      type="number"
      inputMode={props.inteiro ? "numeric" : "decimal"}
      min={props.min}
      step={props.step}
      placeholder={props.placeholder}
      aria-label={props.rotulo}
      value={valor}
      onKeyDown={(e) => {
        if (props.inteiro && [".", ",", "e", "E", "-", "+"].includes(e.key)) e.preventDefault();
      }}
      onInput={(e) => {
        const t = e.currentTarget.value;
        set_texto(t);
        props.ao_mudar(t);
      }}
    />
  );
}
