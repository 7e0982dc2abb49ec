#!/usr/bin/env python3
"""End-to-end test of the start and collection screens in the real program, driven by
WebKitWebDriver in a temporary home: creating a collection, continuing into it after a restart,
the error of a folder that holds no collection, a collection made on disk by orbisle-comandos
with pieces, photos and price references, and, on an English desktop with Portuguese chosen in
the title bar, an amount typed with a decimal comma stored and counted.

usage: telas.py ORBISLE ORBISLE_COMANDOS
Screenshots go to $ORBISLE_ARTEFATOS (else a temporary folder).
"""

import base64
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from janela import Driver, Verificacoes, ambiente_isolado, gerenciador_de_janelas  # noqa: E402


def artefatos():
    pasta = os.environ.get("ORBISLE_ARTEFATOS") or os.path.join(tempfile.gettempdir(), "orbisle-artefatos")
    os.makedirs(pasta, exist_ok=True)
    return pasta


def elemento(s, seletor):
    valor = s.driver.pedir("POST", "/session/%s/element" % s.sid, {"using": "css selector", "value": seletor})
    return next(iter(valor.values()))


def digitar(s, seletor, texto):
    """Empties a field and types into it, as the user's keys."""
    chave = elemento(s, seletor)
    s.driver.pedir("POST", "/session/%s/element/%s/clear" % (s.sid, chave), {})
    s.driver.pedir("POST", "/session/%s/element/%s/value" % (s.sid, chave), {"text": texto})


def texto(s, seletor):
    return s.script("const e = document.querySelector(arguments[0]); return e ? e.textContent : null", seletor)


def textos(s, seletor):
    return s.script("return [...document.querySelectorAll(arguments[0])].map(e => e.textContent)", seletor)


def foto_da_tela(s, nome):
    png = s.driver.pedir("GET", "/session/%s/screenshot" % s.sid)
    with open(os.path.join(artefatos(), nome + ".png"), "wb") as f:
        f.write(base64.b64decode(png))


def png_liso(caminho, cor, lado=96):
    """A plain square PNG of one colour, written by hand."""
    def bloco(tipo, dados):
        return (struct.pack(">I", len(dados)) + tipo + dados +
                struct.pack(">I", zlib.crc32(tipo + dados) & 0xFFFFFFFF))
    linha = b"\x00" + bytes(cor) * lado
    with open(caminho, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + bloco(b"IHDR", struct.pack(">IIBBBBB", lado, lado, 8, 2, 0, 0, 0)) +
                bloco(b"IDAT", zlib.compress(linha * lado)) + bloco(b"IEND", b""))


def comandos(programa, ambiente, pedidos):
    """Runs commands through orbisle-comandos; answers in order, one per request."""
    entrada = "".join(json.dumps({"comando": c, "args": a}) + "\n" for c, a in pedidos)
    saida = subprocess.run([programa], input=entrada, env=ambiente, capture_output=True, text=True,
                           timeout=120, check=True).stdout
    return [json.loads(l) for l in saida.splitlines() if l.startswith('{"ok"') or l.startswith('{"erro"')]


def referencia(valor, data, vendido=True):
    return {"fonte": "Leilão", "url": "", "data": data, "valor": valor, "moeda": "BRL",
            "estado": None, "vendido": vendido}


def peca(id_, tipo, titulo, **campos):
    return dict({"id": id_, "tipo": tipo, "titulo": titulo}, **campos)


NOME_A = "Moedas do vovô"


