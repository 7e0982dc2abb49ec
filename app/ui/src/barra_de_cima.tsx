// The title bar of the frameless window: lockup, safety chip, collection button, language and
// theme, and the window buttons. The bar, the lockup and the actions group are drag regions:
// only a press on the element itself (an empty stretch) moves or maximises the window.

import { useEffect, useState } from "preact/hooks";

import { Icone } from "./icone";
import { IDIOMAS, traduzir, type Codigo } from "./idioma";
import logo from "./logo.png";
import * as ponte from "./ponte";
import type { AcaoDaJanela } from "./tipos";

export interface PropsDaBarra {
  nome_da_colecao?: string;
  idioma: Codigo;
  escuro: boolean;
  ao_mudar_idioma: (codigo: Codigo) => void;
  ao_mudar_tema: () => void;
  ao_trocar_colecao: () => void;
}

const janela = (acao: AcaoDaJanela) => () => {
  ponte.controlar_janela(acao).catch(() => undefined);
};

// The language select sizes itself by measuring every name in its own font, and a name in
// another script sends WebKit looking through the system's fonts for one that draws it (some
// 10-15 ms, before the first frame when the names are there from the start). Such a name is never
// the widest, so the first frame holds only the names in Latin letters and the current one, and
// the others follow once it is painted (the effect itself may run before that frame): the select
// looks the same in both.
const EM_LETRAS_LATINAS = /^[\p{Script=Latin}\p{P}\p{Zs}]*$/u;

function idiomas_da_lista(completa: boolean, atual: Codigo) {
  return completa ? IDIOMAS : IDIOMAS.filter((i) => i.codigo === atual || EM_LETRAS_LATINAS.test(i.nome));
}

export function BarraDeCima(props: PropsDaBarra) {
  const seguranca = traduzir("tb-seguranca");
  const [completa, set_completa] = useState(false);
  useEffect(() => {
    let espera = 0;
    const quadro = requestAnimationFrame(() => {
      espera = window.setTimeout(() => set_completa(true), 0);
    });
    return () => {
      cancelAnimationFrame(quadro);
      clearTimeout(espera);
    };
  }, []);
  return (
    <header class="titlebar" data-orbisle-drag="true">
      <div class="lockup" data-orbisle-drag="true">
        <img class="logo" src={logo} alt="" />
        <span class="wordmark">
          Orb<b>isle</b>
        </span>
      </div>
      <span class="tb-sep" />
      <span class="src-chip on" title={seguranca}>
        <Icone icone="shield-check" s={13} />
        <span>{seguranca}</span>
      </span>
      <div class="tb-actions" data-orbisle-drag="true">
        {props.nome_da_colecao !== undefined && (
          <button type="button" class="tb-btn" title={traduzir("tb-trocar-colecao")} onClick={props.ao_trocar_colecao}>
            <Icone icone="folder-open" s={14} />
            <bdi class="tb-nome">{props.nome_da_colecao}</bdi>
          </button>
        )}
        <label class="tb-lang" title={traduzir("tb-idioma")}>
          <Icone icone="languages" s={15} />
          <select
            aria-label={traduzir("tb-idioma")}
            value={props.idioma}
            onChange={(e) => props.ao_mudar_idioma(e.currentTarget.value as Codigo)}
          >
            {idiomas_da_lista(completa, props.idioma).map((i) => (
              <option key={i.codigo} value={i.codigo} lang={i.codigo}>
                {i.nome}
              </option>
            ))}
          </select>
        </label>
        <button
          type="button"
          class="tb-btn"
          title={traduzir("tb-tema")}
          aria-label={traduzir("tb-tema")}
          onClick={props.ao_mudar_tema}
        >
          <Icone icone={props.escuro ? "sun" : "moon"} s={15} />
        </button>
      </div>
      <div class="winctl">
        <button type="button" aria-label={traduzir("win-minimizar")} onClick={janela("minimizar")}>
          <svg width="10" height="10" viewBox="0 0 10 10" aria-hidden="true">
            <path d="M0 5.5h10" />
          </svg>
        </button>
        <button type="button" aria-label={traduzir("win-maximizar")} onClick={janela("maximizar")}>
          <svg width="10" height="10" viewBox="0 0 10 10" aria-hidden="true">
            <rect x="0.5" y="0.5" width="9" height="9" />
          </svg>
        </button>
        <button type="button" class="close" aria-label={traduzir("win-fechar")} onClick={janela("fechar")}>
          <svg width="10" height="10" viewBox="0 0 10 10" aria-hidden="true">
            <path d="M0 0l10 10M10 0L0 10" />
          </svg>
        </button>
      </div>
    </header>
  );
}
