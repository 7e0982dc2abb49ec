// The piece grid builds only the rows on screen and a margin around them: with tens of thousands
// of pieces, building every card (and asking every thumbnail and range) would stall the page.
// The grid keeps its full height through padding above and below the rows it builds.

// Columns of at least 190px sharing the rest, 12px apart, as many as fit.
export const LARGURA_MINIMA = 190;
export const VAO = 12;
// Rows built beyond those on screen, on each side.
export const MARGEM = 2;

export function colunas_da_grade(largura: number): number {
  return Math.max(1, Math.floor((largura + VAO) / (LARGURA_MINIMA + VAO)));
}

// Before a card is measured: its square picture as wide as the card, and the text below it.
export function altura_estimada(largura: number, colunas: number): number {
  const cartao = (largura - VAO * (colunas - 1)) / colunas;
  return Math.round(cartao + 110);
}

// Rows [primeira, fim).
export interface Trecho {
  primeira: number;
  fim: number;
}

// The rows that meet the band [topo, base] of the grid, in pixels from the grid's top; `passo` is
// one row and the gap below it.
export function trecho_visivel(linhas: number, passo: number, topo: number, base: number): Trecho {
  const limitar = (x: number) => Math.min(linhas, Math.max(0, x));
  return { primeira: limitar(Math.floor(topo / passo)), fim: limitar(Math.ceil(base / passo)) };
}

// Keeps the rows already built while they still cover what is on screen with a row to spare;
// else builds the rows on screen with the margin around them.
export function trecho_a_construir(atual: Trecho | null, visivel: Trecho, linhas: number): Trecho {
  if (
    atual !== null &&
    atual.fim <= linhas &&
    atual.primeira <= Math.max(0, visivel.primeira - 1) &&
    atual.fim >= Math.min(linhas, visivel.fim + 1)
  ) {
    return atual;
  }
  return { primeira: Math.max(0, visivel.primeira - MARGEM), fim: Math.min(linhas, visivel.fim + MARGEM) };
}
