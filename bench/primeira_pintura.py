#!/usr/bin/env python3
"""Start-up to the first painted frame: the program against a bare WebKitGTK window.

Both are started by WebKitWebDriver in the same run, alternately, in a temporary home; a run is
timed from asking for the session to the page's first contentful paint, as the page's own paint
timing places it on the clock. The part of it after the page's navigation began is shown beside.
Run under a display (`xvfb-run -a`).

A virtual display has no GPU: WebKit paints through a software GL and compiles every shader its
first frame needs, which alone costs more than the page's own work. On a desktop the compiled
shaders stay in Mesa's cache between starts; here they stay in a cache of the run's own, filled by
one untimed start of each window before the timed ones. `--sem-cache-de-shaders` compiles them
again in every start.

usage: primeira_pintura.py [--vezes N] [--sem-cache-de-shaders] ORBISLE JANELA_NUA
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
    p.add_argument("--sem-cache-de-shaders", action="store_true",
                   help="compile WebKit's shaders again in every start")
    p.add_argument("programa")
    p.add_argument("janela_nua")
    a = p.parse_args()
    tempos = {a.programa: [], a.janela_nua: []}
    paginas = {a.programa: [], a.janela_nua: []}
    with tempfile.TemporaryDirectory(prefix="orbisle-pintura-") as casa, \
            tempfile.TemporaryDirectory(prefix="orbisle-shaders-", ignore_cleanup_errors=True) as shaders:
        ambiente = janela.ambiente_isolado(casa)
        if not a.sem_cache_de_shaders:
            # Its own folder: a process that writes the cache late never holds up the home's removal.
            del ambiente["MESA_SHADER_CACHE_DISABLE"]
            ambiente["MESA_SHADER_CACHE_DIR"] = shaders
        driver = janela.Driver(ambiente)
        try:
            # One start of each, untimed: files into the page cache, shaders into their cache.
            for programa in tempos:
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
    print("program / bare window: %.2f (shaders %s)" % (
        medianas[a.programa] / medianas[a.janela_nua],
        "compiled in every start" if a.sem_cache_de_shaders else "kept between starts"))


if __name__ == "__main__":
    main()
