// The removed-items dialog: the pieces taken out of the collection, each of which can come back.

import { useEffect, useState } from "preact/hooks";

import { CaixaErro } from "./caixa_erro";
import { normalizar_erro } from "./erros";
import { Icone } from "./icone";
import { traduzir } from "./idioma";
import { ImagemPeca } from "./imagem_peca";
import { MolduraDialogo } from "./moldura_dialogo";
import * as ponte from "./ponte";
import { nome_do_tipo } from "./textos";
import type { Erro, Item, VisaoColecao } from "./tipos";

export interface PropsDoDialogoRemovidos {
  ao_mudar_visao: (visao: VisaoColecao) => void;
  fechar: () => void;
}

export function DialogoRemovidos(props: PropsDoDialogoRemovidos) {
  const [lista, set_lista] = useState<Item[] | null>(null);
  const [erro, set_erro] = useState<Erro | null>(null);

  useEffect(() => {
    let aberto = true;
    ponte.removidos().then(
      (l) => {
        if (aberto) set_lista(l);
      },
      (e) => {
        if (aberto) set_erro(normalizar_erro(e));
      },
    );
    return () => {
      aberto = false;
    };
  }, []);

  async function voltar(item: Item) {
    try {
      props.ao_mudar_visao(await ponte.restaurar_item(item.id));
      set_lista((l) => l && l.filter((x) => x !== item));
    } catch (e) {
      set_erro(normalizar_erro(e));
    }
  }

  return (
    <MolduraDialogo titulo={traduzir("rem-titulo")} sub={traduzir("rem-sub")} on_close={props.fechar}>
      {lista?.length === 0 && <p class="muted">{traduzir("rem-nenhum")}</p>}
      {lista?.map((item, i) => (
        <div class="par" key={`${i} ${item.id}`}>
          {/* Removed pieces keep their photos in the waste folder: no picture is asked for. */}
          <div class="rec-p estatico">
            <ImagemPeca alt="" />
            <span class="rec-p-t">
              <bdi>{item.titulo}</bdi>
              <span class="muted"> · {nome_do_tipo(item.tipo)}</span>
            </span>
          </div>
          <button type="button" class="btn btn-outline btn-sm" onClick={() => voltar(item)}>
            <Icone icone="rotate-ccw" s={13} />
            {traduzir("rem-voltar")}
          </button>
        </div>
      ))}
      {erro && <CaixaErro erro={erro} />}
    </MolduraDialogo>
  );
}