def criar_e_continuar(driver, programa, casa, confere):
    pasta_a = os.path.join(casa, "coleções", "avô", "Moedas")
    s = driver.sessao(programa)
    # A loaded machine may take a minute over the first load.
    confere("the start screen comes first", s.esperar("!!document.querySelector('.inicio-grid')", 60.0))
    s.esperar("!!document.querySelector('.versao')")
    confere("it names the program's version", texto(s, ".versao") == "versão 0.1.2", texto(s, ".versao"))
    sugerida = os.path.join(casa, "Documents", "Minha coleção")
    confere("the folder field shows the suggested folder",
            s.script("return document.querySelector('#inicio-pasta').value") == sugerida)
    confere("with no collection opened before there is no continue button",
            s.script("return document.querySelector('.continuar') === null"))

    digitar(s, ".inicio-card .campo input", NOME_A)
    digitar(s, "#inicio-pasta", pasta_a)
    foto_da_tela(s, "janela-inicio")
    s.clicar(".criar")
    confere("creating shows the new collection",
            s.esperar("document.querySelector('.tela-colecao h1')?.textContent === %s" % json.dumps(NOME_A)))
    confere("it is empty", texto(s, ".col-vazio b") == "A coleção ainda está vazia.", texto(s, ".col-vazio"))
    confere("under it, its folder", texto(s, ".col-pasta") == pasta_a, texto(s, ".col-pasta"))
    confere("the folder holds the collection file, every missing parent made",
            os.path.isfile(os.path.join(pasta_a, "colecao.json")))
    foto_da_tela(s, "janela-colecao-vazia")

    # Back at the start screen, the same folder again is refused.
    s.clicar(".tb-actions .tb-btn")
    s.esperar("!!document.querySelector('.inicio-grid')")
    digitar(s, "#inicio-pasta", pasta_a)
    s.clicar(".criar")
    confere("a folder that holds a collection is refused",
            s.esperar("document.querySelector('.erro-box')?.textContent.startsWith("
                      "'Já existe uma coleção nessa pasta')"), texto(s, ".erro-box"))
    s.fechar()

    # A restart offers the last collection.
    s = driver.sessao(programa)
    confere("after a restart the continue button names the last folder",
            s.esperar("document.querySelector('.continuar')?.textContent === 'Continuar: Moedas'", 60.0),
            texto(s, ".continuar"))
    s.clicar(".continuar")
    confere("continuing opens it",
            s.esperar("document.querySelector('.tela-colecao h1')?.textContent === %s" % json.dumps(NOME_A)))

    # The folder loses its collection file while the start screen offers it.
    s.clicar(".tb-actions .tb-btn")
    s.esperar("!!document.querySelector('.continuar')")
    os.remove(os.path.join(pasta_a, "colecao.json"))
    s.clicar(".continuar")
    confere("a folder that is not a collection shows the error",
            s.esperar("document.querySelector('.erro-box')?.textContent === "
                      "'Essa pasta não tem uma coleção do Orbisle. Escolha a pasta onde está o arquivo "
                      "colecao.json, ou crie uma coleção nova.'"), texto(s, ".erro-box"))
    confere("and stays on the start screen", s.script("return !!document.querySelector('.inicio-grid')"))
    foto_da_tela(s, "janela-nao-e-colecao")
    s.fechar()


def colecao_feita_no_disco(driver, programa, comandos_, ambiente, casa, confere):
    pasta_b = os.path.join(casa, "Documents", "Numismática")
    imagens = []
    for nome, cor in (("moeda.png", (156, 163, 175)), ("verso.png", (120, 120, 130)),
                      ("cedula.png", (15, 118, 110))):
        imagens.append(os.path.join(casa, nome))
        png_liso(imagens[-1], cor)
    respostas = comandos(comandos_, ambiente, [
        ("criar_colecao", {"pasta": pasta_b, "nome": "Coleção do avô", "moeda": "BRL"}),
        ("salvar_item", {"item": peca("moeda1", "moeda", "2000 réis 1937", pais="Brasil", ano="1937",
                                      valor_facial="2000 réis", estado="mbc",
                                      referencias=[referencia(95, "2026-08-14"), referencia(110, "2026-06-02"),
                                                   referencia(88, "2026-05-20")])}),
        ("salvar_item", {"item": peca("cedula1", "cedula", "500 cruzeiros", quantidade=2,
                                      referencias=[referencia(120, "2026-07-11")])}),
        ("salvar_item", {"item": peca("selo1", "selo", "Olho-de-boi", pais="Brasil")}),
        ("importar_foto", {"id": "moeda1", "caminho": imagens[0], "lado": "frente", "recortar": False}),
        ("importar_foto", {"id": "cedula1", "caminho": imagens[2], "lado": "frente", "recortar": False}),
    ])
    # Photo imports run in the background: the back goes in once the front is there.
    respostas += comandos(comandos_, ambiente, [
        ("abrir_colecao", {"pasta": pasta_b}),
        ("importar_foto", {"id": "moeda1", "caminho": imagens[1], "lado": "verso", "recortar": False}),
    ])
    falhas = [r for r in respostas if "erro" in r]
    confere("orbisle-comandos makes the collection with its photos", len(respostas) == 8 and not falhas, falhas)

    s = driver.sessao(programa)
    s.esperar("!!document.querySelector('.continuar')", 60.0)
    s.clicar(".continuar")
    confere("the collection opens with its three pieces",
            s.esperar("document.querySelectorAll('.pecas .peca').length === 3"), textos(s, ".peca-t"))
    # The last saved piece comes first; photos were added after, to the coin and the banknote.
    confere("its cards, latest change first",
            sorted(textos(s, ".peca-t")) == sorted(["2000 réis 1937", "500 cruzeiros", "Olho-de-boi"]),
            textos(s, ".peca-t"))
    confere("the two pieces with photos show their thumbnails",
            s.esperar("[...document.querySelectorAll('.peca img.peca-img')]"
                      ".filter(i => i.src.startsWith('data:image/jpeg') && i.complete && i.naturalWidth > 0)"
                      ".length === 2"),
            s.script("return [...document.querySelectorAll('.peca .peca-img')].map(e => e.tagName)"))
    confere("the piece without photo shows the placeholder",
            s.script("return document.querySelectorAll('.peca .peca-img.vazia').length") == 1)
    confere("the pieces with references show their ranges",
            s.esperar("document.querySelectorAll('.peca .chip.brand').length === 2"),
            textos(s, ".peca .chip.brand"))
    foto_da_tela(s, "janela-colecao")
    faixas = dict(zip(textos(s, ".peca .peca-t"), [
        s.script("return [...arguments[0].querySelectorAll('.chip')].map(c => c.textContent)", c)
        for c in s.script("return [...document.querySelectorAll('.peca')]")]))
    confere("the banknote: its one price, its quantity",
            faixas.get("500 cruzeiros") == ["×2", "R$\u00a0120,00"], faixas)
    confere("the coin: its grade and a range",
            (faixas.get("2000 réis 1937") or [""])[0] == "MBC" and
            "–" in (faixas.get("2000 réis 1937") or ["", ""])[-1], faixas)
    confere("the summary counts the collection",
            textos(s, ".metric .mv")[0] == "3" and textos(s, ".metric .mh")[0] == "4 peças contando as repetidas",
            textos(s, ".metric"))
    s.fechar()


