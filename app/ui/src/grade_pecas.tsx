// The grid of piece cards, built only where the screen's scroller shows it (and a margin).

import { useLayoutEffect, useRef, useState } from "preact/hooks";

import { CartaoNaGrade } from "./cartao_peca";
import { altura_estimada, colunas_da_grade, trecho_a_construir, trecho_visivel, VAO, type Trecho } from "./grade";
import type { Item } from "./tipos";

interface Layout {
  colunas: number;
  passo: number;
  trecho: Trecho;
}

const mesmo_layout = (a: Layout, b: Layout) =>
  a.colunas === b.colunas && a.passo === b.passo && a.trecho.primeira === b.trecho.primeira && a.trecho.fim === b.trecho.fim;

// Cards are keyed by id; a second piece with the same id (a hand-edited file) still gets its own.
function chaves(itens: Item[]): string[] {
  const vistas = new Map<string, number>();
  return itens.map((item) => {
    const n = vistas.get(item.id) ?? 0;
    vistas.set(item.id, n + 1);
    return n === 0 ? item.id : `${item.id}\u0000${n}`;
  });
}

// The rows to build of a grid `largura` wide with `total` cards `cartao` high (estimated when not
// known), seen from `topo` for `altura`. The rows of `antes` are kept while they still cover the
// band, unless the columns or the step changed.
function layout_de(
  largura: number,
  cartao: number | undefined,
  total: number,
  topo: number,
  altura: number,
  antes: Layout | null,
): Layout {
  const colunas = colunas_da_grade(largura);
  const passo = (cartao || altura_estimada(largura, colunas)) + VAO;
  const linhas = Math.ceil(total / colunas);
  const visivel = trecho_visivel(linhas, passo, topo, topo + altura);
  const mesmo_passo = antes !== null && antes.colunas === colunas && antes.passo === passo;
  return { colunas, passo, trecho: trecho_a_construir(mesmo_passo ? antes.trecho : null, visivel, linhas) };
}

const layout_estimado = (total: number) => layout_de(window.innerWidth, undefined, total, 0, window.innerHeight, null);

export function GradePecas(props: { itens: Item[]; ao_abrir: (item: Item) => void }) {
  const { itens } = props;
  const grade = useRef<HTMLDivElement>(null);
  // The first drawing already builds the cards the window can show (guessed from its size); the
  // measures taken before it is painted correct the guess.
  const [layout, set_layout] = useState<Layout>(() => layout_estimado(itens.length));
  const ultimo = useRef<Layout | null>(null);

  // Reads the grid's width, a built card's height and the scroller's band, and keeps the rows
  // to build; nothing changes (and nothing is drawn again) while the built rows still cover it.
  const medir = () => {
    const el = grade.current;
    if (!el) return;
    const rolagem = el.closest(".scroll") ?? document.documentElement;
    // Not laid out yet (or in a document without layout): the window's size stands in.
    const largura = el.clientWidth || window.innerWidth;
    const cartao = el.querySelector<HTMLElement>(".peca")?.offsetHeight;
    const topo = el.getBoundingClientRect().top - rolagem.getBoundingClientRect().top;
    const altura = rolagem.clientHeight || window.innerHeight;
    const antes = ultimo.current;
    const novo = layout_de(largura, cartao, itens.length, -topo, altura, antes);
    if (antes === null || !mesmo_layout(antes, novo)) {
      ultimo.current = novo;
      set_layout(novo);
    }
  };
  const medir_agora = useRef(medir);
  medir_agora.current = medir;

  // Every drawing is measured before it is painted: a new list (a new view, a keystroke, a
  // filter), and the first built card, whose real height may differ from the one assumed.
  useLayoutEffect(medir);
  useLayoutEffect(() => {
    const el = grade.current;
    const rolagem = el?.closest(".scroll");
    if (!el || !rolagem) return;
    const ao_mudar = () => medir_agora.current();
    rolagem.addEventListener("scroll", ao_mudar, { passive: true });
    const observador = typeof ResizeObserver === "function" ? new ResizeObserver(ao_mudar) : undefined;
    observador?.observe(rolagem);
    observador?.observe(el);
    return () => {
      rolagem.removeEventListener("scroll", ao_mudar);
      observador?.disconnect();
    };
  }, []);

  const { colunas, passo } = layout;
  const linhas = Math.ceil(itens.length / colunas);
  const primeira = Math.min(layout.trecho.primeira, linhas);
  const fim = Math.min(layout.trecho.fim, linhas);
  const construidos = itens.slice(primeira * colunas, fim * colunas);
  const k = chaves(construidos);
  return (
    <div
      ref={grade}
      class="pecas"
      style={{
        gridTemplateColumns: `repeat(${colunas}, minmax(0, 1fr))`,
        paddingTop: `${primeira * passo}px`,
        paddingBottom: `${(linhas - fim) * passo}px`,
      }}
    >
      {construidos.map((item, i) => (
        <CartaoNaGrade key={k[i]} item={item} ao_abrir={props.ao_abrir} />
      ))}
    </div>
  );
}
