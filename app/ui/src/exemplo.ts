// The demonstration back end: outside the program every operation of the bridge answers from an
// in-memory sample collection, after a short pause that imitates the engine. Nothing is written
// anywhere; a reload starts again from the samples.

import { traduzir, traduzir_em } from "./idioma";
import { item_vazio } from "./item";
import { GRUPO_DA_ESCALA, hoje } from "./textos";
import type {
  Erro,
  Faixa,
  Foto,
  Grau,
  Item,
  LinkPesquisa,
  Operacoes,
  Referencia,
  Resumo,
  Tipo,
  VisaoColecao,
} from "./tipos";

export const memoria: { modelo: boolean; removidos: Item[]; itens: Item[] | null } = {
  modelo: false,
  removidos: [],
  itens: null,
};

// Pictures of the sample photos by photo path, as data addresses.
export const imagens = new Map<string, string>();

const PERFIL = "C:\\Users\\Marina";
const DOCUMENTOS = `${PERFIL}\\Documents`;
const MODELOS = `${PERFIL}\\AppData\\Local\\Tamberly\\Orbisle\\modelos`;
const CRIADO = "2026-10-20T10:00:00-03:00";
const BYTES_DO_MODELO = 99499129;

export const esperar = (ms: number) => new Promise<void>((ok) => setTimeout(ok, ms));

export const nome_exemplo = () => traduzir("inicio-nome-ph");
export const pasta_exemplo = () => `${DOCUMENTOS}\\${nome_exemplo()}`;

const FORMAS: Record<Tipo, (cor: string) => string> = {
  moeda: moeda_desenhada,
  medalha: moeda_desenhada,
  cedula: (cor) =>
    `<rect x="14" y="64" width="212" height="112" rx="8" fill="${cor}"/>` +
    `<circle cx="170" cy="120" r="30" fill="#ffffff44"/>`,
  selo: (cor) =>
    `<rect x="52" y="40" width="136" height="160" fill="${cor}" stroke="#ffffff" stroke-width="10" stroke-dasharray="6 6"/>`,
  carta: carta_desenhada,
  outro: carta_desenhada,
};

function moeda_desenhada(cor: string): string {
  return (
    `<circle cx="120" cy="120" r="92" fill="${cor}" stroke="#00000033" stroke-width="6"/>` +
    `<circle cx="120" cy="120" r="74" fill="none" stroke="#ffffff55" stroke-width="3"/>`
  );
}

function carta_desenhada(cor: string): string {
  return (
    `<rect x="64" y="22" width="112" height="196" rx="10" fill="${cor}"/>` +
    `<rect x="76" y="40" width="88" height="80" rx="4" fill="#ffffff55"/>`
  );
}

const escapar = (t: string) => t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

// A 240 x 240 drawing of the piece as an SVG data address.
export function desenho_da_peca(tipo: Tipo, cor: string, rotulo: string): string {
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240" viewBox="0 0 240 240">` +
    `<rect width="240" height="240" fill="#f4f1ea"/>${FORMAS[tipo](cor)}` +
    `<text x="120" y="128" text-anchor="middle" dominant-baseline="middle" font-family="Georgia" ` +
    `font-size="22" fill="#ffffff">${escapar(rotulo)}</text></svg>`;
  const bytes = new TextEncoder().encode(svg);
  let binario = "";
  for (const b of bytes) binario += String.fromCharCode(b);
  return `data:image/svg+xml;base64,${btoa(binario)}`;
}

export function foto_exemplo(chave: string, tipo: Tipo, cor: string, rotulo: string, lado = "frente"): Foto {
  const foto: Foto = {
    arquivo: `fotos/${chave}.jpg`,
    miniatura: `miniaturas/${chave}.jpg`,
    lado,
    largura: 1800,
    altura: 1800,
  };
  const desenho = desenho_da_peca(tipo, cor, rotulo);
  imagens.set(foto.arquivo, desenho);
  imagens.set(foto.miniatura, desenho);
  return foto;
}

