import type { ComponentChildren } from "preact";

export interface PropsDoCampo {
  rotulo: string;
  class?: string;
  // Lengths with their unit ("12px"): a bare number is no length.
  style?: Record<string, string>;
  children: ComponentChildren;
}

// A form field: its caption above its input (a text, number or date field, a select, a text area).
export function Campo(props: PropsDoCampo) {
  return (
    <label class={props.class ? `campo ${props.class}` : "campo"} style={props.style}>
      <span class="campo-rotulo">{props.rotulo}</span>
      {props.children}
    </label>
  );
}
