// Helpers for browser tests: Debian's chromium through playwright-core (never a browser
// download), a static file server on 127.0.0.1, a checklist that reports like a test runner, and
// the folder for screenshots and other artifacts.
//
// A test elsewhere in the repository imports this file by its relative path and is registered
// with orbisle_playwright(<name> <script.mjs> [args...]) in CMake:
//
//   import { abrir_navegador, servir_pasta, Verificacoes, pasta_de_artefatos } from "../../app/ui/tests/navegador.mjs";
//   const confere = new Verificacoes();
//   const navegador = await abrir_navegador();
//   ...
//   process.exit(confere.fim());

import { mkdirSync, readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize, sep } from "node:path";

import { chromium } from "playwright-core";

export const CHROMIUM = process.env.ORBISLE_CHROMIUM ?? "/usr/bin/chromium";

// Headless, with no background traffic (this machine reaches no outside address), and without
// the sandbox when running as root, where chromium refuses it.
export function abrir_navegador(opcoes = {}) {
  const args = [
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-dev-shm-usage",
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return chromium.launch({ executablePath: CHROMIUM, headless: true, args, ...opcoes });
}

export function pasta_de_artefatos() {
  const pasta = process.env.ORBISLE_ARTEFATOS ?? join(tmpdir(), "orbisle-artefatos");
  mkdirSync(pasta, { recursive: true });
  return pasta;
}

const TIPOS = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".woff2": "font/woff2",
  ".woff": "font/woff",
  ".json": "application/json",
};

// Serves `pasta` on 127.0.0.1 at a free port; `cabecalhos(caminho)` adds headers to an answer.
export async function servir_pasta(pasta, cabecalhos = () => ({})) {
  const raiz = normalize(pasta + sep);
  const servidor = createServer((pedido, resposta) => {
    const caminho = decodeURIComponent(new URL(pedido.url, "http://127.0.0.1").pathname);
    const arquivo = normalize(join(raiz, caminho.endsWith("/") ? caminho + "index.html" : caminho));
    if (!arquivo.startsWith(raiz)) {
      resposta.writeHead(403).end();
      return;
    }
    try {
      if (!statSync(arquivo).isFile()) throw new Error("not a file");
      const corpo = readFileSync(arquivo);
      resposta.writeHead(200, {
        "Content-Type": TIPOS[extname(arquivo)] ?? "application/octet-stream",
        ...cabecalhos(arquivo),
      });
      resposta.end(corpo);
    } catch {
      resposta.writeHead(404).end();
    }
  });
  await new Promise((ok) => servidor.listen(0, "127.0.0.1", ok));
  const { port } = servidor.address();
  return {
    endereco: `http://127.0.0.1:${port}`,
    fechar: () => new Promise((ok) => servidor.close(ok)),
  };
}

// Prints one line per check and a closing "N passed, N failed" line; fim() is the exit code.
export class Verificacoes {
  constructor() {
    this.passaram = 0;
    this.falharam = 0;
  }

  ok(nome, condicao, detalhe = "") {
    if (condicao) {
      this.passaram += 1;
      console.log(`ok   ${nome}`);
    } else {
      this.falharam += 1;
      console.log(`FAIL ${nome}${detalhe === "" ? "" : `: ${typeof detalhe === "string" ? detalhe : JSON.stringify(detalhe)}`}`);
    }
    return condicao;
  }

  fim() {
    console.log(`${this.passaram} passed, ${this.falharam} failed`);
    return this.falharam === 0 ? 0 : 1;
  }
}
