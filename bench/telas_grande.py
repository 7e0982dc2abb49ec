#!/usr/bin/env python3
"""The collection screen with a large collection, in the real program under a display
(xvfb-run), driven by WebKitWebDriver in a temporary home.

A generated collection (N pieces, two photos and three price references each) is opened from the
start screen's continue button, in a new start of the program for each run. Measured in the page:
  - opening: from the press to the moment the view's answer reaches the page (the engine and
    the bridge), and from there to the first painted frame of the collection screen with its
    cards (the page's share), split into parsing the answer, building the screen (the page's
    scripts and the layout they ask for) and painting;
  - saving a piece from its editor, removing it from the editor, and restoring it from the
    removed-items dialog: from the click to the painted frame whose grid shows the change, split
    the same way;
  - keystroke: from a key pressed in the search field to the painted frame with the new grid,
    one key a second; and, of that, the part until the new grid is built and laid out (the
    rest is painting);
  - what the screen asks: cards built, thumbnails and ranges requested.

A virtual display has no GPU: WebKit draws through a software GL, and every shader its first
frames need is compiled then, which costs far more than the page's own work. On a desktop the
compiled shaders stay in Mesa's cache between starts; here they stay in a cache of the run's own,
so the first run starts with an empty one and is shown apart. `--sem-cache-de-shaders` compiles
them again in every start. `--ambiente WEBKIT_DISABLE_COMPOSITING_MODE=1` measures the page
without the GL compositor.

usage: xvfb-run -a -s "-screen 0 1920x1080x24" bench/telas_grande.py [--pecas N] [--vezes R]
           [--sem-cache-de-shaders] [--ambiente NOME=VALOR ...] ORBISLE GERAR_COLECAO
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "tests", "e2e"))
from janela import Driver, ambiente_isolado, gerenciador_de_janelas  # noqa: E402

# Times in the page: every command's answer as it arrives (the bridge's reply, before the page
# reads it), the time spent parsing JSON so far (a large answer may be read in many parses), and
# the frames painted after a change.
MEDIDOR = r"""
const m = window.__medida = {pedidos: {}, chegadas: {}, lido: 0, fora: 0, acoes: {}, teclas: [], montagens: []};
const canal = window.webkit.messageHandlers.orbisle;
const prototipo = Object.getPrototypeOf(canal);
const enviar = prototipo.postMessage;
prototipo.postMessage = function (texto) {
  const cmd = JSON.parse(texto).cmd;
  m.pedidos[cmd] = (m.pedidos[cmd] || 0) + 1;
  m.fora++;
  return enviar.call(this, texto).then((r) => {
    m.chegadas[cmd] = [performance.now(), m.lido];
    return r;
  }).finally(() => { m.fora--; });
};
const analisar = JSON.parse;
JSON.parse = function (texto, ...resto) {
  const inicio = performance.now();
  const valor = analisar.call(this, texto, ...resto);
  m.lido += performance.now() - inicio;
  return valor;
};
// The frame painted after the current task: the callback of the next frame runs before it is
// painted, and a task queued from there runs after.
const pintado = (fim) => requestAnimationFrame(() => setTimeout(() => fim(performance.now()), 0));
// Runs `agir` and times it until `feito` holds in the page (checked at every change of the
// document) and then until that frame is painted.
m.medir = (nome, agir, feito) => {
  const a = m.acoes[nome] = {inicio: performance.now(), montada: null, lido: null, pintura: null};
  const ver = () => {
    if (a.montada !== null || !feito()) return;
    a.montada = performance.now();
    a.lido = m.lido;
    observador.disconnect();
    pintado((t) => { a.pintura = t; });
  };
  const observador = new MutationObserver(ver);
  observador.observe(document.body, {childList: true, subtree: true, characterData: true});
  agir();
};
m.titulos = () => [...document.querySelectorAll('.pecas .peca-t')].map((e) => e.textContent);
"""

TECLA = r"""
const m = window.__medida;
const busca = document.querySelector('.search input');
let inicio = null;
busca.addEventListener('keydown', () => { inicio = performance.now(); }, {capture: true});
// Added after the screen's own handler: by the next frame the screen has drawn the new grid
// (or found nothing to change), and the frame after that callback is the painted one.
busca.addEventListener('input', () => {
  const desde = inicio;
  // The screen's render is queued as a microtask by its own handler, so this one runs after it.
  queueMicrotask(() => {
    void document.body.offsetHeight;
    m.montagens.push(performance.now() - desde);
  });
  requestAnimationFrame(() => setTimeout(() => m.teclas.push(performance.now() - desde), 0));
});
"""


def elemento(s, seletor):
    valor = s.driver.pedir("POST", "/session/%s/element" % s.sid, {"using": "css selector", "value": seletor})
    return next(iter(valor.values()))


def esperar(s, condicao, o_que, limite=60):
    if not s.esperar(condicao, limite):
        sys.exit("the screen never showed %s" % o_que)


def partes(s, nome, comando):
    """The times of an action measured by `m.medir`: to the command's answer, the parsing from
    there to the screen built with the change, the rest of building it, and its painting."""
    a, (chegada, lido_antes) = s.script("const m = window.__medida;"
                                        "return [m.acoes[arguments[0]], m.chegadas[arguments[1]]]", nome, comando)
    analise = a["lido"] - lido_antes
    return {"resposta": chegada - a["inicio"], "analise": analise, "montagem": a["montada"] - chegada - analise,
            "pintura": a["pintura"] - a["montada"], "total": a["pintura"] - a["inicio"]}


# A person acts on a screen or dialog once it has settled: its entry animations over (a spinner's
# endless turn aside), its pictures shown, no answer awaited, and nothing left to draw. Under a
# dialog's blurred backdrop each frame is slow to draw in software, and a click while the
# dialog is still coming in waits for those frames.
ASSENTADA = ("window.__medida.fora === 0 && [...document.images].every((i) => i.complete)"
             " && document.getAnimations().every((a) => a.playState !== 'running'"
             " || a.effect.getComputedTiming().iterations === Infinity)")
# Two frames begun less than 30 ms apart: the one before had nothing slow to draw.
QUADROS_LEVES = """
let antes = performance.now();
const quadro = () => {
  const agora = performance.now();
  if (agora - antes < 30) return feito(true);
  antes = agora;
  requestAnimationFrame(quadro);
};
requestAnimationFrame(quadro);
"""


def medir_acao(s, nome, comando, agir, feito):
    esperar(s, ASSENTADA, "the screen settled")
    s.assincrono(QUADROS_LEVES)
    s.script("window.__medida.medir(arguments[0], () => { %s }, () => %s)" % (agir, feito), nome)
    esperar(s, "window.__medida.acoes[%s].pintura !== null" % json.dumps(nome), "the change of " + nome)
    return partes(s, nome, comando)


def abrir_editor(s, titulo):
    s.script("[...document.querySelectorAll('.pecas .peca')].find((c) => c.querySelector('.peca-t')"
             ".textContent === arguments[0]).click()", titulo)
    esperar(s, "!!document.querySelector('.modal .editor')", "the editor")


def editar(s, rodada):
    """Saves the first card's piece under a new name, removes it, and brings it back."""
    antes = s.script("return window.__medida.titulos()[0]")
    novo = "%s (%d)" % (antes.split(" (")[0], rodada)
    tem_o_novo = "window.__medida.titulos().includes(%s)" % json.dumps(novo)
    abrir_editor(s, antes)
    s.script("const i = document.querySelector('.editor .ed-linha input.campo-entrada');"
             "i.value = arguments[0]; i.dispatchEvent(new Event('input', {bubbles: true}))", novo)
    esperar(s, "!document.querySelector('.modal .moldura-f .btn-primary').disabled", "the save button enabled")
    salvar = medir_acao(s, "salvar", "salvar_item", "document.querySelector('.modal .moldura-f .btn-primary').click()",
                        "%s && !document.querySelector('.modal')" % tem_o_novo)

    abrir_editor(s, novo)
    remover = medir_acao(s, "remover", "remover_item", "document.querySelector('.modal .txt-perigo').click()",
                         "!%s && !document.querySelector('.modal')" % tem_o_novo)

    s.clicar(".col-filtros > .link")
    linha = ("[...document.querySelectorAll('.modal .par')].find((p) => p.querySelector('bdi')"
             ".textContent === %s)" % json.dumps(novo))
    esperar(s, "!!" + linha, "the removed piece in its dialog")
    restaurar = medir_acao(s, "restaurar", "restaurar_item", linha + ".querySelector('button').click()", tem_o_novo)
    s.clicar(".modal .moldura-x")
    esperar(s, "!document.querySelector('.modal')", "the dialog closed")
    return {"salvar": salvar, "remover": remover, "restaurar": restaurar}


