// Helpers for browser tests: Debian's chromium through playwright-core (never a browser
// download), a static file server on 127.0.0.1, a checklist that reports like a test runner, the
// page's texts in each language, a watch on console errors and outside requests, and the folder
// for screenshots and other artifacts.
//
// A test elsewhere in the repository imports this file by its relative path and is registered
// with orbisle_playwright(<name> <script.mjs> [args...]) in CMake:
//
//   import { abrir_navegador, rodar, servir_pasta, Verificacoes } from "../../app/ui/tests/navegador.mjs";
//   const confere = new Verificacoes();
//   const navegador = await abrir_navegador();
//   await rodar(confere, async () => { ... }, () => navegador.close());

import { mkdirSync, readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize, sep } from "node:path";

import { FluentBundle, FluentResource } from "@fluent/bundle";
import { chromium } from "playwright-core";

const RAIZ = new URL("../../../", import.meta.url);

// The page's texts in one language, as the page looks them up (its own catalogue first, then the
// engine's), so that a test finds buttons and messages by what they say in that language.
export function traducoes(codigo) {
  const pacote = new FluentBundle(codigo, { useIsolating: false });
  for (const arquivo of [`app/ui/locales/${codigo}/colecao-telas.ftl`, `locales/${codigo}/colecao.ftl`]) {
    pacote.addResource(new FluentResource(readFileSync(new URL(arquivo, RAIZ), "utf8")));
  }
  return (id, argumentos = {}) => {
    const mensagem = pacote.getMessage(id);
    if (!mensagem?.value) throw new Error(`no message ${id} in ${codigo}`);
    return pacote.formatPattern(mensagem.value, argumentos);
  };
}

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

// Gathers what a page must never do while a test drives it: console errors, uncaught errors, and
// requests that leave the local server (data addresses stay in the page).
export function vigiar(pagina, endereco) {
  const erros = [];
  const fora = [];
  pagina.on("console", (m) => m.type() === "error" && erros.push(m.text()));
  pagina.on("pageerror", (e) => erros.push(String(e)));
  pagina.on("request", (r) => !r.url().startsWith(endereco) && !r.url().startsWith("data:") && fora.push(r.url()));
  return { erros, fora };
}

// Where the first and the last character of `texto` are drawn inside the element `local`: a path
// kept in order left to right has its first character at the left of its last one, whatever the
// direction of the sentence around it. Nothing when the element does not hold the text.
export function extremos_do_texto(local, texto) {
  return local.evaluate((elemento, procurado) => {
    const caminhante = document.createTreeWalker(elemento, NodeFilter.SHOW_TEXT);
    for (let no = caminhante.nextNode(); no; no = caminhante.nextNode()) {
      const i = no.data.indexOf(procurado);
      if (i < 0) continue;
      const caixa = (k) => {
        const r = document.createRange();
        r.setStart(no, k);
        r.setEnd(no, k + 1);
        return r.getBoundingClientRect();
      };
      const primeiro = caixa(i);
      const ultimo = caixa(i + procurado.length - 1);
      return { primeiro: primeiro.left, ultimo: ultimo.left, linha: Math.abs(primeiro.top - ultimo.top) < 2 };
    }
    return null;
  }, texto);
}

// Runs a test's body: a throw is one failed check, whatever was opened is closed, and the process
// ends with the checks' exit code.
export async function rodar(confere, corpo, ...fechar) {
  try {
    await corpo();
  } catch (e) {
    confere.ok("the run completes", false, String(e?.stack ?? e));
  } finally {
    for (const f of fechar) await f();
  }
  process.exit(confere.fim());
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
