// The start and collection screens in an ordinary browser (demonstration mode): creating a
// collection, continuing into the sample one, its summary, search and type chips, the spreadsheet
// lines, the layout at the window's minimum size and at its first size in every language, light
// and dark, and Arabic from right to left (a path kept in order inside an Arabic sentence).
// Screenshots go to the artifacts folder.
//
// usage: node telas.mjs DIST

import { join } from "node:path";

import {
  abrir_navegador,
  extremos_do_texto,
  pasta_de_artefatos,
  rodar,
  servir_pasta,
  traducoes,
  Verificacoes,
  vigiar,
} from "../navegador.mjs";

const dist = process.argv[2];
if (!dist) {
  console.error("usage: node telas.mjs DIST");
  process.exit(2);
}

const confere = new Verificacoes();
const artefatos = pasta_de_artefatos();
const servidor = await servir_pasta(dist);
const navegador = await abrir_navegador();
const PASTA_EXEMPLO = "C:\\Users\\Marina\\Documents\\Moedas do vovô";

async function nova_pagina(opcoes) {
  const contexto = await navegador.newContext({ viewport: { width: 1280, height: 800 }, ...opcoes });
  const pagina = await contexto.newPage();
  const vigia = vigiar(pagina, servidor.endereco);
  await pagina.goto(`${servidor.endereco}/index.html`);
  await pagina.waitForSelector(".inicio-grid");
  return { contexto, pagina, vigia };
}

const texto = (pagina, seletor) => pagina.locator(seletor).first().innerText();
const textos = (pagina, seletor) => pagina.locator(seletor).allInnerTexts();
const foto = (pagina, nome) => pagina.screenshot({ path: join(artefatos, `${nome}.png`) });
// Fonts and pictures settled, so that screenshots show the finished screen.
const assentar = (pagina) =>
  pagina.evaluate(async () => {
    await document.fonts.ready;
    await Promise.all([...document.images].map((i) => i.decode().catch(() => undefined)));
    await new Promise((r) => setTimeout(r, 400));
  });

// Nothing sticks out sideways: every row wraps inside the screen.
const transborda = (pagina) =>
  pagina.evaluate(() =>
    [...document.querySelectorAll(".wrap, .col-cab, .col-filtros, .metrics, .pecas, .inicio-grid")]
      .filter((e) => e.scrollWidth > e.clientWidth + 1)
      .map((e) => e.className),
  );

