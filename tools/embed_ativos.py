#!/usr/bin/env python3
"""Turns a folder into a table of files compiled into the program.

Every file is Brotli-compressed (quality 11, window 2^22) with the `brotli` tool; the compressed
streams go into one data file that the generated C++ source includes with `.incbin`. Keys are
"/" followed by the path inside the folder. The keys are laid out in a perfect hash map (one hash
of the key picks a bucket, the bucket's displacement picks the slot), the same scheme that
app/contexto_ativos.cpp reads. Script files get SHA-256 source hashes for the content security
policy, and every HTML page the hashes of its own inline scripts and styles.

usage: embed_ativos.py --raiz DIR --funcao NAMESPACE::NAME --saida OUT.cpp --dados OUT.bin
"""

import argparse
import base64
import hashlib
import html.parser
import os
import subprocess
import sys

MASCARA = (1 << 64) - 1


def fnv1a(chave: bytes) -> int:
    h = 0xCBF29CE484222325
    for c in chave:
        h ^= c
        h = (h * 0x100000001B3) & MASCARA
    return h


def misturar(z: int) -> int:
    z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASCARA
    z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASCARA
    return z ^ (z >> 31)


def slot(h: int, d: int, m: int) -> int:
    return misturar(h ^ ((d * 0x9E3779B97F4A7C15) & MASCARA)) % m


