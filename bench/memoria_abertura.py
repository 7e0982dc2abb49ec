#!/usr/bin/env python3
"""What opening the large collection adds to the engine's peak memory.

The collection that gerar_colecao writes (10,000 pieces unless told) is opened by orbisle-comandos
(the program's commands without the window) answering abrir_colecao; the same tool answering sobre
is the baseline. Each figure is the process's peak resident set size as the kernel accounts it for
the finished process (getrusage of the child), the median of several runs. The difference is
printed beside the size of colecao.json.

usage: bench/memoria_abertura.py [--pecas N] [--vezes R] ORBISLE_COMANDOS GERAR_COLECAO
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile


def pico_kib(programa, pedido, ambiente):
    """Runs the tool on one invocation; answers its peak RSS in KiB and its answer line."""
    with tempfile.TemporaryFile() as saida:
        processo = subprocess.Popen([programa], stdin=subprocess.PIPE, stdout=saida, env=ambiente)
        processo.stdin.write((json.dumps(pedido) + "\n").encode())
        processo.stdin.close()
        _, estado, uso = os.wait4(processo.pid, 0)
        processo.returncode = os.waitstatus_to_exitcode(estado)
        if processo.returncode != 0:
            sys.exit("%s ended with %d" % (programa, processo.returncode))
        saida.seek(0)
        resposta = saida.read(64).decode(errors="replace")
    return uso.ru_maxrss, resposta


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--pecas", type=int, default=10000)
    p.add_argument("--vezes", type=int, default=3)
    p.add_argument("comandos")
    p.add_argument("gerador")
    a = p.parse_args()
    with tempfile.TemporaryDirectory(prefix="orbisle-memoria-") as casa:
        ambiente = {k: v for k, v in os.environ.items() if k not in ("APPDATA", "XDG_CONFIG_HOME", "XDG_DATA_HOME")}
        ambiente.update(HOME=casa, XDG_CONFIG_HOME=os.path.join(casa, "config"),
                        XDG_DATA_HOME=os.path.join(casa, "dados"), ORBISLE_IDIOMA="pt-BR")
        pasta = os.path.join(casa, "Grande")
        subprocess.run([a.gerador, pasta, str(a.pecas)], env=ambiente, check=True)
        arquivo = os.path.getsize(os.path.join(pasta, "colecao.json"))

        medidas = {"sobre": [], "abrir_colecao": []}
        for _ in range(a.vezes):
            for comando, args in (("sobre", {}), ("abrir_colecao", {"pasta": pasta})):
                kib, resposta = pico_kib(a.comandos, {"comando": comando, "args": args}, ambiente)
                if not resposta.startswith('{"ok":'):
                    sys.exit("%s failed: %s" % (comando, resposta))
                medidas[comando].append(kib * 1024)

    sobre = statistics.median(medidas["sobre"])
    abrir = statistics.median(medidas["abrir_colecao"])
    mb = 1e6
    print("opening %d pieces: colecao.json %.1f MB; peak RSS (median of %d) sobre %.1f MB, "
          "abrir_colecao %.1f MB" % (a.pecas, arquivo / mb, a.vezes, sobre / mb, abrir / mb))
    print("opening adds %.1f MB to the peak: %.2fx the size of colecao.json"
          % ((abrir - sobre) / mb, (abrir - sobre) / arquivo))
    return 0


if __name__ == "__main__":
    sys.exit(main())
