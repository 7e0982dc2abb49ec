// A stand-in of the program's page global for the screens' tests: every command goes to the
// test's responder (what it throws is the rejection, a promise it returns is awaited), every call
// is recorded, and events reach the page's listeners through `emitir`. The screens are loaded
// anew once it is installed, so that the bridge sees the program.

import { vi } from "vitest";

import type { EventoDoShell } from "../../src/shell";

export type Responder = (cmd: string, args: Record<string, unknown>) => unknown;

export interface ShellFalso {
  chamadas: [string, Record<string, unknown>][];
  comandos: () => string[];
  // The arguments of every call of that command, in order.
  enviados: (cmd: string) => Record<string, unknown>[];
  emitir: (evento: string, payload: unknown) => void;
  // A new test: no calls recorded, no listeners, and this responder.
  preparar: (responder: Responder) => void;
}

export function instalar_shell(): ShellFalso {
  const chamadas: [string, Record<string, unknown>][] = [];
  const ouvintes = new Map<number, (e: EventoDoShell) => void>();
  let responder: Responder = () => null;
  let proximo = 1;
  window.__ORBISLE_BRIDGE__ = {
    invoke: async (cmd, args) => {
      const a = (args ?? {}) as Record<string, unknown>;
      chamadas.push([cmd, a]);
      if (cmd === "plugin:event|listen") return 99;
      if (cmd === "plugin:event|unlisten") return null;
      return await responder(cmd, a);
    },
    addCallback: (fn) => {
      ouvintes.set(proximo, fn);
      return proximo++;
    },
    removeCallback: (id) => ouvintes.delete(id),
  };
  return {
    chamadas,
    comandos: () => chamadas.map(([c]) => c).filter((c) => !c.startsWith("plugin:event")),
    enviados: (cmd) => chamadas.filter(([c]) => c === cmd).map(([, a]) => a),
    emitir: (evento, payload) => {
      for (const fn of ouvintes.values()) fn({ event: evento, id: 99, payload });
    },
    preparar: (r) => {
      chamadas.length = 0;
      ouvintes.clear();
      responder = r;
    },
  };
}

export function remover_shell(): void {
  delete window.__ORBISLE_BRIDGE__;
}

// The page's modules as the program loads them, in pt-BR.
export async function carregar_telas() {
  vi.resetModules();
  const idioma = await import("../../src/idioma");
  idioma.aplicar_idioma("pt-BR", false);
  return {
    idioma,
    ...(await import("../../src/editor_peca")),
    ...(await import("../../src/dialogo_modelo")),
    ...(await import("../../src/dialogo_repetidas")),
    ...(await import("../../src/dialogo_relatorio")),
    ...(await import("../../src/dialogo_removidos")),
  };
}

// A promise settled from outside, to answer a command in the order a test chooses.
export function adiado<T>() {
  let resolver!: (v: T) => void;
  let rejeitar!: (e: unknown) => void;
  const promessa = new Promise<T>((ok, erro) => {
    resolver = ok;
    rejeitar = erro;
  });
  return { promessa, resolver, rejeitar };
}

// A path, a file's name or an engine's text as the screens place it inside their messages.
export const iso = (texto: string) => `\u2068${texto}\u2069`;