def mapa_perfeito(chaves):
    """Returns (slots, displacements): slots[i] is the index into `chaves` stored at slot i."""
    n = len(chaves)
    if n == 0:
        return [], []
    nb = max(1, (n + 1) // 2)
    hashes = [fnv1a(c) for c in chaves]
    baldes = [[] for _ in range(nb)]
    for i, h in enumerate(hashes):
        baldes[h % nb].append(i)
    deslocamentos = [0] * nb
    ocupados = [None] * n
    for b in sorted(range(nb), key=lambda b: -len(baldes[b])):
        if not baldes[b]:
            continue
        for d in range(1 << 32):
            posicoes = [slot(hashes[i], d, n) for i in baldes[b]]
            if len(set(posicoes)) == len(posicoes) and all(ocupados[p] is None for p in posicoes):
                for i, p in zip(baldes[b], posicoes):
                    ocupados[p] = i
                deslocamentos[b] = d
                break
        else:
            sys.exit("embed_ativos: no displacement found")
    return ocupados, deslocamentos


class Embutidos(html.parser.HTMLParser):
    """Collects the text of inline <script> (without src) and <style> elements."""

    def __init__(self):
        super().__init__(convert_charrefs=False)
        self.aberto = None
        self.texto = []
        self.achados = []  # (kind, text)

    def handle_starttag(self, tag, attrs):
        if tag == "script" and not any(nome == "src" for nome, _ in attrs):
            self.aberto = "script"
        elif tag == "style":
            self.aberto = "estilo"
        else:
            return
        self.texto = []

    def handle_data(self, data):
        if self.aberto:
            self.texto.append(data)

    def handle_endtag(self, tag):
        if self.aberto and tag in ("script", "style"):
            self.achados.append((self.aberto, "".join(self.texto)))
            self.aberto = None


def hash_de_fonte(dados: bytes) -> str:
    return "'sha256-" + base64.b64encode(hashlib.sha256(dados).digest()).decode() + "'"


def literal(texto: bytes) -> str:
    saida = []
    for c in texto:
        if 0x20 <= c < 0x7F and c not in (0x22, 0x5C, 0x3F):
            saida.append(chr(c))
        else:
            saida.append("\\%03o" % c)
    return '"' + "".join(saida) + '"'


def comprimir(caminho: str) -> bytes:
    return subprocess.run(["brotli", "-c", "-q", "11", "-w", "22", caminho],
                          check=True, stdout=subprocess.PIPE).stdout


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--raiz", required=True)
    p.add_argument("--funcao", required=True)
    p.add_argument("--saida", required=True)
    p.add_argument("--dados", required=True)
    a = p.parse_args()

    arquivos = []
    for pasta, subpastas, nomes in os.walk(a.raiz):
        subpastas.sort()
        for nome in sorted(nomes):
            completo = os.path.join(pasta, nome)
            chave = "/" + os.path.relpath(completo, a.raiz).replace(os.sep, "/")
            arquivos.append((chave.encode(), completo))
    arquivos.sort()

    blob = bytearray()
    entradas = []  # (key, offset, length)
    scripts = []
    paginas = []  # (key, [(kind, hash)])
    for chave, completo in arquivos:
        with open(completo, "rb") as f:
            conteudo = f.read()
        comprimido = comprimir(completo)
        entradas.append((chave, len(blob), len(comprimido)))
        blob += comprimido
        if chave.endswith(b".js") or chave.endswith(b".mjs"):
            scripts.append(hash_de_fonte(conteudo))
        if chave.endswith(b".html"):
            leitor = Embutidos()
            leitor.feed(conteudo.decode("utf-8", errors="replace"))
            paginas.append((chave, [(tipo, hash_de_fonte(texto.encode()))
                                    for tipo, texto in leitor.achados]))

    os.makedirs(os.path.dirname(os.path.abspath(a.dados)), exist_ok=True)
    with open(a.dados, "wb") as f:
        f.write(blob)

    ns, _, funcao = a.funcao.rpartition("::")
    simbolo = "orbisle_embutido_" + a.funcao.replace("::", "_")
    incbin = os.path.abspath(a.dados).replace("\\", "\\\\").replace('"', '\\"')

    slots, desl = mapa_perfeito([c for c, _, _ in entradas])
    slots_p, desl_p = mapa_perfeito([c for c, _ in paginas])

    tipo_cpp = {"script": "app::HashDeFonte::Tipo::script", "estilo": "app::HashDeFonte::Tipo::estilo"}
    linhas = [
        "// Generated by tools/embed_ativos.py; do not edit.",
        '#include "app/contexto.hpp"',
        "",
        '__asm__(".section .rodata.%s,\\"a\\",@progbits\\n"' % simbolo,
        '        ".balign 16\\n"',
        '        ".globl %s\\n"' % simbolo,
        '        ".hidden %s\\n"' % simbolo,
        '        ".type %s,@object\\n"' % simbolo,
        '        "%s:\\n"' % simbolo,
        '        ".incbin \\"%s\\"\\n"' % incbin.replace("\\", "\\\\").replace('"', '\\"'),
        '        ".byte 0\\n"',
        '        ".size %s, .-%s\\n"' % (simbolo, simbolo),
        '        ".previous\\n");',
        'extern "C" const char %s[];' % simbolo,
        "",
        "namespace %s {" % ns if ns else "",
        "namespace {",
        "",
    ]

    def vetor(nome, tipo, itens):
        if not itens:
            return ["const std::span<const %s> %s{};" % (tipo, nome)]
        return ["const %s %s_dados[] = {" % (tipo, nome)] + ["    %s," % i for i in itens] + [
            "};", "const std::span<const %s> %s{%s_dados};" % (tipo, nome, nome)]

    linhas += vetor("ARQUIVOS", "app::Ativo", [
        "{%s, {%s + %d, %d}}" % (literal(entradas[i][0]), simbolo, entradas[i][1], entradas[i][2])
        for i in slots])
    linhas += vetor("DESLOCAMENTOS", "std::uint32_t", [str(d) for d in desl])
    linhas += vetor("SCRIPTS", "app::HashDeFonte",
                    ["{app::HashDeFonte::Tipo::script, %s}" % literal(h.encode()) for h in scripts])
    for n, (_, hashes) in enumerate(paginas):
        linhas += vetor("PAGINA_%d" % n, "app::HashDeFonte",
                        ["{%s, %s}" % (tipo_cpp[t], literal(h.encode())) for t, h in hashes])
    linhas += vetor("PAGINAS", "app::HashesDaPagina",
                    ["{%s, PAGINA_%d}" % (literal(paginas[i][0]), i) for i in slots_p])
    linhas += vetor("DESLOCAMENTOS_PAGINAS", "std::uint32_t", [str(d) for d in desl_p])
    linhas += [
        "",
        "}  // namespace",
        "",
        "const app::Ativos& %s() {" % funcao,
        "  static const app::Ativos tabela{{ARQUIVOS, DESLOCAMENTOS}, SCRIPTS,",
        "                                 {PAGINAS, DESLOCAMENTOS_PAGINAS}};",
        "  return tabela;",
        "}",
        "",
        "}  // namespace %s" % ns if ns else "",
    ]
    with open(a.saida, "w") as f:
        f.write("\n".join(linhas) + "\n")


if __name__ == "__main__":
    main()
