// Amounts typed in the page (the amount paid, a price reference's value): read by the rules of the
// page's own language, never by the web view's locale (which follows the system), and shown back
// in the page's number format. Text that is not an amount is told apart from an empty field, so
// that it is refused where it was typed instead of standing for "no value".

import { idioma_atual, LOCALES, traduzir, type Codigo } from "./idioma";

export type Leitura = { tipo: "vazia" } | { tipo: "valor"; valor: number } | { tipo: "ilegivel" };

interface Marcas {
  decimal: string;
  grupo: string;
}

const marcas_por_idioma = new Map<Codigo, Marcas>();

// Spaces of every width (the group mark of French and European Portuguese) are one ordinary space
// once typed text and written numbers are compared; full-width digits and marks are plain ones.
const simples = (texto: string) => texto.normalize("NFKC").replace(/\s/g, " ");

// The marks the language's own number format writes, so that what is shown reads back.
function marcas(codigo: Codigo): Marcas {
  let m = marcas_por_idioma.get(codigo);
  if (!m) {
    const partes = new Intl.NumberFormat(LOCALES[codigo]).formatToParts(12345.6);
    m = {
      decimal: simples(partes.find((p) => p.type === "decimal")?.value ?? "."),
      grupo: simples(partes.find((p) => p.type === "group")?.value ?? ","),
    };
    marcas_por_idioma.set(codigo, m);
  }
  return m;
}

const escapar = (c: string) => c.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

// Digits with one decimal mark and, before it, either plain digits or groups of three after one to
// three digits, every group set off by the same one of `grupos`. Answers the digits as JavaScript
// reads them ("1234.5"), or nothing.
function digitos(texto: string, decimal: string, grupos: string[]): string | null {
  const g = grupos.map(escapar).join("");
  const forma = new RegExp(`^(\\d+|\\d{1,3}(?:([${g}])\\d{3})(?:\\2\\d{3})*)?(?:${escapar(decimal)}(\\d*))?$`);
  const achado = forma.exec(texto);
  if (!achado) return null;
  const inteira = (achado[1] ?? "").replace(/\D/g, "");
  const fracao = achado[3] ?? "";
  if (inteira === "" && fracao === "") return null;
  return `${inteira || "0"}.${fracao || "0"}`;
}

const DIGITOS_ARABES = /[\u0660-\u0669\u06f0-\u06f9]/g;
// Direction marks a copied or formatted number may carry (the Arabic minus sign has one).
const MARCAS_DE_DIRECAO = /[\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/g;

// The language's decimal mark and its group mark (or a space) first; then, where the language's
// decimal mark is another, "." as the decimal mark with spaces between groups. So in "pt-BR"
// "1.234" is 1234 and "12.50" is 12.5, and in "en" "12,50" is no amount.
export function ler_quantia(texto: string, codigo: Codigo = idioma_atual()): Leitura {
  const { decimal, grupo } = marcas(codigo);
  let t = simples(texto)
    .replace(MARCAS_DE_DIRECAO, "")
    .replace(DIGITOS_ARABES, (d) => String((d.codePointAt(0) ?? 0) % 16))
    .replace(/\u066b/g, decimal)
    .replace(/\u066c/g, grupo)
    .trim();
  if (t === "") return { tipo: "vazia" };
  const negativa = t.startsWith("-") || t.startsWith("\u2212");
  if (negativa) t = t.slice(1);
  const lido =
    digitos(t, decimal, [...new Set([grupo, " "])]) ?? (decimal === "." ? null : digitos(t, ".", [" "]));
  const valor = lido === null ? NaN : Number(lido);
  if (!Number.isFinite(valor)) return { tipo: "ilegivel" };
  return { tipo: "valor", valor: negativa ? -valor : valor };
}

const formatos = new Map<Codigo, Intl.NumberFormat>();

// An amount in the page's number format, with at least two decimals and every decimal it has.
export function mostrar_quantia(valor: number, codigo: Codigo = idioma_atual()): string {
  let f = formatos.get(codigo);
  if (!f) {
    f = new Intl.NumberFormat(LOCALES[codigo], { minimumFractionDigits: 2, maximumFractionDigits: 20 });
    formatos.set(codigo, f);
  }
  return f.format(valor);
}

export type CampoDeQuantia = "compra" | "referencias";

// Why a reading cannot go into the record, or nothing when it can: text that is not an amount,
// and the amounts the engine refuses (a negative amount paid, a reference value not above zero),
// in the engine's own words. An empty field is no purchase, or a reference still to be valued.
export function motivo_da_recusa(campo: CampoDeQuantia, leitura: Leitura): string | null {
  if (leitura.tipo === "vazia") return null;
  if (leitura.tipo === "ilegivel") return traduzir("ed-quantia-invalida", { exemplo: mostrar_quantia(12.5) });
  if (campo === "compra") return leitura.valor < 0 ? traduzir("inv-pago-negativo") : null;
  return leitura.valor > 0 ? null : traduzir("inv-referencia-valor");
}

// The value an accepted reading gives the record: empty is nothing.
export function valor_lido(leitura: Leitura): number | null {
  return leitura.tipo === "valor" ? leitura.valor : null;
}