await rodar(confere, async () => {
  // The start screen, light, pt-BR.
  let { contexto, pagina, vigia } = await nova_pagina({ locale: "pt-BR", colorScheme: "light" });
  confere.ok("the start screen comes first", (await texto(pagina, "h1")) === "Sua coleção organizada, com fotos e valores, no seu computador");
  confere.ok("the version line names the sample version", (await texto(pagina, ".versao")) === "versão 0.1.1");
  confere.ok(
    "the continue button names the sample folder",
    (await texto(pagina, ".continuar")) === "Continuar: Moedas do vovô",
    await texto(pagina, ".continuar"),
  );
  const pasta = pagina.getByLabel("Pasta");
  confere.ok(
    "the folder field shows the suggested folder",
    (await pasta.inputValue()) === "C:\\Users\\Marina\\Documents\\Minha coleção",
    await pasta.inputValue(),
  );
  const nome = pagina.getByPlaceholder("Moedas do vovô");
  await nome.fill("   ");
  confere.ok("a blank name disables creating", await pagina.locator(".criar").isDisabled());
  await pagina.getByRole("button", { name: "Escolher" }).click();
  await pagina.waitForFunction(() => document.querySelector("#inicio-pasta").value.endsWith("Minha coleção"));
  confere.ok(
    "a picked folder takes the default name",
    (await pasta.inputValue()) === `${PASTA_EXEMPLO}\\Minha coleção`,
    await pasta.inputValue(),
  );
  await nome.fill("Selos da tia");
  confere.ok("a later name leaves the folder", (await pasta.inputValue()) === `${PASTA_EXEMPLO}\\Minha coleção`);
  await assentar(pagina);
  await foto(pagina, "inicio-claro");
  confere.ok("the start screen fits its width", (await transborda(pagina)).length === 0, await transborda(pagina));

  // The sample collection.
  await pagina.locator(".continuar").click();
  await pagina.waitForSelector(".pecas .peca");
  confere.ok("the sample collection shows its five pieces", (await pagina.locator(".peca").count()) === 5);
  confere.ok(
    "the summary cards read the sample summary",
    JSON.stringify(await textos(pagina, ".metric .mv")) ===
      JSON.stringify(["5", "R$\u00a0331,50 a R$\u00a0372,50", "R$\u00a025,00", "0 sem foto · 1 sem estado"]),
    await textos(pagina, ".metric .mv"),
  );
  await pagina.waitForFunction(() => document.querySelectorAll(".peca .chip.brand").length === 2);
  confere.ok(
    "the coin and the banknote show their ranges",
    JSON.stringify(await textos(pagina, ".peca .chip.brand")) ===
      JSON.stringify(["R$\u00a091,50–R$\u00a0102,50", "R$\u00a0120,00–R$\u00a0135,00"]),
    await textos(pagina, ".peca .chip.brand"),
  );
  confere.ok(
    "the banknote shows its grade and quantity",
    JSON.stringify(await textos(pagina, ".peca:nth-child(2) .chip.neutral")) === JSON.stringify(["FE", "×2"]),
  );
  await assentar(pagina);
  await foto(pagina, "colecao-claro");

  // Search and type chips.
  const busca = pagina.getByLabel("Buscar na coleção");
  const titulos = () => textos(pagina, ".peca .peca-t");
  await busca.fill("REIS");
  confere.ok(
    "a search without accents finds the accented titles",
    JSON.stringify(await titulos()) === JSON.stringify(["2000 réis 1937", "Olho-de-boi 60 réis"]),
    await titulos(),
  );
  await pagina.locator('.fchip[data-tipo="selo"]').click();
  confere.ok("the stamp chip narrows the search", JSON.stringify(await titulos()) === JSON.stringify(["Olho-de-boi 60 réis"]));
  await busca.fill("brasil prata");
  confere.ok("nothing matches: the empty card says so", (await texto(pagina, ".col-vazio b")) === "Nada encontrado com esse filtro.");
  await pagina.getByRole("button", { name: "Todos" }).click();
  confere.ok("two words in any field", JSON.stringify(await titulos()) === JSON.stringify(["2000 réis 1937"]));
  await busca.fill("");

  // The spreadsheet lines.
  await pagina.getByRole("button", { name: "Exportar planilha" }).click();
  await pagina.waitForSelector(".ok-box");
  confere.ok(
    "export reports where the spreadsheet went",
    (await texto(pagina, ".ok-box")) ===
      "Planilha salva em \u2068C:\\Users\\Marina\\Documents\\Moedas do vovô.csv\u2069. Abre no Excel e no Google Planilhas.",
    await texto(pagina, ".ok-box"),
  );
  await pagina.getByRole("button", { name: "Importar planilha" }).click();
  await pagina.waitForFunction(() => document.querySelector(".ok-box")?.textContent === "Nenhum item entrou na coleção.");
  confere.ok("import of nothing says so", true);
  await assentar(pagina);
  await foto(pagina, "colecao-planilha-claro");

  // The window's minimum size: columns of at least 190px, rows that wrap.
  await pagina.setViewportSize({ width: 1024, height: 560 });
  await pagina.waitForTimeout(200);
  const colunas = await pagina.evaluate(() =>
    getComputedStyle(document.querySelector(".pecas")).gridTemplateColumns.split(" ").map(parseFloat),
  );
  confere.ok("at 1024px the grid keeps columns of 190px or more", colunas.every((c) => c >= 190), colunas);
  confere.ok("at 1024px nothing overflows", (await transborda(pagina)).length === 0, await transborda(pagina));
  await foto(pagina, "colecao-minima");
  await pagina.setViewportSize({ width: 1280, height: 800 });

  // Dark, from here on.
  await pagina.getByRole("button", { name: "Tema claro ou escuro" }).click();
  await assentar(pagina);
  await foto(pagina, "colecao-escuro");

  // Back to the start screen: creating a collection shows it, empty (the samples are gone).
  await pagina.locator(".titlebar .tb-btn", { hasText: "Moedas do vovô" }).click();
  await pagina.waitForSelector(".inicio-grid");
  await nome.fill("   ");
  await pagina.getByRole("button", { name: "Escolher" }).click();
  await pagina.waitForFunction(() => document.querySelector("#inicio-pasta").value.endsWith("Minha coleção"));
  await nome.fill("Selos da tia");
  await pagina.getByLabel("Moeda dos valores").selectOption("USD");
  await pagina.locator(".criar").click();
  await pagina.waitForSelector(".tela-colecao");
  confere.ok("the new collection is shown by its name", (await texto(pagina, ".tela-colecao h1")) === "Selos da tia");
  confere.ok("its folder is the one built", (await texto(pagina, ".col-pasta")) === `${PASTA_EXEMPLO}\\Minha coleção`);
  confere.ok("it is empty", (await texto(pagina, ".col-vazio b")) === "A coleção ainda está vazia.");
  confere.ok(
    "its summary counts nothing",
    JSON.stringify(await textos(pagina, ".metric .mv")) === JSON.stringify(["0", "—", "—", "0 sem foto · 0 sem estado"]),
    await textos(pagina, ".metric .mv"),
  );
  await assentar(pagina);
  await foto(pagina, "colecao-vazia-escuro");
  await pagina.locator(".titlebar .tb-btn", { hasText: "Selos da tia" }).click();
  await pagina.waitForSelector(".inicio-grid");
  await assentar(pagina);
  await foto(pagina, "inicio-escuro");
  confere.ok("no console error or outside request in pt-BR", !vigia.erros.length && !vigia.fora.length, vigia);
  await contexto.close();

  // Arabic, right to left.
  ({ contexto, pagina, vigia } = await nova_pagina({ locale: "ar", colorScheme: "light" }));
  await pagina.locator(".tb-lang select").selectOption("ar");
  await pagina.waitForFunction(() => document.documentElement.dir === "rtl");
  await assentar(pagina);
  await foto(pagina, "inicio-arabe");
  const lados = await pagina.evaluate(() => {
    const r = (s) => document.querySelector(s).getBoundingClientRect();
    return { criar: r(".inicio-card").x, abrir: r(".inicio-card:last-child").x, pasta: getComputedStyle(document.querySelector("#inicio-pasta")).direction };
  });
  confere.ok("the start screen mirrors; the folder stays left to right", lados.criar > lados.abrir && lados.pasta === "ltr", lados);
  await pagina.locator(".continuar").click();
  await pagina.waitForSelector(".pecas .peca");
  await pagina.waitForFunction(() => document.querySelectorAll(".peca .chip.brand").length === 2);
  const arabe = await pagina.evaluate(() => {
    const r = (s) => document.querySelector(s).getBoundingClientRect();
    return {
      eyebrow: document.querySelector(".col-cab .eyebrow").textContent,
      busca: r(".search").x,
      removidos: r(".col-filtros > .link").x,
      primeiro: r(".peca:nth-child(1)").x,
      segundo: r(".peca:nth-child(2)").x,
      faixa: document.querySelector(".peca .chip.brand").textContent,
      isolada: document.querySelector(".peca .chip.brand bdi") !== null,
    };
  });
  confere.ok("the collection screen speaks Arabic", /[\u0600-\u06FF]/.test(arabe.eyebrow), arabe);
  confere.ok("the filter row mirrors: search at the right, removed items at the left", arabe.busca > arabe.removidos, arabe);
  confere.ok("the grid runs from the right", arabe.primeiro > arabe.segundo, arabe);
  confere.ok(
    "a range keeps Latin digits and its isolated symbol",
    arabe.isolada && arabe.faixa === "\u200f91.50\u00a0\u2068R$\u2069–\u200f102.50\u00a0\u2068R$\u2069",
    arabe.faixa,
  );
  await assentar(pagina);
  await foto(pagina, "colecao-arabe");
  const ar = traducoes("ar");
  await pagina.getByRole("button", { name: ar("col-exportar") }).click();
  await pagina.waitForSelector(".ok-box");
  const ordem = await extremos_do_texto(pagina.locator(".ok-box"), `C:\\Users\\Marina\\Documents\\${ar("inicio-nome-ph")}.csv`);
  confere.ok("the spreadsheet's path keeps its order inside the Arabic sentence", ordem?.linha && ordem.primeiro < ordem.ultimo, ordem);
  await foto(pagina, "colecao-arabe-planilha");
  await pagina.getByRole("button", { name: /./ }).filter({ has: pagina.locator(".lucide-moon") }).click();
  await assentar(pagina);
  await foto(pagina, "colecao-arabe-escuro");
  confere.ok("no console error or outside request in Arabic", !vigia.erros.length && !vigia.fora.length, vigia);
  await contexto.close();

  // At the window's first size, in every language: the start screen's version line is whole in
  // view, and the search field is as wide as its placeholder.
  for (const codigo of ["pt-BR", "pt-PT", "en", "es", "fr", "de", "it", "ja", "ar"]) {
    ({ contexto, pagina, vigia } = await nova_pagina({ locale: codigo }));
    await pagina.waitForSelector(".versao");
    await assentar(pagina);
    const versao = await pagina.evaluate(() => {
      const r = document.querySelector(".versao").getBoundingClientRect();
      return [r.top, r.bottom, innerHeight];
    });
    confere.ok(`${codigo}: the version line is whole in the window`, versao[0] >= 0 && versao[1] <= versao[2] + 1, versao);
    await pagina.locator(".continuar").click();
    await pagina.waitForSelector(".search input");
    await assentar(pagina);
    const busca = await pagina.evaluate(() => {
      const entrada = document.querySelector(".search input");
      const medida = document.createElement("canvas").getContext("2d");
      medida.font = getComputedStyle(entrada).font;
      return [entrada.getBoundingClientRect().width, medida.measureText(entrada.placeholder).width];
    });
    confere.ok(`${codigo}: the search field is as wide as its placeholder`, busca[0] + 0.5 >= busca[1], busca);
    await contexto.close();
  }

  // A low window: the start screen drops its lead and promises.
  ({ contexto, pagina, vigia } = await nova_pagina({ locale: "pt-BR", viewport: { width: 1024, height: 660 } }));
  const baixa = await pagina.evaluate(() => ({
    lead: getComputedStyle(document.querySelector(".lead")).display,
    promessas: getComputedStyle(document.querySelector(".promises")).display,
  }));
  confere.ok("at 660px high the lead and the promises are hidden", baixa.lead === "none" && baixa.promessas === "none", baixa);
  await foto(pagina, "inicio-baixa");
  await contexto.close();
}, () => navegador.close(), () => servidor.fechar());
