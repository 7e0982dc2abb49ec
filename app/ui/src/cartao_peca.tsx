// One piece in the collection grid: its picture, title, line and chips (grade, quantity, range).

import { Component, Fragment } from "preact";
import { useEffect, useState } from "preact/hooks";

import { chip_da_quantidade, chip_do_grau, faixa_conhecida, linha_da_peca, pedir_faixa, texto_da_faixa } from "./cartao";
import { ImagemPeca } from "./imagem_peca";
import type { Faixa, Item } from "./tipos";

// A card that stays built this long asks for its picture and range: while a search is typed, the
// cards of the passing results come and go without loading the engine or the page with answers.
const ESPERA_PARA_PEDIR = 300;
// Pictures asked before by a card: the bridge answers them at once from its cache.
const miniaturas_pedidas = new Set<string>();

interface PropsDoCartao {
  item: Item;
  ao_abrir: (item: Item) => void;
}

export function CartaoPeca(props: PropsDoCartao) {
  const { item } = props;
  const miniatura = item.fotos[0]?.miniatura;
  const [faixa, set_faixa] = useState<Faixa | null>(() => faixa_conhecida(item) ?? null);
  const [pedir, set_pedir] = useState(
    () => (miniatura === undefined || miniaturas_pedidas.has(miniatura)) && faixa_conhecida(item) !== undefined,
  );
  useEffect(() => {
    if (pedir) return;
    const espera = setTimeout(() => set_pedir(true), ESPERA_PARA_PEDIR);
    return () => clearTimeout(espera);
  }, [pedir]);
  useEffect(() => {
    if (!pedir) return;
    if (miniatura !== undefined) miniaturas_pedidas.add(miniatura);
    let valida = true;
    // A new copy keeps the range shown until its own answer comes.
    pedir_faixa(item).then((f) => {
      if (valida) set_faixa(f);
    });
    return () => {
      valida = false;
    };
  }, [item, miniatura, pedir]);
  const grau = chip_do_grau(item);
  const quantidade = chip_da_quantidade(item);
  return (
    <button type="button" class="card peca" onClick={() => props.ao_abrir(item)}>
      <ImagemPeca arquivo={pedir ? miniatura : undefined} alt={item.titulo} />
      {/* The piece's own texts keep their order in a right-to-left page. */}
      <div class="peca-t">
        <bdi>{item.titulo}</bdi>
      </div>
      <div class="peca-s">
        {linha_da_peca(item).map((parte, i) => (
          <Fragment key={i}>
            {i > 0 && " · "}
            <bdi>{parte}</bdi>
          </Fragment>
        ))}
      </div>
      <div class="peca-r">
        {grau !== undefined && <span class="chip neutral">{grau}</span>}
        {quantidade !== undefined && <span class="chip neutral num">{quantidade}</span>}
        {faixa && (
          <span class="chip brand num">
            <bdi>{texto_da_faixa(faixa)}</bdi>
          </span>
        )}
      </div>
    </button>
  );
}

// A card of the grid is drawn again only for another record or another handler: the grid draws
// itself again for each measure, keystroke and scroll, and a card whose piece is the same has
// nothing new to show. A new view brings new records, so every card is drawn again (and asks for
// its range again).
export class CartaoNaGrade extends Component<PropsDoCartao> {
  override shouldComponentUpdate(proximas: PropsDoCartao): boolean {
    return proximas.item !== this.props.item || proximas.ao_abrir !== this.props.ao_abrir;
  }

  override render() {
    return <CartaoPeca item={this.props.item} ao_abrir={this.props.ao_abrir} />;
  }
}
