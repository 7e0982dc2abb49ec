#!/usr/bin/env python3
"""Writes colecao/rotulos.json, the label set the recognition carries.

The real label vectors are the image model's own text embeddings of the labels, made with the
model's text encoder, which cannot be obtained here. Until they can, this tool makes provisional
ones: for each label, 768 values drawn from a normal distribution by a generator seeded with the
SHA-256 of "orbisle-rotulo/<group>/<label>", scaled to unit length and rounded to five decimals.
They are unit vectors as the file requires, but they do not point where the model puts photos of
such pieces, so type suggestions made with them mean nothing; similar pieces and duplicates do
not use them. The file's "modelo" field says so.

The output is the same on every run and every machine (only hashlib and integer arithmetic feed
the values; the rounding uses Python's own float repr).

    tools/gerar_rotulos.py                 write colecao/rotulos.json
    tools/gerar_rotulos.py --conferir F    exit 1 unless F holds exactly what this tool writes
"""

import argparse
import hashlib
import json
import math
import pathlib
import struct
import sys

DIMENSAO = 768
MODELO = ("provisional: seeded random unit vectors from tools/gerar_rotulos.py, "
          "not the text embeddings of siglip-base-patch16-224")
GRUPOS = {
    "tipo": ["moeda", "cedula", "selo", "carta", "medalha", "outro"],
    "carta": ["pokemon", "magic", "yugioh", "esporte", "figurinha"],
}
# What the file promises of every vector.
TOLERANCIA = 4e-6
MINIMO, MAXIMO = -0.737, 0.569


def uniformes(semente: bytes):
    """Endless uniform values in (0, 1), 53 bits each, from SHA-256 in counter mode."""
    contador = 0
    while True:
        bloco = hashlib.sha256(semente + struct.pack("<Q", contador)).digest()
        contador += 1
        for i in range(0, 32, 8):
            (n,) = struct.unpack("<Q", bloco[i:i + 8])
            yield ((n >> 11) + 0.5) / float(1 << 53)


def vetor(grupo: str, rotulo: str, tentativa: int):
    u = uniformes(f"orbisle-rotulo/{grupo}/{rotulo}/{tentativa}".encode())
    valores = []
    while len(valores) < DIMENSAO:  # Box-Muller, two normal values per pair
        r = math.sqrt(-2.0 * math.log(next(u)))
        t = 2.0 * math.pi * next(u)
        valores += [r * math.cos(t), r * math.sin(t)]
    valores = valores[:DIMENSAO]
    norma = math.sqrt(sum(v * v for v in valores))
    return [round(v / norma, 5) for v in valores]


def aceitavel(valores):
    comprimento = math.sqrt(sum(v * v for v in valores))
    return abs(comprimento - 1.0) <= TOLERANCIA and all(MINIMO <= v <= MAXIMO for v in valores)


def rotulos():
    grupos = {}
    for grupo, nomes in GRUPOS.items():
        grupos[grupo] = {}
        for nome in nomes:
            # Rounding can push the length past the tolerance; the next seed is tried then.
            tentativa = 0
            while not aceitavel(valores := vetor(grupo, nome, tentativa)):
                tentativa += 1
            grupos[grupo][nome] = valores
    return {"modelo": MODELO, "escala": 100.0, "grupos": grupos}


def texto():
    return json.dumps(rotulos(), separators=(",", ":"), ensure_ascii=True)


def main():
    raiz = pathlib.Path(__file__).resolve().parent.parent
    args = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    args.add_argument("--conferir", type=pathlib.Path, metavar="F")
    opcoes = args.parse_args()
    if opcoes.conferir:
        if opcoes.conferir.read_bytes() != texto().encode():
            print(f"{opcoes.conferir} differs from what tools/gerar_rotulos.py writes",
                  file=sys.stderr)
            return 1
        return 0
    (raiz / "colecao" / "rotulos.json").write_bytes(texto().encode())
    return 0


if __name__ == "__main__":
    sys.exit(main())
