// The bridge inside the program: what reaches the shell for each operation. The shell itself is
// the program's (exercised end to end under a real window); here a recording stand-in of its page
// global answers.

import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import type { EventoDoShell, ShellDaPagina } from "../../src/shell";

type Resposta = (cmd: string, args: unknown) => unknown;

let chamadas: [string, unknown][];
let callbacks: Map<number, (e: EventoDoShell) => void>;
let ponte: typeof import("../../src/ponte");

async function carregar(responder: Resposta = () => null) {
  chamadas = [];
  callbacks = new Map();
  let proximo = 1;
  const shell: ShellDaPagina = {
    invoke: async (cmd, args) => {
      chamadas.push([cmd, args]);
      const r = responder(cmd, args);
      if (r instanceof Error) throw r.message;
      return r;
    },
    addCallback: (fn) => {
      callbacks.set(proximo, fn);
      return proximo++;
    },
    removeCallback: (id) => callbacks.delete(id),
  };
  window.__ORBISLE_BRIDGE__ = shell;
  vi.resetModules();
  ponte = await import("../../src/ponte");
}

beforeEach(() => carregar());
afterEach(() => {
  delete window.__ORBISLE_BRIDGE__;
});

describe("inside the program", () => {
  it("knows it runs inside the program", () => expect(ponte.no_app).toBe(true));

  it("sends every command its named arguments, and an empty object when it has none", async () => {
    await ponte.sobre();
    await ponte.removidos();
    await ponte.criar_colecao(" /p ", "Nome", "brl");
    await ponte.importar_foto("id1", "/f.jpg", "verso", true);
    await ponte.gerar_relatorio("/r.html", "T", "");
    await ponte.definir_idioma("ar");
    await ponte.abrir_link("ftp://x");
    expect(chamadas).toEqual([
      ["sobre", {}],
      ["removidos", {}],
      ["criar_colecao", { pasta: " /p ", nome: "Nome", moeda: "brl" }],
      ["importar_foto", { id: "id1", caminho: "/f.jpg", lado: "verso", recortar: true }],
      ["gerar_relatorio", { destino: "/r.html", titulo: "T", responsavel: "" }],
      ["definir_idioma", { codigo: "ar" }],
      ["abrir_link", { url: "ftp://x" }],
    ]);
  });

  it("passes a rejection on unchanged", async () => {
    await carregar(() => new Error("invalid args `id` for command `remover_item`: x"));
    await expect(ponte.remover_item("5")).rejects.toBe("invalid args `id` for command `remover_item`: x");
  });

  it("asks for a photo once, and again after a failure", async () => {
    let falhar = true;
    await carregar((cmd) => {
      if (cmd !== "foto") return null;
      if (falhar) {
        falhar = false;
        return new Error("sem foto");
      }
      return "data:image/jpeg;base64,AA==";
    });
    await expect(ponte.foto("fotos/a.jpg")).rejects.toBe("sem foto");
    expect(await ponte.foto("fotos/a.jpg")).toBe("data:image/jpeg;base64,AA==");
    expect(await ponte.foto("fotos/a.jpg")).toBe("data:image/jpeg;base64,AA==");
    expect(chamadas.filter(([c]) => c === "foto")).toHaveLength(2);
  });

  it("follows the download's progress and ends the subscription even when it fails", async () => {
    const progresso: [number, number][] = [];
    await carregar((cmd) => {
      if (cmd === "plugin:event|listen") return 7;
      if (cmd === "baixar_modelo") {
        for (const fn of callbacks.values()) fn({ event: "modelo-progresso", id: 7, payload: { feitos: 10, total: 20 } });
        return new Error("sem rede");
      }
      return null;
    });
    await expect(ponte.baixar_modelo((f, t) => progresso.push([f, t]))).rejects.toBe("sem rede");
    expect(progresso).toEqual([[10, 20]]);
    expect(chamadas.map(([c, a]) => [c, a])).toEqual([
      ["plugin:event|listen", { event: "modelo-progresso", target: { kind: "Any" }, handler: 1 }],
      ["baixar_modelo", {}],
      ["plugin:event|unlisten", { event: "modelo-progresso", eventId: 7 }],
    ]);
    expect(callbacks.size).toBe(0);
  });

  it("opens the pickers with their options and reads their answers", async () => {
    const respostas: Record<string, unknown> = {};
    await carregar((cmd) => respostas[cmd] ?? null);
    expect(await ponte.escolher_fotos()).toEqual([]);
    respostas["plugin:dialog|open"] = "/a.jpg";
    expect(await ponte.escolher_fotos()).toEqual(["/a.jpg"]);
    respostas["plugin:dialog|open"] = ["/a.jpg", "/b.png"];
    expect(await ponte.escolher_fotos()).toEqual(["/a.jpg", "/b.png"]);
    expect(await ponte.escolher_pasta("Onde")).toBeUndefined();
    respostas["plugin:dialog|open"] = "/pasta";
    expect(await ponte.escolher_pasta("Onde")).toBe("/pasta");
    respostas["plugin:dialog|save"] = "/m.csv";
    expect(await ponte.escolher_destino("Salvar", "M.csv", "Planilha CSV", "csv")).toBe("/m.csv");
    expect(chamadas[0]).toEqual([
      "plugin:dialog|open",
      {
        options: {
          title: "Fotos da peça",
          directory: false,
          multiple: true,
          filters: [{ name: "Fotos", extensions: ["jpg", "jpeg", "png", "webp"] }],
        },
      },
    ]);
    expect(chamadas.at(-2)).toEqual(["plugin:dialog|open", { options: { title: "Onde", directory: true, multiple: false } }]);
    expect(chamadas.at(-1)).toEqual([
      "plugin:dialog|save",
      { options: { title: "Salvar", defaultPath: "M.csv", filters: [{ name: "Planilha CSV", extensions: ["csv"] }] } },
    ]);
  });

  it("ends the action as cancelled when a picker fails to open", async () => {
    await carregar(() => new Error("dialog not allowed"));
    expect(await ponte.escolher_fotos()).toEqual([]);
    expect(await ponte.escolher_pasta("Onde")).toBeUndefined();
    expect(await ponte.escolher_arquivo("Modelo", "ONNX", ["onnx"])).toBeUndefined();
    expect(await ponte.escolher_destino("Salvar", "M.csv", "Planilha CSV", "csv")).toBeUndefined();
  });

  it("controls its own window", async () => {
    for (const acao of ["minimizar", "maximizar", "fechar"] as const) await ponte.controlar_janela(acao);
    expect(chamadas).toEqual([
      ["plugin:window|minimize", { label: "main" }],
      ["plugin:window|toggle_maximize", { label: "main" }],
      ["plugin:window|close", { label: "main" }],
    ]);
  });
});