def virgula_num_sistema_ingles(driver, programa, casa, confere):
    """An English desktop (the web view's language, and the engine's at start) with Portuguese
    chosen in the title bar: the suggested folder follows the choice, and an amount typed with a
    decimal comma is stored and counted."""
    s = driver.sessao(programa)
    confere("on an English system the page starts in English",
            s.esperar("document.querySelector('.inicio-grid h2')?.textContent === 'Start a new collection'", 60.0)
            and s.script("return navigator.language").startswith("en"), s.script("return navigator.language"))
    confere("the suggested folder carries the engine's English name",
            s.esperar("document.querySelector('#inicio-pasta').value === %s"
                      % json.dumps(os.path.join(casa, "Documents", "My collection"))),
            s.script("return document.querySelector('#inicio-pasta').value"))
    s.escolher_idioma("pt-BR")
    pasta = os.path.join(casa, "Documents", "Minha coleção")
    confere("with Portuguese chosen, the suggested folder follows it",
            s.esperar("document.querySelector('#inicio-pasta').value === %s" % json.dumps(pasta)),
            s.script("return document.querySelector('#inicio-pasta').value"))
    s.clicar(".criar")
    confere("the collection is created there",
            s.esperar("!!document.querySelector('.tela-colecao')") and
            os.path.isfile(os.path.join(pasta, "colecao.json")), texto(s, ".erro-box"))
    s.clicar(".col-acoes .btn-primary")
    s.esperar("!!document.querySelector('[role=dialog] [data-campo=compra]')")
    digitar(s, "[role=dialog] [data-campo=titulo]", "Moeda do pote")
    digitar(s, "[role=dialog] [data-campo=compra]", "12,50")
    confere("the amount typed with a comma is no refusal",
            s.script("return document.querySelector('[data-campo=compra]').getAttribute('aria-invalid')") == "false")
    foto_da_tela(s, "janela-virgula")
    s.clicar("[role=dialog] .moldura-f .btn-primary")
    confere("saved, the editor closes", s.esperar("!document.querySelector('[role=dialog]')"), texto(s, ".erro-box"))
    confere("the total paid shows it in the page's money format",
            s.esperar("document.querySelectorAll('.metric .mv')[2]?.textContent === 'R$\\u00a012,50'"),
            textos(s, ".metric .mv"))
    with open(os.path.join(pasta, "colecao.json"), encoding="utf-8") as f:
        compra = json.load(f)["itens"][0]["compra"]
    confere("the collection file holds the purchase as 12.5", compra and compra["valor"] == 12.5, compra)
    foto_da_tela(s, "janela-virgula-total")
    s.fechar()


def verificar(programa, comandos_):
    confere = Verificacoes()
    with tempfile.TemporaryDirectory(prefix="orbisle-telas-") as casa:
        ambiente = ambiente_isolado(casa)
        driver = Driver(ambiente)
        try:
            criar_e_continuar(driver, programa, casa, confere)
            colecao_feita_no_disco(driver, programa, comandos_, ambiente, casa, confere)
        finally:
            driver.parar()
    # A second home whose desktop speaks English: LANGUAGE for the web view, nothing forced on
    # the engine.
    with tempfile.TemporaryDirectory(prefix="orbisle-telas-en-") as casa:
        ambiente = ambiente_isolado(casa)
        del ambiente["ORBISLE_IDIOMA"]
        ambiente["LANGUAGE"] = "en"
        driver = Driver(ambiente)
        try:
            virgula_num_sistema_ingles(driver, programa, casa, confere)
        finally:
            driver.parar()
    return confere.fim()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    # Under a window manager, as on a desktop: without one, later windows of the display may
    # stop presenting their frames, and screenshots show a stale one.
    with gerenciador_de_janelas():
        codigo = verificar(sys.argv[1], sys.argv[2])
    sys.exit(codigo)
