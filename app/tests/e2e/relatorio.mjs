// The written report in a real browser: the commands write it for a collection with real JPEG
// thumbnails (made by the browser itself), and Debian's chromium opens the file, finds one row
// per piece in the report's order, every thumbnail decoded, the empty cell of a missing one, and
// the Arabic page laid out right to left. Screenshots go to the artifacts folder.
//
// usage: node relatorio.mjs ORBISLE_COMANDOS

import { spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

import { abrir_navegador, pasta_de_artefatos, rodar, Verificacoes, vigiar } from "../../ui/tests/navegador.mjs";

const comandos = process.argv[2];
if (!comandos) {
  console.error("usage: node relatorio.mjs ORBISLE_COMANDOS");
  process.exit(2);
}

// Runs the commands tool over `pedidos` in a home of its own; answers its output lines.
function executar(casa, pedidos) {
  const entrada = pedidos.map(([comando, args]) => JSON.stringify({ comando, args })).join("\n") + "\n";
  const r = spawnSync(comandos, [], {
    input: entrada,
    encoding: "utf8",
    timeout: 60_000,
    env: { PATH: process.env.PATH, HOME: casa, XDG_CONFIG_HOME: join(casa, ".config"), ORBISLE_IDIOMA: "pt-BR" },
  });
  if (r.status !== 0) throw new Error(`orbisle-comandos ended with ${r.status}: ${r.stderr}`);
  return r.stdout.trim().split("\n").map((l) => JSON.parse(l));
}

// A JPEG of one colour with a stripe, encoded by the browser.
async function jpeg(pagina, cor, largura, altura) {
  const endereco = await pagina.evaluate(
    ([c, l, a]) => {
      const tela = document.createElement("canvas");
      tela.width = l;
      tela.height = a;
      const g = tela.getContext("2d");
      g.fillStyle = c;
      g.fillRect(0, 0, l, a);
      g.fillStyle = "#ffffff";
      g.fillRect(0, a / 3, l, a / 6);
      return tela.toDataURL("image/jpeg", 0.82);
    },
    [cor, largura, altura],
  );
  return Buffer.from(endereco.slice(endereco.indexOf(",") + 1), "base64");
}

const confere = new Verificacoes();
const artefatos = pasta_de_artefatos();
const raiz = mkdtempSync(join(tmpdir(), "orbisle-relatorio-"));
const navegador = await abrir_navegador();

await rodar(confere, async () => {
  const pasta = join(raiz, "Coleção");
  const fabrica = await navegador.newPage();
  const fotos = {
    "00000000000000a1": await jpeg(fabrica, "#b45309", 480, 360),
    "00000000000000b2": await jpeg(fabrica, "#1d4ed8", 360, 480),
    "00000000000000c3": await jpeg(fabrica, "#15803d", 480, 480),
  };
  for (const [nome, bytes] of Object.entries(fotos)) {
    for (const sub of ["fotos", "miniaturas"]) {
      mkdirSync(join(pasta, sub), { recursive: true });
      writeFileSync(join(pasta, sub, `${nome}.jpg`), bytes);
    }
  }
  const foto = (nome) => [{ arquivo: `fotos/${nome}.jpg`, miniatura: `miniaturas/${nome}.jpg`, lado: "frente", largura: 480, altura: 360 }];
  // Collection order differs from the report's: coins first, then by country, year and title.
  const pecas = [
    { id: "", tipo: "cedula", titulo: "10 mil réis", pais: "Brasil", ano: "1907", fotos: foto("00000000000000a1"),
      compra: { valor: 150, moeda: "BRL", data: "", origem: "" },
      referencias: [100, 120, 140].map((valor) => ({ fonte: "leilão", url: "", data: "", valor, moeda: "BRL", estado: null, vendido: true })) },
    { id: "", tipo: "moeda", titulo: "Dobrão <ouro> & \"raro\"", pais: "Brasil", ano: "1724", fotos: foto("00000000000000b2") },
    { id: "", tipo: "moeda", titulo: "1 real", pais: "", ano: "1994", estado: "mbc", fotos: foto("00000000000000c3"),
      compra: { valor: 2.5, moeda: "USD", data: "", origem: "" } },
    { id: "", tipo: "selo", titulo: "Olho-de-boi", pais: "Brasil", ano: "1843", fotos: foto("00000000000000d4") },
  ];
  // The stamp's photo exists, its thumbnail does not.
  writeFileSync(join(pasta, "fotos", "00000000000000d4.jpg"), fotos["00000000000000a1"]);
  const relatorio = join(raiz, "relatório.html");
  const arabe = join(raiz, "تقرير.html");
  const pedidos = [
    ["criar_colecao", { pasta, nome: "Moedas da família", moeda: "BRL" }],
    ...pecas.map((item) => ["salvar_item", { item }]),
    ["gerar_relatorio", { destino: relatorio, titulo: "Inventário <2025>", responsavel: "Ana" }],
    ["definir_idioma", { codigo: "ar" }],
    ["gerar_relatorio", { destino: arabe, titulo: "Inventário", responsavel: "" }],
  ];
  const respostas = executar(raiz, pedidos);
  confere.ok("every command answered", respostas.every((r) => "ok" in r), respostas.filter((r) => !("ok" in r)));
  confere.ok("the report's path is the answer", respostas[5]?.ok === relatorio, respostas[5]);

  const contexto = await navegador.newContext({ viewport: { width: 1280, height: 900 } });
  const pagina = await contexto.newPage();
  const { erros, fora } = vigiar(pagina, "file:");

  await pagina.goto(pathToFileURL(relatorio).href);
  await pagina.waitForLoadState("load");
  const lido = await pagina.evaluate(() => ({
    titulo: document.title,
    h1: document.querySelector("h1")?.textContent,
    lang: document.documentElement.lang,
    dir: document.documentElement.dir,
    colunas: document.querySelectorAll("thead th").length,
    linhas: [...document.querySelectorAll("tbody tr")].map((tr) => ({
      titulo: tr.querySelector("td:nth-child(2) b")?.textContent,
      imagens: tr.querySelectorAll("td:first-child img").length,
      vazia: tr.querySelector("td:first-child").childNodes.length === 0,
    })),
    imagens: [...document.images].map((i) => ({ completa: i.complete, largura: i.naturalWidth, altura: i.naturalHeight })),
    caixas: document.querySelectorAll(".tot > div").length,
  }));
  confere.ok("the title is the escaped text", lido.titulo === "Inventário <2025>" && lido.h1 === lido.titulo, lido);
  confere.ok("pt-BR, left to right", lido.lang === "pt-BR" && lido.dir === "ltr", lido);
  confere.ok("seven columns", lido.colunas === 7, lido.colunas);
  confere.ok(
    "one row per piece in the report's order",
    JSON.stringify(lido.linhas.map((l) => l.titulo)) ===
      JSON.stringify(["1 real", "Dobrão <ouro> & \"raro\"", "10 mil réis", "Olho-de-boi"]),
    lido.linhas,
  );
  confere.ok("three thumbnails decoded", lido.imagens.length === 3 && lido.imagens.every((i) => i.completa && i.largura > 0), lido.imagens);
  confere.ok(
    "thumbnails keep their own sizes",
    JSON.stringify(lido.imagens.map((i) => [i.largura, i.altura])) === JSON.stringify([[480, 480], [360, 480], [480, 360]]),
    lido.imagens,
  );
  confere.ok("the missing thumbnail leaves its cell empty", lido.linhas[3]?.vazia === true && lido.linhas[3]?.imagens === 0, lido.linhas[3]);
  confere.ok("totals: pieces, two currencies paid, one range, one without reference", lido.caixas === 5, lido.caixas);
  await pagina.screenshot({ path: join(artefatos, "relatorio-pt-BR.png"), fullPage: true });

  await pagina.goto(pathToFileURL(arabe).href);
  await pagina.waitForLoadState("load");
  const ar = await pagina.evaluate(() => ({
    lang: document.documentElement.lang,
    dir: document.documentElement.dir,
    direcao: getComputedStyle(document.body).direction,
    // In a right-to-left table the first column stands at the right.
    foto_a_direita:
      document.querySelector("thead th:first-child").getBoundingClientRect().left >
      document.querySelector("thead th:last-child").getBoundingClientRect().left,
    imagens: [...document.images].every((i) => i.complete && i.naturalWidth > 0),
  }));
  confere.ok("Arabic, right to left", ar.lang === "ar" && ar.dir === "rtl" && ar.direcao === "rtl", ar);
  confere.ok("the photo column stands at the right", ar.foto_a_direita, ar);
  confere.ok("Arabic thumbnails decoded", ar.imagens, ar);
  await pagina.screenshot({ path: join(artefatos, "relatorio-ar.png"), fullPage: true });

  confere.ok("no console error", erros.length === 0, erros);
  confere.ok("no request beyond the file", fora.length === 0, fora);
}, () => navegador.close(), () => rmSync(raiz, { recursive: true, force: true }));
