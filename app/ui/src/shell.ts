// What the desktop shell offers the page: `window.__ORBISLE_BRIDGE__`, present only inside the
// program, and the shell's own commands for dialogs, events and window control.

export interface EventoDoShell {
  event: string;
  id: number;
  payload: unknown;
}

export interface ShellDaPagina {
  invoke(cmd: string, args?: unknown): Promise<unknown>;
  addCallback(fn: (e: EventoDoShell) => void, once?: boolean): number;
  removeCallback(id: number): void;
}

declare global {
  interface Window {
    __ORBISLE_BRIDGE__?: ShellDaPagina;
  }
}

export function shell_da_pagina(): ShellDaPagina | undefined {
  return typeof window === "undefined" ? undefined : window.__ORBISLE_BRIDGE__;
}

function shell(): ShellDaPagina {
  const s = shell_da_pagina();
  if (!s) throw new Error("the page runs outside the program");
  return s;
}

// A command without arguments is sent an empty object.
export function invocar<T>(comando: string, args: Record<string, unknown> = {}): Promise<T> {
  return shell().invoke(comando, args) as Promise<T>;
}

export interface Filtro {
  name: string;
  extensions: string[];
}

export interface OpcoesAbrir {
  title: string;
  directory: boolean;
  multiple: boolean;
  filters?: Filtro[];
}

export interface OpcoesSalvar {
  title: string;
  defaultPath: string;
  filters: Filtro[];
}

// Answers a path, a list of paths, or null when the user cancels.
export function dialogo_abrir(options: OpcoesAbrir): Promise<string | string[] | null> {
  return invocar("plugin:dialog|open", { options });
}

export function dialogo_salvar(options: OpcoesSalvar): Promise<string | null> {
  return invocar("plugin:dialog|save", { options });
}

// Subscribes `fn` to an event from any window; the answer ends the subscription.
export async function ouvir(evento: string, fn: (payload: unknown) => void): Promise<() => Promise<void>> {
  const s = shell();
  const handler = s.addCallback((e) => fn(e.payload));
  let eventId: number;
  try {
    eventId = (await s.invoke("plugin:event|listen", { event: evento, target: { kind: "Any" }, handler })) as number;
  } catch (e) {
    s.removeCallback(handler);
    throw e;
  }
  return async () => {
    s.removeCallback(handler);
    await s.invoke("plugin:event|unlisten", { event: evento, eventId });
  };
}

export function comando_da_janela(comando: "minimize" | "toggle_maximize" | "close"): Promise<void> {
  return invocar(`plugin:window|${comando}`, { label: "main" });
}
