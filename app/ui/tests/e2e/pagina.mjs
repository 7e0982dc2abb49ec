// The built page in an ordinary browser (demonstration mode): the frame in pt-BR, Arabic from
// right to left in its own font and back, the theme kept across a reload, and no policy
// violation, console error or outside request on the way. Screenshots go to the artifacts folder.
//
// usage: node pagina.mjs DIST

import { readFileSync } from "node:fs";
import { join } from "node:path";

import { abrir_navegador, pasta_de_artefatos, rodar, servir_pasta, Verificacoes, vigiar } from "../navegador.mjs";

const dist = process.argv[2];
if (!dist) {
  console.error("usage: node pagina.mjs DIST");
  process.exit(2);
}

// The program's own policy, as compiled into it.
function politica_do_programa() {
  const fonte = readFileSync(new URL("../../../contexto.hpp", import.meta.url), "utf8");
  const trecho = fonte.slice(fonte.indexOf("POLITICA ="), fonte.indexOf(";\n", fonte.indexOf("POLITICA =")));
  return [...trecho.matchAll(/"([^"]*)"/g)].map((m) => m[1]).join("");
}

const confere = new Verificacoes();
const artefatos = pasta_de_artefatos();
const politica = politica_do_programa();
const servidor = await servir_pasta(dist, (arquivo) =>
  arquivo.endsWith(".html") ? { "Content-Security-Policy": `${politica}; script-src 'self'` } : {},
);
const navegador = await abrir_navegador();

await rodar(confere, async () => {
  confere.ok("the program's policy is read", politica.startsWith("default-src 'self'"), politica);
  const contexto = await navegador.newContext({
    locale: "pt-BR",
    colorScheme: "light",
    viewport: { width: 1280, height: 800 },
  });
  const pagina = await contexto.newPage();
  const { erros, fora } = vigiar(pagina, servidor.endereco);
  await pagina.addInitScript(() => {
    window.__violacoes = [];
    document.addEventListener("securitypolicyviolation", (e) => window.__violacoes.push(e.violatedDirective));
    // The faces already loaded when the frame is first drawn into #root: its first layout must not
    // be one with the system's fonts.
    new MutationObserver((_, observador) => {
      if (!document.getElementById("root")?.firstChild) return;
      observador.disconnect();
      window.__faces_no_desenho = [...document.fonts]
        .filter((face) => face.status === "loaded")
        .map((face) => `${face.family.replaceAll('"', "")} ${face.weight}`);
    }).observe(document, { childList: true, subtree: true });
  });
  const FACES_DA_PRIMEIRA_TELA = ["Inter 400", "Inter 500", "Inter 600", "Montserrat 300", "Montserrat 500"];
  const faces_no_desenho = () => pagina.evaluate(() => window.__faces_no_desenho ?? []);

  const fontes_carregadas = (familia) =>
    pagina.evaluate(async (f) => {
      await document.fonts.ready;
      return [...document.fonts].some((face) => face.family.replaceAll('"', "") === f && face.status === "loaded");
    }, familia);

  await pagina.goto(`${servidor.endereco}/index.html`);
  await pagina.waitForSelector(".titlebar .src-chip");
  const raiz = () =>
    pagina.evaluate(() => ({
      lang: document.documentElement.lang,
      dir: document.documentElement.dir,
      classe: document.documentElement.className,
      fonte: getComputedStyle(document.body).fontFamily,
      chip: document.querySelector(".src-chip")?.textContent ?? "",
      idioma: localStorage.getItem("idioma"),
      tema: localStorage.getItem("tema"),
    }));
  // The frame applies a language or a theme in an effect, after the drawing the action caused:
  // the state is read once it has come (or after a bounded wait, and then checked as it is).
  const raiz_quando = async (condicao) => {
    await pagina.waitForFunction(condicao, null, { timeout: 10_000 }).catch(() => undefined);
    return raiz();
  };

  let r = await raiz();
  confere.ok("the frame starts in pt-BR, left to right", r.lang === "pt-BR" && r.dir === "ltr", r);
  confere.ok(
    "the title bar speaks pt-BR",
    r.chip === "Suas fotos não saem do computador · nada é apagado de vez",
    r.chip,
  );
  confere.ok("nothing is stored before a choice", r.idioma === null && r.tema === null, r);
  confere.ok("light is in force in a light system", r.classe.includes("light") && !r.classe.includes("dark"), r);
  confere.ok("Inter is loaded", await fontes_carregadas("Inter"));
  confere.ok("the wordmark's Montserrat is loaded", await fontes_carregadas("Montserrat"));
  let faces = await faces_no_desenho();
  confere.ok(
    "the start screen's faces are loaded before the frame is drawn",
    FACES_DA_PRIMEIRA_TELA.every((f) => faces.includes(f)),
    faces,
  );
  await pagina.screenshot({ path: join(artefatos, "claro.png") });

  await pagina.selectOption(".tb-lang select", "ar");
  r = await raiz_quando(() => document.documentElement.dir === "rtl" && localStorage.getItem("idioma") === "ar");
  confere.ok("Arabic runs right to left and is stored", r.lang === "ar" && r.dir === "rtl" && r.idioma === "ar", r);
  confere.ok("Arabic takes its own font", r.fonte.startsWith('"IBM Plex Sans Arabic"'), r.fonte);
  confere.ok("the Arabic face is loaded", await fontes_carregadas("IBM Plex Sans Arabic"));
  confere.ok("the title bar speaks Arabic", /[\u0600-\u06FF]/.test(r.chip), r.chip);
  const ordem = await pagina.evaluate(() => {
    const x = (s) => document.querySelector(s).getBoundingClientRect().x;
    return { lockup: x(".lockup"), janela: x(".winctl") };
  });
  confere.ok("the bar mirrors: window buttons at the left", ordem.janela < ordem.lockup, ordem);
  await pagina.screenshot({ path: join(artefatos, "arabe.png") });

  await pagina.selectOption(".tb-lang select", "pt-BR");
  r = await raiz_quando(() => document.documentElement.dir === "ltr" && localStorage.getItem("idioma") === "pt-BR");
  confere.ok("back to pt-BR, left to right", r.lang === "pt-BR" && r.dir === "ltr" && r.idioma === "pt-BR", r);

  await pagina.click(`.tb-actions button[aria-label="Tema claro ou escuro"]`);
  r = await raiz_quando(() => document.documentElement.classList.contains("dark") && localStorage.getItem("tema") !== null);
  confere.ok("the theme button turns dark on and stores it", r.classe.includes("dark") && r.tema === "escuro", r);
  await pagina.reload();
  await pagina.waitForSelector(".titlebar");
  r = await raiz_quando(() => document.documentElement.classList.contains("dark"));
  confere.ok("the theme survives a reload", r.classe.includes("dark") && r.tema === "escuro", r);
  confere.ok("the stored language survives a reload", r.lang === "pt-BR", r);
  faces = await faces_no_desenho();
  confere.ok("after a reload too", FACES_DA_PRIMEIRA_TELA.every((f) => faces.includes(f)), faces);
  await pagina.screenshot({ path: join(artefatos, "escuro.png") });

  const violacoes = await pagina.evaluate(() => window.__violacoes);
  confere.ok("no policy violation", violacoes.length === 0, violacoes);
  confere.ok("no console error", erros.length === 0, erros);
  confere.ok("no request leaves the page's own server", fora.length === 0, fora);
  await contexto.close();
}, () => navegador.close(), servidor.fechar);
