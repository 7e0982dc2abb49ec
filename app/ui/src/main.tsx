// The page's script: the language and the theme are applied before the first drawing, then the
// frame is drawn once into #root, as soon as the faces it is drawn with are loaded.

import { render } from "preact";

import "./estilo.css";
import { aplicar_idioma, idioma_inicial, numero } from "./idioma";
import { JanelaPrincipal } from "./janela_principal";
import { aplicar_tema, escuro_em_vigor, sistema_escuro, tema_salvo } from "./tema";

// A face of the sheet is fetched only when a layout first needs it; until it arrives every text
// is laid out with the system's fonts, each family of the stack looked up in turn for every size
// and weight, and laid out again once it comes. That costs the web view far more than fetching
// the faces first. These are the text's stack (it follows the document's language) in the
// weights the start screen uses, and the wordmark's two.
function faces_da_primeira_tela(): string[] {
  const texto = getComputedStyle(document.body).fontFamily;
  return [...[400, 500, 600].map((peso) => `${peso} 14px ${texto}`), "300 14px Montserrat", "500 14px Montserrat"];
}

// A face that fails or never answers does not keep the frame from being drawn.
const ESPERA_MAXIMA_DAS_FACES = 1000;

function faces_carregadas(): Promise<unknown> {
  if (typeof document.fonts?.load !== "function") return Promise.resolve();
  return Promise.race([
    Promise.allSettled(faces_da_primeira_tela().map((face) => document.fonts.load(face))),
    new Promise((pronto) => setTimeout(pronto, ESPERA_MAXIMA_DAS_FACES)),
  ]);
}

aplicar_idioma(idioma_inicial(), false);
// The theme's class is on the root from the first frame, so a dark choice never flashes light.
aplicar_tema(escuro_em_vigor(tema_salvo(), sistema_escuro()), null);
void faces_carregadas().then(() => {
  render(<JanelaPrincipal />, document.getElementById("root") as HTMLElement);
  // The page's first number format loads the locale's data (tens of milliseconds): made once the
  // start screen is painted, instead of when the first collection's summary is drawn.
  requestAnimationFrame(() => setTimeout(() => numero(0), 0));
});
