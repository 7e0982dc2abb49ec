// The page's languages: the nine codes, the choice at start, the document's language and
// direction, message lookup with fallback, and number and money formatting per locale.

import { FluentBundle, FluentResource, type FluentVariable } from "@fluent/bundle";

import { guardar, ler } from "./armazenamento";

export const IDIOMAS = [
  { codigo: "pt-BR", nome: "Português (Brasil)" },
  { codigo: "pt-PT", nome: "Português (Portugal)" },
  { codigo: "en", nome: "English" },
  { codigo: "es", nome: "Español" },
  { codigo: "fr", nome: "Français" },
  { codigo: "de", nome: "Deutsch" },
  { codigo: "it", nome: "Italiano" },
  { codigo: "ja", nome: "日本語" },
  { codigo: "ar", nome: "العربية" },
] as const;

export type Codigo = (typeof IDIOMAS)[number]["codigo"];

// Number, money and plural rules of each language; Arabic keeps Latin digits.
export const LOCALES: Record<Codigo, string> = {
  "pt-BR": "pt-BR",
  "pt-PT": "pt-PT",
  en: "en-US",
  es: "es",
  fr: "fr",
  de: "de",
  it: "it",
  ja: "ja",
  ar: "ar-u-nu-latn",
};

const CHAVE = "idioma";
const PT_PT = new Set(["pt", "ao", "mz", "cv", "gw", "st", "tl"]);
const DIRETOS = new Set<string>(["en", "es", "fr", "de", "it", "ja", "ar"]);

// Both catalogues are compiled into the script; the engine's files come from the repository's
// locales/ folder at build time.
const TELAS = import.meta.glob<string>("../locales/*/colecao-telas.ftl", {
  query: "?raw",
  import: "default",
  eager: true,
});
const MOTOR = import.meta.glob<string>("../../../locales/*/colecao.ftl", {
  query: "?raw",
  import: "default",
  eager: true,
});

function texto_do_catalogo(catalogo: Record<string, string>, codigo: Codigo): string {
  for (const [caminho, texto] of Object.entries(catalogo)) {
    if (caminho.endsWith(`/${codigo}/colecao-telas.ftl`) || caminho.endsWith(`/${codigo}/colecao.ftl`)) {
      return texto;
    }
  }
  return "";
}

export function textos_das_telas(codigo: Codigo): string {
  return texto_do_catalogo(TELAS, codigo);
}

export function textos_do_motor(codigo: Codigo): string {
  return texto_do_catalogo(MOTOR, codigo);
}

let atual: Codigo = "pt-BR";
const pacotes = new Map<Codigo, FluentBundle>();

export function idioma_atual(): Codigo {
  return atual;
}

export function normalizar_idioma(tag: string): Codigo {
  const partes = tag.trim().replace("_", "-").toLowerCase().split("-");
  const lingua = partes[0] ?? "";
  const regiao = partes[1] ?? "";
  if (lingua === "pt") return PT_PT.has(regiao) ? "pt-PT" : "pt-BR";
  if (DIRETOS.has(lingua)) return lingua as Codigo;
  return lingua === "" ? "pt-BR" : "en";
}

export function idioma_inicial(): Codigo {
  const guardado = ler(CHAVE);
  if (guardado) return normalizar_idioma(guardado);
  return normalizar_idioma(typeof navigator === "undefined" ? "" : (navigator.language ?? ""));
}

export function aplicar_idioma(codigo: Codigo, guardar_escolha: boolean): void {
  atual = codigo;
  const raiz = document.documentElement;
  raiz.lang = codigo;
  raiz.dir = codigo === "ar" ? "rtl" : "ltr";
  if (guardar_escolha) guardar(CHAVE, codigo);
}

// Built on first use and kept for the page's life: the screens' file first, then the engine's.
// An id met twice keeps its first definition; the refusals go to the console.
export function pacote(codigo: Codigo): FluentBundle {
  let p = pacotes.get(codigo);
  if (p) return p;
  p = new FluentBundle(LOCALES[codigo], { useIsolating: false });
  const recusas: Error[] = [];
  for (const texto of [textos_das_telas(codigo), textos_do_motor(codigo)]) {
    recusas.push(...p.addResource(new FluentResource(texto)));
  }
  if (recusas.length) console.warn(`locales/${codigo}`, recusas.map((e) => e.message));
  pacotes.set(codigo, p);
  return p;
}

export type Argumentos = Record<string, FluentVariable>;

export function traduzir(id: string, argumentos?: Argumentos): string {
  return traduzir_em(atual, id, argumentos);
}

// The message in that language, else in "pt-BR", else the id itself.
export function traduzir_em(codigo: Codigo, id: string, argumentos?: Argumentos): string {
  for (const c of codigo === "pt-BR" ? (["pt-BR"] as const) : ([codigo, "pt-BR"] as const)) {
    const p = pacote(c);
    const mensagem = p.getMessage(id);
    if (mensagem?.value) return p.formatPattern(mensagem.value, argumentos ?? null, []);
  }
  return id;
}

const formatos = new Map<string, Intl.NumberFormat>();

function formato(chave: string, criar: () => Intl.NumberFormat): Intl.NumberFormat {
  let f = formatos.get(chave);
  if (!f) {
    f = criar();
    formatos.set(chave, f);
  }
  return f;
}

// At most three decimals; `decimais` asks for at least that many (a placeholder's "0,00").
export function numero(x: number, decimais = 0): string {
  const locale = LOCALES[atual];
  return formato(`${locale} ${decimais}`, () =>
    new Intl.NumberFormat(locale, { minimumFractionDigits: decimais, maximumFractionDigits: Math.max(3, decimais) }),
  ).format(x);
}

export function dinheiro(x: number, moeda: string): string {
  const locale = LOCALES[atual];
  let f: Intl.NumberFormat;
  try {
    f = formato(`${locale} ${moeda}`, () => new Intl.NumberFormat(locale, { style: "currency", currency: moeda }));
  } catch {
    return `${numero(x)} ${moeda}`;
  }
  if (atual !== "ar") return f.format(x);
  // Right to left, a Latin symbol such as "R$" or "US$" would be drawn reversed ("$R").
  return f
    .formatToParts(x)
    .map((p) => (p.type === "currency" ? isolado(p.value) : p.value))
    .join("");
}

// Right to left, a Latin run placed in a message (a currency symbol, a size with its unit, a
// model's name) is isolated so that it keeps its own order: "95 MB", never "MB 95".
export function isolado(texto: string): string {
  return atual === "ar" ? `\u2068${texto}\u2069` : texto;
}
