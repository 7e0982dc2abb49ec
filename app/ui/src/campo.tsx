import type { ComponentChildren } from "preact";

// A form field: its caption above its input (a text, number or date field, a select, a text area).
export function Campo(props: { rotulo: string; class?: string; style?: Record<string, string | number>; children: ComponentChildren }) {
  return (
    <label class={props.class ? `campo ${props.class}` : "campo"} style={props.style}>
      <span class="campo-rotulo">{props.rotulo}</span>
      {props.children}
    </label>
  );
}