export function referencia_exemplo(
  valor: number,
  fonte: string,
  data: string,
  estado: string,
  vendido = true,
): Referencia {
  return { fonte, url: "", data, valor, moeda: "BRL", estado, vendido };
}

function peca(id: string, tipo: Tipo, campos: Partial<Item>, cor: string, rotulo: string): Item {
  return {
    ...item_vazio(tipo),
    id,
    ...campos,
    criado: CRIADO,
    alterado: CRIADO,
    fotos: [foto_exemplo(id, tipo, cor, rotulo)],
  };
}

// The five sample pieces, with their texts in the language current when first asked for.
export function colecao_de_exemplo(): Item[] {
  const t = traduzir;
  return [
    peca(
      "k3m9p2",
      "moeda",
      {
        titulo: "2000 réis 1937",
        pais: t("ex-brasil"),
        ano: "1937",
        valor_facial: "2000 réis",
        catalogo: "KM# 548",
        material: t("ex-prata"),
        estado: "mbc",
        guardado_em: t("ed-guardada-ph"),
        referencias: [
          referencia_exemplo(95, t("ex-leilao-sp"), "2026-08-14", "mbc"),
          referencia_exemplo(110, "eBay", "2026-06-02", "sob"),
          referencia_exemplo(88, t("ex-feira"), "2026-05-20", "bc"),
          referencia_exemplo(140, "Mercado Livre", "2026-09-01", "mbc", false),
        ],
      },
      "#9ca3af",
      "2000",
    ),
    peca(
      "h7q2w5",
      "cedula",
      {
        titulo: "500 cruzeiros 1972",
        pais: t("ex-brasil"),
        ano: "1972",
        valor_facial: "500 cruzeiros",
        catalogo: "Pick 195",
        estado: "fe",
        quantidade: 2,
        guardado_em: t("ex-pasta-cedulas"),
        referencias: [
          referencia_exemplo(120, t("ex-leilao-online"), "2026-07-11", "fe"),
          referencia_exemplo(135, t("ex-loja"), "2026-04-03", "fe"),
        ],
      },
      "#0f766e",
      "500",
    ),
    peca(
      "t4n8v1",
      "selo",
      {
        titulo: t("ex-olho-de-boi"),
        pais: t("ex-brasil"),
        ano: "1843",
        valor_facial: "60 réis",
        catalogo: "RHM 2",
        estado: "usado",
        guardado_em: t("ex-cofre"),
        notas: t("ex-notas-selo"),
      },
      "#1e3a8a",
      "60",
    ),
    peca(
      "r2d6c9",
      "moeda",
      {
        titulo: t("ex-real-direitos"),
        pais: t("ex-brasil"),
        ano: "1998",
        valor_facial: "1 real",
        material: t("ex-aco-latao"),
        compra: { valor: 25, moeda: "BRL", data: "2025-12-01", origem: t("ex-troco") },
      },
      "#b45309",
      "1",
    ),
    peca(
      "w9e3j7",
      "carta",
      {
        titulo: "Charizard Base Set",
        serie: "Base Set",
        estado: "leve",
        sugestao: { tipo: "carta", confianca: 0.93, linha: "pokemon" },
      },
      "#ea580c",
      "★",
    ),
  ];
}

function itens(): Item[] {
  memoria.itens ??= colecao_de_exemplo();
  return memoria.itens;
}