def abrir_e_medir(driver, programa, busca, rodada):
    s = driver.sessao(programa)
    try:
        esperar(s, "!!document.querySelector('.continuar')", "a collection to continue")
        s.script(MEDIDOR)
        abertura = medir_acao(s, "abrir", "abrir_colecao", "document.querySelector('.continuar').click()",
                              "!!document.querySelector('.pecas .peca')")
        time.sleep(2.0)  # the built cards' thumbnails and ranges
        pedidos = s.script("return window.__medida.pedidos")
        cartoes = s.script("return document.querySelectorAll('.pecas .peca').length")
        itens = s.script("return Number(document.querySelector('.metric .mv').textContent.replace(/\\D/g, ''))")
        acoes = editar(s, rodada)

        s.script(TECLA)
        campo = elemento(s, ".search input")
        # One key a second: each keystroke is measured on its own, after the cards of the one
        # before have loaded their pictures and ranges.
        for i, letra in enumerate(busca):
            inicio = time.time()
            s.driver.pedir("POST", "/session/%s/element/%s/value" % (s.sid, campo), {"text": letra})
            s.esperar("window.__medida.teclas.length > %d" % i, 10)
            time.sleep(max(0.0, 1.0 - (time.time() - inicio)))
        teclas = s.script("return window.__medida.teclas")
        achados = s.script("return document.querySelectorAll('.pecas .peca').length")
        return {
            "abrir": abertura,
            **acoes,
            "cartoes": cartoes,
            "itens": itens,
            "fotos": pedidos.get("foto", 0),
            "detalhes": pedidos.get("detalhes", 0),
            "teclas": teclas,
            "montagens": s.script("return window.__medida.montagens"),
            "achados": achados,
        }
    finally:
        s.fechar()


