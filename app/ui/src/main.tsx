// The page's script: the language and the theme are applied before the first drawing, then the
// frame is drawn once into #root.

import { render } from "preact";

import "./estilo.css";
import { aplicar_idioma, idioma_inicial } from "./idioma";
import { JanelaPrincipal } from "./janela_principal";
import { aplicar_tema, escuro_em_vigor, sistema_escuro, tema_salvo } from "./tema";

aplicar_idioma(idioma_inicial(), false);
// The theme's class is on the root from the first frame, so a dark choice never flashes light.
aplicar_tema(escuro_em_vigor(tema_salvo(), sistema_escuro()), null);
render(<JanelaPrincipal />, document.getElementById("root") as HTMLElement);
