// The duplicates dialog: pairs of pieces whose photos are very alike, most alike first, once the
// model is there. A piece opens its editor in place of the dialog.

import { useEffect, useState } from "preact/hooks";

import { CaixaErro } from "./caixa_erro";
import { normalizar_erro } from "./erros";
import { Girando } from "./icone";
import { traduzir } from "./idioma";
import { ImagemPeca } from "./imagem_peca";
import { MolduraDialogo } from "./moldura_dialogo";
import * as ponte from "./ponte";
import { porcentagem } from "./textos";
import type { Erro, Item, ParRepetido, VisaoColecao } from "./tipos";

export interface PropsDoDialogoRepetidas {
  visao: VisaoColecao;
  fechar: () => void;
  abrir_item: (item: Item) => void;
  // The model is missing: the frame opens the model dialog, then this dialog again.
  sem_modelo: () => void;
}

export function DialogoRepetidas(props: PropsDoDialogoRepetidas) {
  const [pares, set_pares] = useState<ParRepetido[] | null>(null);
  const [erro, set_erro] = useState<Erro | null>(null);

  useEffect(() => {
    let aberto = true;
    const falhou = (e: unknown) => {
      if (aberto) set_erro(normalizar_erro(e));
    };
    ponte.situacao_modelo().then((s) => {
      if (!aberto) return;
      if (!s.instalado) {
        props.sem_modelo();
        return;
      }
      ponte.repetidas().then((p) => {
        if (aberto) set_pares(p);
      }, falhou);
    }, falhou);
    return () => {
      aberto = false;
    };
  }, []);

  // A pair whose piece left the collection meanwhile is not listed.
  const por_id = new Map(props.visao.itens.map((i) => [i.id, i]));
  const linhas = (pares ?? []).flatMap((p) => {
    const a = por_id.get(p.a);
    const b = por_id.get(p.b);
    return a && b ? [{ a, b, semelhanca: p.semelhanca }] : [];
  });
  const peca = (item: Item) => (
    <button type="button" class="rec-p" onClick={() => props.abrir_item(item)}>
      <ImagemPeca arquivo={item.fotos[0]?.miniatura} alt={item.titulo} />
      <bdi class="rec-p-t">{item.titulo}</bdi>
    </button>
  );

  return (
    <MolduraDialogo titulo={traduzir("rep-titulo")} sub={traduzir("rep-sub")} on_close={props.fechar}>
      {pares === null && erro === null && (
        <p class="muted rep-espera">
          <Girando /> {traduzir("rep-comparando")}
        </p>
      )}
      {pares?.length === 0 && <p>{traduzir("rep-nenhuma")}</p>}
      {linhas.map(({ a, b, semelhanca }) => (
        <div class="par" key={`${a.id} ${b.id}`}>
          {peca(a)}
          <span class="chip warn num">{porcentagem(semelhanca)}</span>
          {peca(b)}
        </div>
      ))}
      {erro && <CaixaErro erro={erro} />}
    </MolduraDialogo>
  );
}
