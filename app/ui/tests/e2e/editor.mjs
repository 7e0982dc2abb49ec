// The piece editor and the dialogs in an ordinary browser (demonstration mode), through the real
// screens: a new piece refused without a name (the error in view), with front and back photos, a
// grade and a price reference (refused while it has no value), its range and links; the amount
// paid typed with the page's decimal mark reaching the total paid; recognition through the model
// dialog's download (its suggestion still shown when the piece is reopened); the duplicates, the
// report (its path in order), and a piece removed and brought back. Once in pt-BR and once in
// Arabic, with screenshots of each step in the artifacts folder.
//
// usage: node editor.mjs DIST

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
  console.error("usage: node editor.mjs DIST");
  process.exit(2);
}

const confere = new Verificacoes();
const artefatos = pasta_de_artefatos();
const servidor = await servir_pasta(dist);
const navegador = await abrir_navegador();

async function percorrer(codigo, tema) {
  const t = traducoes(codigo);
  const c = (nome, condicao, detalhe) => confere.ok(`${codigo}: ${nome}`, condicao, detalhe);
  const contexto = await navegador.newContext({ locale: codigo, colorScheme: tema, viewport: { width: 1280, height: 800 } });
  const pagina = await contexto.newPage();
  const { erros, fora } = vigiar(pagina, servidor.endereco);
  const foto = (nome) => pagina.screenshot({ path: join(artefatos, `${codigo}-${nome}.png`) });
  const botao = (onde, nome, exato = true) => onde.getByRole("button", { name: nome, exact: exato });
  const dialogo = pagina.getByRole("dialog");
  const titulo = () => dialogo.getByRole("heading", { level: 2 }).textContent();
  const colecao = t("inicio-nome-ph");

  await pagina.goto(`${servidor.endereco}/index.html`);
  await botao(pagina, new RegExp(`^${t("inicio-continuar")}`)).click();
  await botao(pagina, t("col-nova-peca")).click();
  c("a new piece opens its editor", (await titulo()) === t("col-nova-peca"));

  // Saved without a name: the refusal is in view at the foot of the editor's body, and the name
  // field has the focus.
  await botao(dialogo, t("salvar")).click();
  await dialogo.getByRole("alert").waitFor();
  const vista = await pagina.evaluate(() => {
    const caixa = document.querySelector("[role=dialog] .erro-box").getBoundingClientRect();
    const corpo = document.querySelector("[role=dialog] .col-body").getBoundingClientRect();
    return {
      caixa: [caixa.top, caixa.bottom],
      corpo: [corpo.top, corpo.bottom],
      janela: innerHeight,
      foco: document.activeElement?.dataset.campo,
    };
  });
  c(
    "a refused save shows its error inside the visible area",
    vista.caixa[0] >= vista.corpo[0] && vista.caixa[1] <= vista.corpo[1] + 0.5 && vista.caixa[1] <= vista.janela,
    vista,
  );
  c("the field at fault has the focus", vista.foco === "titulo", vista);
  await foto("0-sem-nome");

  // Identification, then two photos: the piece is saved before the first one.
  const nome = codigo === "ar" ? "قرش 1945" : "Cruzeiro 1945";
  await dialogo.getByLabel(t("ed-nome"), { exact: true }).fill(nome);
  await dialogo.getByLabel(t("ed-pais"), { exact: true }).fill(t("ex-brasil"));
  await dialogo.getByLabel(t("ed-ano"), { exact: true }).fill("1945");
  await botao(dialogo, t("ed-fotos")).click();
  await dialogo.locator(".ed-lado", { hasText: t("lado-frente") }).waitFor();
  await botao(dialogo, t("ed-mais-fotos")).click();
  await dialogo.locator(".ed-lado", { hasText: t("lado-verso") }).waitFor();
  const lados = await dialogo.locator(".ed-lado").allTextContents();
  c("two photos, front and back", JSON.stringify(lados) === JSON.stringify([t("lado-frente"), t("lado-verso")]), lados);
  c("the piece is stored under its name", (await titulo()) === nome);
  const aviso = t("ed-aviso-foto", { nome: "\u2068IMG_3301.jpg\u2069", aviso: t("aviso-foto-borrada") });
  c("the photo's warning names the file", (await dialogo.locator(".aviso").allTextContents()).includes(aviso));

  // A grade, and a price reference left without value: the save is refused, naming the field.
  const sigla = t("grau-moedas-mbc-sigla");
  await dialogo.locator(".grau", { hasText: `${sigla} · ` }).first().click();
  c("the grade tile is chosen", (await dialogo.locator(".grau.on b").textContent())?.startsWith(sigla));
  await botao(dialogo, t("ref-anotar")).click();
  await botao(dialogo, t("salvar")).click();
  const recusa = t("err-invalido", { campo: t("campo-referencias"), mensagem: `\u2068${t("inv-referencia-valor")}\u2069` });
  await dialogo.getByRole("alert").waitFor();
  c("a reference without value is refused with its field named", (await dialogo.getByRole("alert").textContent()) === recusa);
  await dialogo.getByRole("alert").scrollIntoViewIfNeeded();
  await foto("1-referencia-recusada");

  await dialogo.getByLabel(t("ref-onde-ph"), { exact: true }).fill(t("ex-feira"));
  await dialogo.getByLabel(t("ref-valor-ph"), { exact: true }).fill("120");
  await dialogo.locator(".faixa:not(.vazia)").waitFor();
  const linha = await dialogo.locator(".faixa p").textContent();
  c("the range comes from the one reference, with few of them", linha?.includes(t("faixa-poucas")), linha);
  const links = await dialogo.locator(".links button").allTextContents();
  c(
    "its search links",
    JSON.stringify(links) === JSON.stringify(["Numista", "Colnect", "eBay", "Mercado Livre", t("site-google-imagens")]),
    links,
  );
  await dialogo.locator(".faixa").scrollIntoViewIfNeeded();
  await foto("2-faixa-e-links");
  await botao(dialogo, t("salvar")).click();
  await dialogo.waitFor({ state: "detached" });
  const cartao = pagina.locator(".peca", { hasText: nome });
  c("saved, the piece is in the grid", (await cartao.count()) === 1);

  // The amount paid, typed with the page's decimal mark, whatever the browser's own locale
  // reads: text that is not an amount is refused at the field, the amount reaches the total paid.
  await cartao.click();
  const pago = dialogo.locator('input[data-campo="compra"]');
  c("the amount field is named by its caption", (await dialogo.getByLabel(t("ed-pagou", { moeda: "BRL" }), { exact: true }).count()) === 1);
  const virgula = codigo === "ar" ? "12.50" : "12,50";
  await pago.fill(codigo === "ar" ? "12,50" : "12.5.0");
  c(
    "text that is not an amount is refused at the field",
    (await pago.getAttribute("aria-invalid")) === "true" &&
      (await dialogo.locator(".campo-erro").textContent()) === t("ed-quantia-invalida", { exemplo: virgula }),
    await dialogo.locator(".campo-erro").textContent(),
  );
  await pago.fill(virgula);
  await botao(dialogo, t("salvar")).click();
  await dialogo.waitFor({ state: "detached" });
  const total = await pagina.locator(".metric").nth(2).locator(".mv").textContent();
  c("the amount reaches the total paid", total?.includes(codigo === "ar" ? "37.50" : "37,50"), total);

  // Recognition: the model is missing, so the model dialog downloads it and hands back the editor.
  await cartao.click();
  await botao(dialogo, t("rec-botao")).click();
  await dialogo.getByRole("heading", { name: t("mod-titulo") }).waitFor();
  // Right to left the size is isolated, so that it reads "95 MB".
  const tamanho = codigo === "ar" ? "\u206895 MB\u2069" : "95 MB";
  await botao(dialogo, t("mod-baixar", { tamanho })).click();
  await dialogo.getByRole("progressbar").waitFor();
  await pagina.waitForFunction(() => Number(document.querySelector("[role=progressbar]")?.getAttribute("aria-valuenow")) >= 30);
  await foto("3-baixando-modelo");
  await dialogo.getByRole("heading", { name: nome }).waitFor({ timeout: 10_000 });
  c("after the download the editor is back, with nothing to save", await botao(dialogo, t("salvar")).isDisabled());
  await botao(dialogo, t("rec-botao")).click();
  const parece = t("rec-parece", { tipo: t("tipo-moeda"), pct: "94%" });
  await dialogo.locator(".rec-s", { hasText: parece }).waitFor();
  const parecida = dialogo.locator(".rec-p", { hasText: "2000 réis 1937" });
  c("a similar piece is offered", (await parecida.textContent())?.includes("81%"));
  await foto("4-reconhecida");
  await parecida.click();
  c("a similar piece opens its own editor", (await titulo()) === "2000 réis 1937");
  await botao(dialogo, t("fechar")).last().click();
  // Reopened from the grid, the piece shows the suggestion the recognition stored.
  await cartao.click();
  c("reopened, the piece shows its stored suggestion", (await dialogo.locator(".rec-s").textContent())?.startsWith(parece));
  await botao(dialogo, t("fechar")).last().click();

  // Duplicates: none among the samples.
  await botao(pagina, t("col-repetidas")).click();
  await dialogo.getByText(t("rep-nenhuma")).waitFor();
  c("the duplicates dialog compares and finds none", true);
  await foto("5-repetidas");
  await botao(dialogo, t("fechar")).click();

  // The report, written where the save picker says, then offered to open.
  await botao(pagina, t("col-relatorio")).click();
  const campo_titulo = dialogo.getByLabel(t("relp-campo-titulo"));
  c("the report's title follows the collection", (await campo_titulo.inputValue()) === t("relp-titulo-padrao", { nome: colecao }));
  await dialogo.getByLabel(t("relp-responsavel")).fill("Marina");
  await botao(dialogo, t("relp-gerar")).click();
  const caminho = `C:\\Users\\Marina\\Documents\\${t("relp-arquivo", { nome: colecao })}`;
  await dialogo.getByText(t("relp-salvo", { caminho: `\u2068${caminho}\u2069` })).waitFor();
  const ordem = await extremos_do_texto(dialogo.locator(".ok-box"), caminho);
  c("the report's path keeps its order in the sentence", ordem?.linha && ordem.primeiro < ordem.ultimo, ordem);
  c("the report is written, and can be opened", await botao(dialogo, t("relp-abrir")).isVisible());
  await foto("6-relatorio");
  await botao(dialogo, t("fechar")).last().click();

  // Removed and brought back.
  await cartao.click();
  await botao(dialogo, t("ed-tirar")).click();
  await dialogo.waitFor({ state: "detached" });
  c("a removed piece leaves the grid", (await cartao.count()) === 0);
  await botao(pagina, t("col-removidos"), false).click();
  const removida = dialogo.locator(".par", { hasText: nome });
  await removida.waitFor();
  await foto("7-removidos");
  await botao(removida, t("rem-voltar")).click();
  await dialogo.getByText(t("rem-nenhum")).waitFor();
  c("brought back, it is in the grid again while the dialog stays", (await cartao.count()) === 1 && (await dialogo.isVisible()));
  await foto("8-restaurada");

  c("no console error", erros.length === 0, erros);
  c("no request leaves the page's own server", fora.length === 0, fora);
  await contexto.close();
}

await rodar(
  confere,
  async () => {
    await percorrer("pt-BR", "light");
    await percorrer("ar", "dark");
  },
  () => navegador.close(),
  servidor.fechar,
);
