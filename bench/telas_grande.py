#!/usr/bin/env python3
"""The collection screen with a large collection, in the real program under a display
(xvfb-run), driven by WebKitWebDriver in a temporary home.

A generated collection (N pieces, two photos and three price references each) is opened from the
start screen's continue button. Measured in the page:
  - paint: from the moment the view's answer reaches the page (before it is parsed) to the first
    painted frame of the collection screen with its cards;
  - keystroke: from a key pressed in the search field to the painted frame with the new grid,
    one key a second; and, of that, the part until the new grid is built and laid out (the
    rest is painting);
  - what the screen asks: cards built, thumbnails and ranges requested.

A virtual display has no GPU: WebKit's GL compositor then draws through a software GL, which
makes every repaint several times dearer than on a desktop. `--ambiente
WEBKIT_DISABLE_COMPOSITING_MODE=1` measures the page without that cost.

usage: xvfb-run -a -s "-screen 0 1920x1080x24" bench/telas_grande.py [--pecas N] [--vezes R]
           [--ambiente NOME=VALOR ...] ORBISLE GERAR_COLECAO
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

# Times in the page: every command's answer as it arrives (the bridge's reply, still a text),
# and the frame painted after the collection screen's grid changes.
MEDIDOR = r"""
const m = window.__medida = {pedidos: {}, chegada: null, pintura: null, teclas: [], montagens: []};
const canal = window.webkit.messageHandlers.orbisle;
const prototipo = Object.getPrototypeOf(canal);
const enviar = prototipo.postMessage;
prototipo.postMessage = function (texto) {
  const cmd = JSON.parse(texto).cmd;
  m.pedidos[cmd] = (m.pedidos[cmd] || 0) + 1;
  return enviar.call(this, texto).then((r) => {
    if (cmd === 'abrir_colecao') m.chegada = performance.now();
    return r;
  });
};
const pintado = (fim) => requestAnimationFrame(() => setTimeout(() => fim(performance.now()), 0));
new MutationObserver((_, o) => {
  if (document.querySelector('.pecas .peca')) {
    o.disconnect();
    pintado((t) => { m.pintura = t; });
  }
}).observe(document.body, {childList: true, subtree: true});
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


def abrir_e_medir(driver, programa, busca):
    s = driver.sessao(programa)
    try:
        if not s.esperar("!!document.querySelector('.continuar')", 60):
            sys.exit("the start screen offers no collection to continue")
        s.script(MEDIDOR)
        clique = s.script("return performance.now()")
        s.clicar(".continuar")
        if not s.esperar("window.__medida.pintura !== null", 120):
            sys.exit("the collection screen never painted its cards")
        m = s.script("return window.__medida")
        time.sleep(2.0)  # the built cards' thumbnails and ranges
        pedidos = s.script("return window.__medida.pedidos")
        cartoes = s.script("return document.querySelectorAll('.pecas .peca').length")
        itens = s.script("return Number(document.querySelector('.metric .mv').textContent.replace(/\\D/g, ''))")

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
            "resposta": m["chegada"] - clique,
            "pintura": m["pintura"] - m["chegada"],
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


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--pecas", type=int, default=10000)
    p.add_argument("--vezes", type=int, default=3)
    p.add_argument("--ambiente", action="append", default=[], help="NOME=VALOR for the program")
    p.add_argument("programa")
    p.add_argument("gerador")
    a = p.parse_args()
    programa, gerador, n, vezes = a.programa, a.gerador, a.pecas, a.vezes
    busca = "prata 19"
    with tempfile.TemporaryDirectory(prefix="orbisle-grande-") as casa:
        ambiente = ambiente_isolado(casa)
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
                medidas = [abrir_e_medir(driver, programa, busca) for _ in range(vezes)]
            finally:
                driver.parar()

    def linha(nome, valores):
        print("%-44s median %7.1f ms   min %7.1f   max %7.1f"
              % (nome, statistics.median(valores), min(valores), max(valores)))

    ultima = medidas[-1]
    print("%d runs, %d pieces in the view" % (vezes, ultima["itens"]))
    linha("opening: continue pressed to answer", [m["resposta"] for m in medidas])
    linha("paint: answer to painted cards", [m["pintura"] for m in medidas])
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
