#!/usr/bin/env python3
"""Start-up to the first painted frame: the program against a bare WebKitGTK window.

Both are started by WebKitWebDriver in the same run, alternately, in a temporary home; a run is
timed from asking for the session to the page's first contentful paint, as the page's own paint
timing places it on the clock. The part of it after the page's navigation began is shown beside.
Run under a display (`xvfb-run -a`).

usage: primeira_pintura.py [--vezes N] ORBISLE JANELA_NUA
"""

import argparse
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "tests", "e2e"))
import janela  # noqa: E402  (the window tests' driver and isolated environment)

PINTURA = ("const p = performance.getEntriesByName('first-contentful-paint')[0];"
           "return [performance.timeOrigin + p.startTime, p.startTime]")


def uma_partida(driver, programa):
    inicio = time.time() * 1000
    s = driver.sessao(programa)
    try:
        if not s.esperar("performance.getEntriesByName('first-contentful-paint').length > 0"):
            sys.exit("%s never painted" % programa)
        pintura, desde_a_navegacao = s.script(PINTURA)
        return pintura - inicio, desde_a_navegacao
    finally:
        s.fechar()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--vezes", type=int, default=9)
    p.add_argument("programa")
    p.add_argument("janela_nua")
    a = p.parse_args()
    tempos = {a.programa: [], a.janela_nua: []}
    paginas = {a.programa: [], a.janela_nua: []}
    with tempfile.TemporaryDirectory(prefix="orbisle-pintura-") as casa:
        ambiente = janela.ambiente_isolado(casa)
        driver = janela.Driver(ambiente)
        try:
            for programa in tempos:  # one start of each, untimed: files into the page cache
                uma_partida(driver, programa)
            for _ in range(a.vezes):
                for programa, lista in tempos.items():
                    total, pagina = uma_partida(driver, programa)
                    lista.append(total)
                    paginas[programa].append(pagina)
        finally:
            driver.parar()
    medianas = {}
    for programa, lista in tempos.items():
        medianas[programa] = statistics.median(lista)
        print("%-12s start to first paint: median %5.0f ms  min %5.0f ms  max %5.0f ms  (%d runs);"
              " of it from the page's navigation: median %4.0f ms"
              % (os.path.basename(programa), medianas[programa], min(lista), max(lista), len(lista),
                 statistics.median(paginas[programa])))
    print("program / bare window: %.2f" % (medianas[a.programa] / medianas[a.janela_nua]))


if __name__ == "__main__":
    main()