def linha(nome, valores):
    print("%-46s median %7.1f ms   min %7.1f   max %7.1f"
          % (nome, statistics.median(valores), min(valores), max(valores)))


def mostrar_acao(titulo, medidas):
    linha(titulo, [m["total"] for m in medidas])
    linha("  engine and bridge: to the answer", [m["resposta"] for m in medidas])
    linha("  page: answer to painted", [m["total"] - m["resposta"] for m in medidas])
    linha("    of which parsing the answer", [m["analise"] for m in medidas])
    linha("    of which building the screen", [m["montagem"] for m in medidas])
    linha("    of which painting", [m["pintura"] for m in medidas])


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--pecas", type=int, default=10000)
    p.add_argument("--vezes", type=int, default=3)
    p.add_argument("--sem-cache-de-shaders", action="store_true",
                   help="compile WebKit's shaders again in every start")
    p.add_argument("--ambiente", action="append", default=[], help="NOME=VALOR for the program")
    p.add_argument("programa")
    p.add_argument("gerador")
    a = p.parse_args()
    programa, gerador, n, vezes = a.programa, a.gerador, a.pecas, a.vezes
    busca = "prata 19"
    with tempfile.TemporaryDirectory(prefix="orbisle-grande-") as casa, \
            tempfile.TemporaryDirectory(prefix="orbisle-shaders-", ignore_cleanup_errors=True) as shaders:
        ambiente = ambiente_isolado(casa)
        if not a.sem_cache_de_shaders:
            # Its own folder: a process that writes the cache late never holds up the home's removal.
            del ambiente["MESA_SHADER_CACHE_DISABLE"]
            ambiente["MESA_SHADER_CACHE_DIR"] = shaders
        ambiente.update(v.split("=", 1) for v in a.ambiente)
        pasta = os.path.join(casa, "Documents", "Grande")
        inicio = time.time()
        subprocess.run([gerador, pasta, str(n)], env=ambiente, check=True)
        print("generated %d pieces in %.1f s (colecao.json %.1f MB)"
              % (n, time.time() - inicio, os.path.getsize(os.path.join(pasta, "colecao.json")) / 1e6))
        config = os.path.join(ambiente["XDG_CONFIG_HOME"], "Tamberly", "Orbisle")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "app.json"), "w", encoding="utf-8") as f:
            json.dump({"ultima": pasta}, f, ensure_ascii=False)

        # Under a window manager, as on a desktop, so that every window presents its frames.
        with gerenciador_de_janelas():
            driver = Driver(ambiente)
            try:
                medidas = [abrir_e_medir(driver, programa, busca, r) for r in range(vezes + 1)]
            finally:
                driver.parar()

    primeira, medidas = medidas[0], medidas[1:]
    ultima = medidas[-1]
    print("%d runs after a first one, %d pieces in the view; shaders %s"
          % (vezes, ultima["itens"], "compiled in every start" if a.sem_cache_de_shaders else "kept between starts"))
    print("first run: opening %.0f ms (answer %.0f, page %.0f), saving %.0f, removing %.0f, restoring %.0f"
          % (primeira["abrir"]["total"], primeira["abrir"]["resposta"],
             primeira["abrir"]["total"] - primeira["abrir"]["resposta"], primeira["salvar"]["total"],
             primeira["remover"]["total"], primeira["restaurar"]["total"]))
    mostrar_acao("opening: continue pressed to painted cards", [m["abrir"] for m in medidas])
    mostrar_acao("saving: click to the grid with the new name", [m["salvar"] for m in medidas])
    mostrar_acao("removing: click to the grid without it", [m["remover"] for m in medidas])
    mostrar_acao("restoring: click to the grid with it again", [m["restaurar"] for m in medidas])
    teclas = [t for m in medidas for t in m["teclas"]]
    linha("keystroke: key to painted grid (%d keys)" % len(teclas), teclas)
    linha("  of which key to grid built and laid out", [t for m in medidas for t in m["montagens"]])
    print("  median by key: " + "  ".join(
        "%r %.0f" % (busca[:i + 1], statistics.median(m["teclas"][i] for m in medidas)) for i in range(len(busca))))
    print("cards built %d, thumbnails asked %d, ranges asked %d; '%s' finds %d cards built"
          % (ultima["cartoes"], ultima["fotos"], ultima["detalhes"], busca, ultima["achados"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
