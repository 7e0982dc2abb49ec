// The title bar of the frameless window: lockup, safety chip, collection button, language and
// theme, and the window buttons. The bar, the lockup and the actions group are drag regions:
// only a press on the element itself (an empty stretch) moves or maximises the window.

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

export function BarraDeCima(props: PropsDaBarra) {
  const seguranca = traduzir("tb-seguranca");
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
            {IDIOMAS.map((i) => (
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