// The sample range: the sold references when there are three or more, else all of them, with
// quartiles by linear interpolation; unlike the engine's, nothing is grouped, cut or rounded.
// As in the engine, a reference without a value (one just noted) counts for nothing.
export function faixa_exemplo(item: Item): Faixa | null {
  const refs = item.referencias.filter((r) => r.valor > 0);
  if (refs.length === 0) return null;
  const vendidas = refs.filter((r) => r.vendido);
  const so_vendas = vendidas.length >= 3;
  const usadas = so_vendas ? vendidas : refs;
  const x = usadas.map((r) => r.valor).sort((a, b) => a - b);
  const n = x.length;
  const q = (p: number) => {
    const pos = p * (n - 1);
    const k = Math.floor(pos);
    const xk = x[k] as number;
    const proximo = x[Math.min(k + 1, n - 1)] as number;
    return xk + (proximo - xk) * (pos - k);
  };
  const poucas = n < 3;
  return {
    moeda: (usadas[0] as Referencia).moeda,
    minimo: poucas ? (x[0] as number) : q(0.25),
    mediana: q(0.5),
    maximo: poucas ? (x[n - 1] as number) : q(0.75),
    usadas: n,
    fora: item.referencias.length - n,
    so_vendas,
    mesmo_estado: false,
    poucas,
  };
}

export function links_exemplo(item: Item): LinkPesquisa[] {
  const consulta = [item.titulo, item.pais, item.ano, item.catalogo].filter((t) => t !== "").join(" ");
  const q = encodeURIComponent(consulta).replaceAll("%20", "+");
  const link = (site: string, chave: LinkPesquisa["chave"], url: string): LinkPesquisa => ({
    site,
    chave,
    para: traduzir(`link-${chave}`),
    url,
  });
  const lista: LinkPesquisa[] = [];
  if (item.tipo === "moeda" || item.tipo === "cedula" || item.tipo === "medalha") {
    lista.push(link("Numista", "catalogo", `https://en.numista.com/catalogue/index.php?r=${q}`));
  }
  lista.push(
    link("Colnect", "catalogo", `https://colnect.com/en/coins/list/q/${q}`),
    link("eBay", "vendidas", `https://www.ebay.com/sch/i.html?_nkw=${q}&LH_Sold=1&LH_Complete=1`),
    link("Mercado Livre", "anuncios", `https://lista.mercadolivre.com.br/${q.replaceAll("+", "-")}`),
    link("Google", "imagens", `https://www.google.com/search?tbm=isch&q=${q}`),
  );
  return lista;
}

export function resumo_exemplo(lista: Item[]): Resumo {
  const r: Resumo = {
    itens: lista.length,
    pecas: 0,
    por_tipo: {},
    pago: {},
    estimado: {},
    sem_referencia: 0,
    sem_foto: 0,
    sem_estado: 0,
  };
  for (const item of lista) {
    r.pecas += item.quantidade;
    r.por_tipo[item.tipo] = (r.por_tipo[item.tipo] ?? 0) + 1;
    if (item.compra) r.pago[item.compra.moeda] = (r.pago[item.compra.moeda] ?? 0) + item.compra.valor;
    const f = faixa_exemplo(item);
    if (f) {
      const [a, b, c] = r.estimado[f.moeda] ?? [0, 0, 0];
      const q = item.quantidade;
      r.estimado[f.moeda] = [a + f.minimo * q, b + f.mediana * q, c + f.maximo * q];
    } else {
      r.sem_referencia += 1;
    }
    if (item.fotos.length === 0) r.sem_foto += 1;
    if (item.estado === null) r.sem_estado += 1;
  }
  return r;
}

export function visao(): VisaoColecao {
  const lista = itens().map((i) => ({ ...i }));
  return { pasta: pasta_exemplo(), nome: nome_exemplo(), moeda: "BRL", itens: lista, resumo: resumo_exemplo(lista) };
}

