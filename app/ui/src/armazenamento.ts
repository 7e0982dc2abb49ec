// The page's browser storage ("idioma", "tema"). Storage may be refused: reading then counts as
// nothing stored and a write is dropped, and the page goes on with the values it holds.

export function ler(chave: string): string | null {
  try {
    return localStorage.getItem(chave);
  } catch {
    return null;
  }
}

export function guardar(chave: string, valor: string): void {
  try {
    localStorage.setItem(chave, valor);
  } catch {
    // refused: nothing to do
  }
}
