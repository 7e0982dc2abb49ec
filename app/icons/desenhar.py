#!/usr/bin/env python3
"""Draws the program's icon: a gold coin with a star on a teal rounded square.

Writes <size>x<size>.png for the seven sizes into the given folder. Shapes are signed distance
functions; each pixel's coverage comes from its distance to the edge, so every size is drawn
sharp and anti-aliased without scaling a bitmap.

usage: desenhar.py OUT_DIR
"""

import math
import os
import struct
import sys
import zlib

TAMANHOS = (16, 24, 32, 48, 64, 128, 256)

FUNDO = (23, 92, 104)
ARO = (168, 118, 34)
MOEDA = (232, 186, 82)
ESTRELA = (168, 118, 34)


def quadrado_arredondado(x, y, meio, raio):
    qx = abs(x - 0.5) - (meio - raio)
    qy = abs(y - 0.5) - (meio - raio)
    fora = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return fora + min(max(qx, qy), 0.0) - raio


def disco(x, y, raio):
    return math.hypot(x - 0.5, y - 0.5) - raio


def pontas_da_estrela(raio_externo, raio_interno):
    pontos = []
    for i in range(10):
        r = raio_externo if i % 2 == 0 else raio_interno
        a = -math.pi / 2 + i * math.pi / 5
        pontos.append((0.5 + r * math.cos(a), 0.5 + r * math.sin(a)))
    return pontos


ESTRELA_POLIGONO = pontas_da_estrela(0.19, 0.08)


def poligono(x, y, pontos):
    """Signed distance to a simple polygon: negative inside."""
    d = float("inf")
    dentro = False
    n = len(pontos)
    for i in range(n):
        ax, ay = pontos[i]
        bx, by = pontos[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        wx, wy = x - ax, y - ay
        t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
        d = min(d, math.hypot(wx - ex * t, wy - ey * t))
        if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
            dentro = not dentro
    return -d if dentro else d


def cobertura(distancia, tamanho):
    return max(0.0, min(1.0, 0.5 - distancia * tamanho))


def sobre(base, cor, alfa):
    r, g, b, a = base
    fora = a * (1 - alfa)
    total = alfa + fora
    if total <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    return tuple((c * alfa + bc * fora) / total for c, bc in zip(cor, (r, g, b))) + (total,)


def pixel(x, y, tamanho):
    p = (0.0, 0.0, 0.0, 0.0)
    camadas = (
        (FUNDO, quadrado_arredondado(x, y, 0.47, 0.2)),
        (ARO, disco(x, y, 0.36)),
        (MOEDA, disco(x, y, 0.30)),
        (ESTRELA, poligono(x, y, ESTRELA_POLIGONO)),
    )
    for cor, d in camadas:
        alfa = cobertura(d, tamanho)
        if alfa > 0:
            p = sobre(p, cor, alfa)
    return bytes(max(0, min(255, round(c))) for c in p[:3]) + bytes([round(p[3] * 255)])


def png(tamanho):
    linhas = bytearray()
    for j in range(tamanho):
        linhas.append(0)
        for i in range(tamanho):
            linhas += pixel((i + 0.5) / tamanho, (j + 0.5) / tamanho, tamanho)

    def bloco(tipo, dados):
        return (struct.pack(">I", len(dados)) + tipo + dados +
                struct.pack(">I", zlib.crc32(tipo + dados) & 0xFFFFFFFF))

    cabecalho = struct.pack(">IIBBBBB", tamanho, tamanho, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + bloco(b"IHDR", cabecalho) +
            bloco(b"IDAT", zlib.compress(bytes(linhas), 9)) + bloco(b"IEND", b""))


def main():
    pasta = sys.argv[1]
    os.makedirs(pasta, exist_ok=True)
    for t in TAMANHOS:
        with open(os.path.join(pasta, "%dx%d.png" % (t, t)), "wb") as f:
            f.write(png(t))


if __name__ == "__main__":
    main()
