// The one way the screens reach the engine and the shell. Inside the program every operation
// invokes the command of its name; outside it (an ordinary browser) the sample collection
// answers instead, so every screen can be shown without the engine.

import { operacoes_de_exemplo } from "./exemplo";
import { traduzir } from "./idioma";
import { comando_da_janela, dialogo_abrir, dialogo_salvar, invocar, ouvir, shell_da_pagina } from "./shell";
import type { AcaoDaJanela, AoProgredir, Item, Operacoes, Tipo } from "./tipos";

// Decided once, when the page loads.
export const no_app = shell_da_pagina() !== undefined;

// Pictures already answered, by photo path, for the page's life; a failed call stores nothing.
const fotos = new Map<string, string>();

const um_caminho = (r: unknown): string | undefined => (typeof r === "string" ? r : undefined);

const pelo_shell: Operacoes = {
  sobre: () => invocar("sobre"),
  criar_colecao: (pasta, nome, moeda) => invocar("criar_colecao", { pasta, nome, moeda }),
  abrir_colecao: (pasta) => invocar("abrir_colecao", { pasta }),
  salvar_item: (item) => invocar("salvar_item", { item }),
  remover_item: (id) => invocar("remover_item", { id }),
  removidos: () => invocar("removidos"),
  restaurar_item: (id) => invocar("restaurar_item", { id }),
  importar_foto: (id, caminho, lado, recortar) => invocar("importar_foto", { id, caminho, lado, recortar }),
  tirar_foto: (id, arquivo) => invocar("tirar_foto", { id, arquivo }),
  async foto(arquivo) {
    const guardada = fotos.get(arquivo);
    if (guardada !== undefined) return guardada;
    const dados = await invocar<string>("foto", { arquivo });
    fotos.set(arquivo, dados);
    return dados;
  },
  estados: (tipo) => invocar("estados", { tipo }),
  detalhes: (item) => invocar("detalhes", { item }),
  situacao_modelo: () => invocar("situacao_modelo"),
  async baixar_modelo(ao_progredir) {
    const parar = await ouvir("modelo-progresso", (p) => {
      const { feitos, total } = p as { feitos: number; total: number };
      ao_progredir(feitos, total);
    });
    try {
      await invocar("baixar_modelo");
    } finally {
      await parar().catch(() => undefined);
    }
  },
  cancelar_download: () => invocar("cancelar_download"),
  importar_modelo: (caminho) => invocar("importar_modelo", { caminho }),
  reconhecer: (id) => invocar("reconhecer", { id }),
  repetidas: () => invocar("repetidas"),
  gerar_relatorio: (destino, titulo, responsavel) => invocar("gerar_relatorio", { destino, titulo, responsavel }),
  exportar_planilha: async (destino) => {
    await invocar("exportar_planilha", { destino });
  },
  importar_planilha: (caminho) => invocar("importar_planilha", { caminho }),
  abrir_pasta: (caminho) => invocar("abrir_pasta", { caminho }),
  abrir_relatorio: (caminho) => invocar("abrir_relatorio", { caminho }),
  abrir_link: (url) => invocar("abrir_link", { url }),
  definir_idioma: async (codigo) => {
    await invocar("definir_idioma", { codigo });
  },
  escolher_pasta: async (titulo) => um_caminho(await dialogo_abrir({ title: titulo, directory: true, multiple: false })),
  async escolher_fotos() {
    const r = await dialogo_abrir({
      title: traduzir("dlg-fotos-peca"),
      directory: false,
      multiple: true,
      filters: [{ name: traduzir("dlg-fotos"), extensions: ["jpg", "jpeg", "png", "webp"] }],
    });
    if (r === null) return [];
    return typeof r === "string" ? [r] : r;
  },
  escolher_arquivo: async (titulo, filtro, extensoes) =>
    um_caminho(
      await dialogo_abrir({
        title: titulo,
        directory: false,
        multiple: false,
        filters: [{ name: filtro, extensions: extensoes }],
      }),
    ),
  escolher_destino: async (titulo, nome_padrao, filtro, extensao) =>
    um_caminho(
      await dialogo_salvar({ title: titulo, defaultPath: nome_padrao, filters: [{ name: filtro, extensions: [extensao] }] }),
    ),
  controlar_janela: (acao) =>
    comando_da_janela(acao === "minimizar" ? "minimize" : acao === "maximizar" ? "toggle_maximize" : "close"),
};

const alvo: Operacoes = no_app ? pelo_shell : operacoes_de_exemplo;

export const sobre = () => alvo.sobre();
export const criar_colecao = (pasta: string, nome: string, moeda: string) => alvo.criar_colecao(pasta, nome, moeda);
export const abrir_colecao = (pasta: string) => alvo.abrir_colecao(pasta);
export const salvar_item = (item: Item) => alvo.salvar_item(item);
export const remover_item = (id: string) => alvo.remover_item(id);
export const removidos = () => alvo.removidos();
export const restaurar_item = (id: string) => alvo.restaurar_item(id);
export const importar_foto = (id: string, caminho: string, lado: string, recortar: boolean) =>
  alvo.importar_foto(id, caminho, lado, recortar);
export const tirar_foto = (id: string, arquivo: string) => alvo.tirar_foto(id, arquivo);
export const foto = (arquivo: string) => alvo.foto(arquivo);
export const estados = (tipo: Tipo) => alvo.estados(tipo);
export const detalhes = (item: Item) => alvo.detalhes(item);
export const situacao_modelo = () => alvo.situacao_modelo();
export const baixar_modelo = (ao_progredir: AoProgredir) => alvo.baixar_modelo(ao_progredir);
export const cancelar_download = () => alvo.cancelar_download();
export const importar_modelo = (caminho: string) => alvo.importar_modelo(caminho);
export const reconhecer = (id: string) => alvo.reconhecer(id);
export const repetidas = () => alvo.repetidas();
export const gerar_relatorio = (destino: string, titulo: string, responsavel: string) =>
  alvo.gerar_relatorio(destino, titulo, responsavel);
export const exportar_planilha = (destino: string) => alvo.exportar_planilha(destino);
export const importar_planilha = (caminho: string) => alvo.importar_planilha(caminho);
export const abrir_pasta = (caminho: string) => alvo.abrir_pasta(caminho);
export const abrir_relatorio = (caminho: string) => alvo.abrir_relatorio(caminho);
export const abrir_link = (url: string) => alvo.abrir_link(url);
export const definir_idioma = (codigo: string) => alvo.definir_idioma(codigo);
// Titles and filter names are the texts to show, already in the page's language. A picker that
// fails to open ends the action as a cancelled one does: nothing was chosen.
export const escolher_pasta = (titulo: string) => alvo.escolher_pasta(titulo).catch(() => undefined);
export const escolher_fotos = () => alvo.escolher_fotos().catch((): string[] => []);
export const escolher_arquivo = (titulo: string, filtro: string, extensoes: string[]) =>
  alvo.escolher_arquivo(titulo, filtro, extensoes).catch(() => undefined);
export const escolher_destino = (titulo: string, nome_padrao: string, filtro: string, extensao: string) =>
  alvo.escolher_destino(titulo, nome_padrao, filtro, extensao).catch(() => undefined);
export const controlar_janela = (acao: AcaoDaJanela) => alvo.controlar_janela(acao);
