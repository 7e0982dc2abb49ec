// The page's script: the language is chosen and applied before the first drawing, then the frame
// is drawn once into #root.

import { render } from "preact";

import "./estilo.css";
import { aplicar_idioma, idioma_inicial } from "./idioma";
import { JanelaPrincipal } from "./janela_principal";

aplicar_idioma(idioma_inicial(), false);
render(<JanelaPrincipal />, document.getElementById("root") as HTMLElement);
