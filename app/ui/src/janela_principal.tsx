// The page's root: the title bar, the stage with the start or the collection screen, and the one
// open dialog above both. It keeps the language, the theme, the held collection view and the
// answer of `sobre`.

import { useEffect, useMemo, useState } from "preact/hooks";

import { BarraDeCima } from "./barra_de_cima";
import { DialogoModelo } from "./dialogo_modelo";
import { DialogoRelatorio } from "./dialogo_relatorio";
import { DialogoRemovidos } from "./dialogo_removidos";
import { DialogoRepetidas } from "./dialogo_repetidas";
import { EditorPeca } from "./editor_peca";
import { aplicar_idioma, idioma_atual, type Codigo } from "./idioma";
import { sobre_no_idioma } from "./inicio";
import { painel_visivel, type Painel } from "./painel";
import * as ponte from "./ponte";
import { TelaColecao } from "./tela_colecao";
import { TelaInicio } from "./tela_inicio";
import { aplicar_tema, escuro_em_vigor, sistema_escuro, tema_oposto, tema_salvo, type Tema } from "./tema";
import type { Item, Sobre, VisaoColecao } from "./tipos";

export function JanelaPrincipal() {
  const [tema, set_tema] = useState<Tema | null>(tema_salvo);
  const [sobre, set_sobre] = useState<Sobre | null>(null);
  const [visao, set_visao] = useState<VisaoColecao | null>(null);
  const [painel, set_painel] = useState<Painel | null>(null);
  const [idioma, set_idioma] = useState<Codigo>(idioma_atual);

  // The system's preference is read at each drawing; nothing listens for its later changes.
  const escuro = escuro_em_vigor(tema, sistema_escuro());
  useEffect(() => aplicar_tema(escuro, tema), [escuro, tema]);
  // `sobre` is asked once the engine speaks the page's language, at start and after each change,
  // so that the suggested folder carries that language's default name.
  useEffect(() => {
    let valida = true;
    ponte
      .definir_idioma(idioma)
      .catch(() => undefined)
      .then(() => ponte.sobre())
      .then(
        (novo) => {
          if (valida) set_sobre((antes) => sobre_no_idioma(antes, novo));
        },
        () => undefined,
      );
    return () => {
      valida = false;
    };
  }, [idioma]);

  // The screen on the stage is drawn again only when what it shows changes: opening or closing a
  // dialog leaves it as it is, which with a large collection is most of the cost of a save.
  const tela = useMemo(
    () =>
      visao ? (
        <TelaColecao visao={visao} ao_mudar_visao={set_visao} abrir_painel={set_painel} />
      ) : (
        <TelaInicio sobre={sobre} ao_abrir={set_visao} />
      ),
    [visao, sobre, idioma],
  );

  const mudar_idioma = (codigo: Codigo) => {
    aplicar_idioma(codigo, true);
    set_idioma(codigo);
  };
  const fechar = () => set_painel(null);
  const abrir_item = (item: Item) => set_painel({ tipo: "item", item });

  return (
    <div class="app">
      <BarraDeCima
        nome_da_colecao={visao?.nome}
        idioma={idioma}
        escuro={escuro}
        ao_mudar_idioma={mudar_idioma}
        ao_mudar_tema={() => set_tema(tema_oposto(escuro))}
        ao_trocar_colecao={() => set_visao(null)}
      />
      {/* A change of language rebuilds the screen from scratch. */}
      <main class="stage" key={idioma}>
        {tela}
      </main>
      {painel && painel_visivel(painel, visao !== null) && (
        <Dialogo painel={painel} visao={visao} set_visao={set_visao} abrir={set_painel} fechar={fechar} abrir_item={abrir_item} />
      )}
    </div>
  );
}

interface PropsDoDialogo {
  painel: Painel;
  visao: VisaoColecao | null;
  set_visao: (v: VisaoColecao) => void;
  abrir: (p: Painel) => void;
  fechar: () => void;
  abrir_item: (item: Item) => void;
}

function Dialogo({ painel, visao, set_visao, abrir, fechar, abrir_item }: PropsDoDialogo) {
  if (painel.tipo === "modelo") {
    return <DialogoModelo fechar={fechar} pronto={() => (painel.depois ? abrir(painel.depois) : fechar())} />;
  }
  if (!visao) return null;
  switch (painel.tipo) {
    case "item":
      return (
        <EditorPeca
          // A new editor for each item: changing the item discards the editor's state.
          key={painel.item.id || "novo"}
          inicial={painel.item}
          visao={visao}
          ao_mudar_visao={set_visao}
          fechar={fechar}
          abrir_modelo={(depois) => abrir({ tipo: "modelo", depois })}
          abrir_item={abrir_item}
        />
      );
    case "repetidas":
      return (
        <DialogoRepetidas
          visao={visao}
          fechar={fechar}
          abrir_item={abrir_item}
          sem_modelo={() => abrir({ tipo: "modelo", depois: { tipo: "repetidas" } })}
        />
      );
    case "relatorio":
      return <DialogoRelatorio visao={visao} fechar={fechar} />;
    case "removidos":
      return <DialogoRemovidos ao_mudar_visao={set_visao} fechar={fechar} />;
  }
}