// Scales in scale order: code and international equivalent; the texts are the pt-BR grade texts.
const ESCALAS: Record<string, [string, string][]> = {
  moedas: [
    ["ut", "AG/G (3–6)"],
    ["r", "VG (8–10)"],
    ["bc", "F (12–15)"],
    ["mbc", "VF (20–35)"],
    ["sob", "XF/AU (40–58)"],
    ["fc", "UNC/MS (60–70)"],
  ],
  cedulas: [
    ["ut", "G/VG (4–10)"],
    ["bc", "F (12–15)"],
    ["mbc", "VF (20–35)"],
    ["sob", "XF (40–45)"],
    ["fe", "UNC (60–70)"],
  ],
  selos: [
    ["danificado", "Damaged / faulty"],
    ["usado", "Used"],
    ["sem_goma", "MNG / No gum"],
    ["com_charneira", "MH / Mint hinged"],
    ["perfeito", "MNH / Mint never hinged"],
  ],
  cartas: [
    ["ruim", "Poor (1)"],
    ["jogada", "Played / Good (2–4)"],
    ["leve", "Excellent (5–6)"],
    ["quase", "Near Mint (7–8)"],
    ["nova", "Mint (9–10)"],
  ],
  outros: [
    ["ruim", "Poor"],
    ["usada", "Used"],
    ["boa", "Fine"],
    ["nova", "Mint"],
  ],
};

export function escala_exemplo(tipo: Tipo): Grau[] {
  const grupo = GRUPO_DA_ESCALA[tipo];
  return (ESCALAS[grupo] ?? []).map(([codigo, internacional]) => {
    const id = `grau-${grupo}-${codigo.replaceAll("_", "-")}`;
    return {
      codigo,
      sigla: traduzir_em("pt-BR", `${id}-sigla`),
      nome: traduzir_em("pt-BR", `${id}-nome`),
      internacional,
      descricao: traduzir_em("pt-BR", `${id}-desc`),
    };
  });
}

// Now as the engine stores it: local date and time with the local offset.
export function agora(d: Date = new Date()): string {
  const dois = (n: number) => String(Math.abs(n)).padStart(2, "0");
  const desvio = -d.getTimezoneOffset();
  const sinal = desvio < 0 ? "-" : "+";
  const hora = `${dois(d.getHours())}:${dois(d.getMinutes())}:${dois(d.getSeconds())}`;
  return `${hoje(d)}T${hora}${sinal}${dois(Math.trunc(desvio / 60))}:${dois(desvio % 60)}`;
}

function id_aleatorio(): string {
  return Math.random().toString(36).slice(2, 14);
}

function procurar(id: string): Item | undefined {
  return itens().find((i) => i.id === id);
}

function nao_encontrado(id: string): Erro {
  return { tipo: "item_nao_encontrado", id };
}

// The engine's first refusals of a piece, in its order: a blank name, then a price reference
// without a value above zero.
function recusa_exemplo(item: Item): Erro | null {
  const invalido = (campo: string, razao: string): Erro => ({
    tipo: "invalido",
    campo: traduzir(`campo-${campo}`),
    mensagem: traduzir(razao),
  });
  if (item.titulo.trim() === "") return invalido("titulo", "inv-titulo");
  if (item.referencias.some((r) => !(r.valor > 0))) return invalido("referencias", "inv-referencia-valor");
  return null;
}

function abrir_endereco(url: string): void {
  if (url.startsWith("http")) window.open(url, "_blank", "noopener");
}

