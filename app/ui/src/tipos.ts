// The engine's records as the commands answer them (keys and their order are the engine's), and
// the operations the screens can ask, which the bridge and the sample collection both answer.

export const TIPOS = ["moeda", "cedula", "selo", "carta", "medalha", "outro"] as const;
export type Tipo = (typeof TIPOS)[number];

export interface Compra {
  valor: number;
  moeda: string;
  data: string;
  origem: string;
}

export interface Foto {
  arquivo: string;
  miniatura: string;
  lado: string;
  largura: number;
  altura: number;
}

export interface Referencia {
  fonte: string;
  url: string;
  data: string;
  valor: number;
  moeda: string;
  estado: string | null;
  vendido: boolean;
}

export interface Sugestao {
  tipo: Tipo;
  confianca: number;
  linha: string | null;
}

export interface Item {
  id: string;
  tipo: Tipo;
  titulo: string;
  pais: string;
  ano: string;
  valor_facial: string;
  serie: string;
  catalogo: string;
  material: string;
  estado: string | null;
  quantidade: number;
  compra: Compra | null;
  guardado_em: string;
  notas: string;
  fotos: Foto[];
  referencias: Referencia[];
  sugestao: Sugestao | null;
  criado: string;
  alterado: string;
}

export interface Resumo {
  itens: number;
  pecas: number;
  por_tipo: Record<string, number>;
  pago: Record<string, number>;
  estimado: Record<string, [number, number, number]>;
  sem_referencia: number;
  sem_foto: number;
  sem_estado: number;
}

export interface VisaoColecao {
  pasta: string;
  nome: string;
  moeda: string;
  itens: Item[];
  resumo: Resumo;
}

export type Erro =
  | { tipo: "leitura"; caminho: string; mensagem: string }
  | { tipo: "gravacao"; caminho: string; mensagem: string }
  | { tipo: "nao_e_colecao"; caminho: string }
  | { tipo: "ja_existe"; caminho: string }
  | { tipo: "danificada"; caminho: string; mensagem: string }
  | { tipo: "foto_invalida"; caminho: string; mensagem: string }
  | { tipo: "item_nao_encontrado"; id: string }
  | { tipo: "invalido"; campo: string; mensagem: string }
  | { tipo: "reconhecimento"; mensagem: string };

export interface Grau {
  codigo: string;
  sigla: string;
  nome: string;
  internacional: string;
  descricao: string;
}

export interface Faixa {
  moeda: string;
  minimo: number;
  mediana: number;
  maximo: number;
  usadas: number;
  fora: number;
  so_vendas: boolean;
  mesmo_estado: boolean;
  poucas: boolean;
}

export interface LinkPesquisa {
  site: string;
  chave: "catalogo" | "vendidas" | "anuncios" | "imagens";
  para: string;
  url: string;
}

export interface Detalhes {
  faixa: Faixa | null;
  links: LinkPesquisa[];
}

export interface Sobre {
  // The product's site; the sample collection's answer has none.
  url?: string;
  versao: string;
  ultima: string | null;
  sugerida: string;
}

export interface SituacaoModelo {
  instalado: boolean;
  bytes: number;
  nome: string;
  licenca: string;
  pasta: string;
  motor: boolean;
}

export interface Progresso {
  feitos: number;
  total: number;
}

export interface FotoImportada {
  visao: VisaoColecao;
  avisos: string[];
  recortada: boolean;
}

export interface Parecida {
  item: string;
  titulo: string;
  miniatura: string;
  semelhanca: number;
  possivel_repetida: boolean;
}

export interface Reconhecimento {
  sugestao: Sugestao;
  segura: boolean;
  tipos: [Tipo, number][];
  parecidas: Parecida[];
}

export interface ParRepetido {
  a: string;
  b: string;
  semelhanca: number;
}

export interface PlanilhaImportada {
  entraram: number;
  total: number;
  visao: VisaoColecao;
}

export type AoProgredir = (feitos: number, total: number) => void;
export type AcaoDaJanela = "minimizar" | "maximizar" | "fechar";

// Everything the screens can ask, answered by the engine or by the sample collection.
export interface Operacoes {
  sobre(): Promise<Sobre>;
  criar_colecao(pasta: string, nome: string, moeda: string): Promise<VisaoColecao>;
  abrir_colecao(pasta: string): Promise<VisaoColecao>;
  salvar_item(item: Item): Promise<[string, VisaoColecao]>;
  remover_item(id: string): Promise<VisaoColecao>;
  removidos(): Promise<Item[]>;
  restaurar_item(id: string): Promise<VisaoColecao>;
  importar_foto(id: string, caminho: string, lado: string, recortar: boolean): Promise<FotoImportada>;
  tirar_foto(id: string, arquivo: string): Promise<VisaoColecao>;
  foto(arquivo: string): Promise<string>;
  estados(tipo: Tipo): Promise<Grau[]>;
  detalhes(item: Item): Promise<Detalhes>;
  situacao_modelo(): Promise<SituacaoModelo>;
  baixar_modelo(ao_progredir: AoProgredir): Promise<void>;
  cancelar_download(): Promise<void>;
  importar_modelo(caminho: string): Promise<void>;
  reconhecer(id: string): Promise<Reconhecimento>;
  repetidas(): Promise<ParRepetido[]>;
  gerar_relatorio(destino: string, titulo: string, responsavel: string): Promise<string>;
  exportar_planilha(destino: string): Promise<void>;
  importar_planilha(caminho: string): Promise<PlanilhaImportada>;
  abrir_pasta(caminho: string): Promise<void>;
  abrir_relatorio(caminho: string): Promise<void>;
  abrir_link(url: string): Promise<void>;
  definir_idioma(codigo: string): Promise<void>;
  escolher_pasta(titulo: string): Promise<string | undefined>;
  escolher_fotos(): Promise<string[]>;
  escolher_arquivo(titulo: string, filtro: string, extensoes: string[]): Promise<string | undefined>;
  escolher_destino(titulo: string, nome_padrao: string, filtro: string, extensao: string): Promise<string | undefined>;
  controlar_janela(acao: AcaoDaJanela): Promise<void>;
}