export const operacoes_de_exemplo: Operacoes = {
  async sobre() {
    return { versao: "0.1.1", ultima: pasta_exemplo(), sugerida: `${DOCUMENTOS}\\${traduzir("colecao-padrao")}` };
  },
  async criar_colecao(pasta, nome, moeda) {
    await esperar(300);
    memoria.itens = [];
    return { ...visao(), pasta, nome, moeda };
  },
  async abrir_colecao() {
    await esperar(250);
    return visao();
  },
  async salvar_item(item) {
    await esperar(200);
    const recusa = recusa_exemplo(item);
    if (recusa) throw recusa;
    const lista = itens();
    const i = item.id === "" ? -1 : lista.findIndex((x) => x.id === item.id);
    if (i >= 0) {
      lista[i] = { ...item, alterado: agora() };
      return [item.id, visao()];
    }
    const id = item.id === "" ? id_aleatorio() : item.id;
    const quando = agora();
    lista.push({ ...item, id, criado: quando, alterado: quando });
    return [id, visao()];
  },
  async remover_item(id) {
    const lista = itens();
    const i = lista.findIndex((x) => x.id === id);
    if (i < 0) throw nao_encontrado(id);
    memoria.removidos.unshift(...lista.splice(i, 1));
    return visao();
  },
  async removidos() {
    return [...memoria.removidos];
  },
  async restaurar_item(id) {
    const i = memoria.removidos.findIndex((x) => x.id === id);
    if (i < 0) throw nao_encontrado(id);
    itens().push(...memoria.removidos.splice(i, 1));
    return visao();
  },
  async importar_foto(id, _caminho, lado, recortar) {
    await esperar(500);
    const item = procurar(id);
    if (item) {
      const chave = `${id}-${item.fotos.length}`;
      const nova = foto_exemplo(chave, item.tipo, "#7c3aed", lado === "verso" ? "V" : "F", lado);
      item.fotos = [...item.fotos, nova];
    }
    return { visao: visao(), avisos: [traduzir("aviso-foto-borrada")], recortada: recortar };
  },
  async tirar_foto(id, arquivo) {
    const item = procurar(id);
    if (item) item.fotos = item.fotos.filter((f) => f.arquivo !== arquivo);
    return visao();
  },
  async foto(arquivo) {
    return imagens.get(arquivo) ?? "";
  },
  async estados(tipo) {
    return escala_exemplo(tipo);
  },
  async detalhes(item) {
    return { faixa: faixa_exemplo(item), links: links_exemplo(item) };
  },
  async situacao_modelo() {
    return {
      instalado: memoria.modelo,
      bytes: BYTES_DO_MODELO,
      nome: "SigLIP base (patch 16, 224 px)",
      licenca: "Apache-2.0",
      pasta: MODELOS,
      motor: true,
    };
  },
  async baixar_modelo(ao_progredir) {
    for (let passo = 1; passo <= 20; passo++) {
      await esperar(80);
      ao_progredir(passo * 5_000_000, BYTES_DO_MODELO);
    }
    memoria.modelo = true;
  },
  async cancelar_download() {},
  async importar_modelo() {
    memoria.modelo = true;
  },
  async reconhecer(id) {
    await esperar(700);
    const item = procurar(id);
    const tipo: Tipo = !item || item.tipo === "outro" ? "moeda" : item.tipo;
    const sugestao = { tipo, confianca: 0.94, linha: tipo === "carta" ? "pokemon" : null };
    if (item) item.sugestao = sugestao;
    const outra = itens().find((i) => i.tipo === tipo && i.id !== id);
    return {
      sugestao,
      segura: true,
      tipos: [
        [tipo, 0.94],
        ["medalha", 0.04],
        ["outro", 0.02],
      ],
      parecidas: outra
        ? [
            {
              item: outra.id,
              titulo: outra.titulo,
              miniatura: outra.fotos[0]?.miniatura ?? "",
              semelhanca: 0.81,
              possivel_repetida: false,
            },
          ]
        : [],
    };
  },
  async repetidas() {
    await esperar(600);
    return [];
  },
  async gerar_relatorio(destino) {
    await esperar(400);
    return destino;
  },
  async exportar_planilha() {},
  async importar_planilha() {
    return { entraram: 0, total: 0, visao: visao() };
  },
  async abrir_pasta() {},
  async abrir_relatorio() {},
  async abrir_link(url) {
    abrir_endereco(url);
  },
  async definir_idioma() {},
  async escolher_pasta() {
    return pasta_exemplo();
  },
  async escolher_fotos() {
    return [`${PERFIL}\\Pictures\\IMG_3301.jpg`];
  },
  async escolher_arquivo(_titulo, _filtro, extensoes) {
    return `${PERFIL}\\Downloads\\arquivo.${extensoes[0] ?? ""}`;
  },
  async escolher_destino(_titulo, nome_padrao) {
    return `${DOCUMENTOS}\\${nome_padrao}`;
  },
  async controlar_janela() {},
};
