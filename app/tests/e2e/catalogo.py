#!/usr/bin/env python3
"""End-to-end test of a piece's life in the real program, through its screens and native dialogs.

In a temporary home, with the real ONNX Runtime beside the program and a generated model installed
in the models folder: create a collection, add a piece with a photo file, recognise it, export the
spreadsheet and import it back, write the report, remove the piece and bring it back from the
removed-items dialog. The native file dialogs are answered by typing into them (xdotool); a
screenshot of each step goes to ORBISLE_ARTEFATOS.

Run under a display (ctest runs it under `xvfb-run -a`).

usage: catalogo.py ORBISLE GERAR_MODELO_ONNX
"""

import base64
import os
import re
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from janela import Driver, Verificacoes, ambiente_isolado, gerenciador_de_janelas

RAIZ = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
NOME = "Moeda do teste 1945"


def ficha_do_modelo():
    """The catalogue entry as the program carries it: folder id, file name, size and digest."""
    with open(os.path.join(RAIZ, "colecao", "modelo.cpp"), encoding="utf-8") as f:
        fonte = f.read()
    ficha = fonte[fonte.index("const FichaModelo MODELO{"):]
    campo = lambda nome, padrao: re.search(r"\.%s = %s" % (nome, padrao), ficha).group(1)
    return (campo("id", r'"([^"]+)"'), campo("arquivo", r'"([^"]+)"'),
            int(campo("bytes", r"([0-9']+)").replace("'", "")), campo("sha256", r'"([0-9a-f]{64})"'))


def instalar_modelo(gerador, pasta_dos_modelos):
    """A small generated model padded to the catalogue's size, beside the catalogue's digest, so
    that the program counts it as installed and the runtime loads it."""
    id_, arquivo, tamanho, digest = ficha_do_modelo()
    pasta = os.path.join(pasta_dos_modelos, id_)
    os.makedirs(pasta, exist_ok=True)
    destino = os.path.join(pasta, arquivo)
    subprocess.run([gerador, "pequeno", destino, "--bytes", str(tamanho)], check=True,
                   stdout=subprocess.DEVNULL)
    with open(destino + ".sha256", "w", encoding="ascii") as f:
        f.write(digest)


def gravar_foto(caminho, lado=320):
    """A PNG photo of a bronze disc on a light ground."""
    linhas = []
    for y in range(lado):
        linha = bytearray([0])
        for x in range(lado):
            dentro = (x - lado / 2) ** 2 + (y - lado / 2) ** 2 < (lado * 0.38) ** 2
            linha += bytes((176, 120, 60) if dentro else (236, 232, 224))
        linhas.append(bytes(linha))
    bloco = lambda tipo, dados: (struct.pack(">I", len(dados)) + tipo + dados +
                                 struct.pack(">I", zlib.crc32(tipo + dados)))
    with open(caminho, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + bloco(b"IHDR", struct.pack(">IIBBBBB", lado, lado, 8, 2, 0, 0, 0)) +
                bloco(b"IDAT", zlib.compress(b"".join(linhas))) + bloco(b"IEND", b""))


def responder_dialogo(titulo, caminho):
    """Answers the native file dialog of that title with a path, typed as a user would. On a busy
    machine a keystroke can be lost: a dialog still open a few seconds later is answered again."""
    nome = "^%s$" % re.escape(titulo)
    janela = subprocess.run(["xdotool", "search", "--sync", "--limit", "1", "--name", nome],
                            check=True, capture_output=True, text=True, timeout=30).stdout.split()[0]
    for _ in range(3):
        subprocess.run(["xdotool", "windowactivate", "--sync", janela], check=True, timeout=30)
        time.sleep(0.5)
        # The location entry of an open dialog, or the name entry of a save dialog, takes the whole path.
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+l", "ctrl+a"], check=True, timeout=30)
        subprocess.run(["xdotool", "type", "--delay", "20", caminho], check=True, timeout=60)
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "Return"], check=True, timeout=30)
        fim = time.time() + 5
        while time.time() < fim:
            if janela not in subprocess.run(["xdotool", "search", "--name", nome],
                                            capture_output=True, text=True, timeout=30).stdout.split():
                return
            time.sleep(0.2)


class Tela:
    """The program's page through WebDriver: elements found by what they say."""

    def __init__(self, driver, sessao, artefatos):
        self.driver, self.s, self.artefatos = driver, sessao, artefatos

    def pedir(self, metodo, caminho, corpo=None):
        return self.driver.pedir(metodo, "/session/%s%s" % (self.s.sid, caminho), corpo)

    def elemento(self, xpath, limite=20.0):
        fim = time.time() + limite
        while True:
            try:
                return next(iter(self.pedir("POST", "/element", {"using": "xpath", "value": xpath}).values()))
            except RuntimeError:
                if time.time() > fim:
                    raise
                time.sleep(0.1)

    def botao(self, texto, dentro="//"):
        return self.elemento("%sbutton[normalize-space()=%s]" % (dentro, literal(texto)))

    def clicar(self, elemento):
        self.pedir("POST", "/element/%s/click" % elemento, {})

    def escrever(self, elemento, texto):
        self.pedir("POST", "/element/%s/value" % elemento, {"text": texto})

    def campo(self, rotulo):
        return self.elemento("//div[@role='dialog']//label[span[normalize-space()=%s]]//input" % literal(rotulo))

    def texto(self, seletor):
        return self.s.script("const e = document.querySelector(arguments[0]); return e && e.textContent", seletor)

    def esperar(self, condicao, limite=30.0):
        return self.s.esperar(condicao, limite)

    def foto(self, nome):
        with open(os.path.join(self.artefatos, nome + ".png"), "wb") as f:
            f.write(base64.b64decode(self.pedir("GET", "/screenshot")))


def literal(texto):
    return "'%s'" % texto if "'" not in texto else 'concat(\'%s\')' % texto.replace("'", "', \"'\", '")


def verificar(programa, gerador, artefatos):
    confere = Verificacoes()
    with tempfile.TemporaryDirectory(prefix="orbisle-catalogo-") as casa:
        ambiente = ambiente_isolado(casa)
        instalar_modelo(gerador, ambiente["TAMBERLY_MODELOS_PASTA"])
        fotos = os.path.join(casa, "camera")
        saida = os.path.join(casa, "saida")
        os.makedirs(fotos)
        os.makedirs(saida)
        foto = os.path.join(fotos, "moeda.png")
        gravar_foto(foto)
        driver = Driver(ambiente)
        try:
            s = driver.sessao(programa)
            t = Tela(driver, s, artefatos)
            s.esperar("!!document.querySelector('.inicio-grid')")
            situacao = s.invocar("situacao_modelo").get("ok") or {}
            confere("the generated model counts as installed, with the runtime beside the program",
                    situacao.get("instalado") is True and situacao.get("motor") is True, situacao)

            # A new collection in the suggested folder.
            t.clicar(t.botao("Criar coleção"))
            confere("the collection is created", t.esperar("!!document.querySelector('.tela-colecao')"))
            pasta = os.path.join(casa, "Documents", "Minha coleção")
            confere("in the suggested folder", os.path.isfile(os.path.join(pasta, "colecao.json")), pasta)

            # A piece with a photo: it is saved first, then the photo comes in as its front.
            t.clicar(t.botao("Nova peça"))
            t.escrever(t.campo("Nome"), NOME)
            t.clicar(t.botao("Adicionar fotos"))
            responder_dialogo("Fotos da peça", foto)
            confere("the photo comes in as the front",
                    t.esperar("document.querySelector('.ed-lado')?.textContent === 'frente'"),
                    t.texto(".erro-box"))
            confere("the photo is stored in the collection",
                    len(os.listdir(os.path.join(pasta, "fotos"))) == 1 and
                    len(os.listdir(os.path.join(pasta, "miniaturas"))) == 1)
            t.esperar("!!document.querySelector('.ed-foto img')")
            t.foto("1-peca-com-foto")

            # Recognised by the generated model through the real runtime.
            t.clicar(t.botao("Reconhecer"))
            confere("the recognition answers with a suggestion",
                    t.esperar("document.querySelector('.rec-s')?.textContent.startsWith('Parece: ')"),
                    t.texto(".erro-box"))
            pecas = (s.invocar("ver_colecao").get("ok") or {}).get("itens", [])
            confere("the suggestion is stored in the piece",
                    len(pecas) == 1 and pecas[0].get("sugestao") is not None, pecas)
            t.foto("2-reconhecida")
            t.clicar(t.botao("Fechar", "//div[@class='end']/"))
            t.esperar("!document.querySelector('[role=dialog]')")

            # The spreadsheet out and back in.
            csv = os.path.join(saida, "pecas.csv")
            t.clicar(t.botao("Exportar planilha"))
            responder_dialogo("Salvar planilha", csv)
            confere("the spreadsheet is written",
                    t.esperar("document.querySelector('.ok-box')?.textContent.startsWith('Planilha salva em')") and
                    os.path.isfile(csv), t.texto(".erro-box"))
            with open(csv, "rb") as f:
                conteudo = f.read()
            confere("as UTF-8 with its byte-order mark, holding the piece",
                    conteudo.startswith(b"\xef\xbb\xbf") and NOME.encode() in conteudo, conteudo[:200])
            t.clicar(t.botao("Importar planilha"))
            responder_dialogo("Escolha a planilha", csv)
            confere("the spreadsheet comes back in as one more piece",
                    t.esperar("document.querySelector('.ok-box')?.textContent === '1 item entrou na coleção.'") and
                    t.esperar("document.querySelectorAll('.peca').length === 2"), t.texto(".erro-box"))
            t.foto("3-planilha")

            # The report, written where the save dialog says, then offered to open.
            relatorio = os.path.join(saida, "inventario.html")
            t.clicar(t.botao("Relatório"))
            t.clicar(t.botao("Gerar relatório"))
            responder_dialogo("Salvar relatório", relatorio)
            confere("the report is written",
                    # The path is isolated for direction inside the sentence.
                    t.esperar("document.querySelector('[role=dialog] .ok-box')?.textContent === "
                              "'Relatório salvo em \\u2068%s\\u2069.'"
                              % relatorio.replace("\\", "\\\\").replace("'", "\\'")) and os.path.isfile(relatorio),
                    t.texto(".erro-box"))
            with open(relatorio, encoding="utf-8") as f:
                confere("the report lists the piece", NOME in f.read())
            t.botao("Abrir relatório")
            t.foto("4-relatorio")
            t.clicar(t.botao("Fechar", "//div[@class='end']/"))
            t.esperar("!document.querySelector('[role=dialog]')")

            # Removed, then brought back from the removed-items dialog.
            # The piece with the photo (the imported copy has none): its files go to the waste
            # folder and come back with it.
            t.clicar(t.elemento("//button[contains(@class, 'peca')][.//img][.//bdi[normalize-space()=%s]]" % literal(NOME)))
            t.clicar(t.botao("Tirar da coleção"))
            confere("the removed piece leaves the grid",
                    t.esperar("!document.querySelector('[role=dialog]') && "
                              "document.querySelectorAll('.peca').length === 1"))
            t.clicar(t.botao("Removidos"))
            t.esperar("!!document.querySelector('[role=dialog] .par')")
            t.foto("5-removidos")
            t.clicar(t.botao("Trazer de volta"))
            confere("brought back, it is in the grid again",
                    t.esperar("document.querySelectorAll('.peca').length === 2") and
                    t.esperar("!!document.evaluate(\"//p[normalize-space()='Nenhuma peça removida.']\", document, "
                              "null, 9, null).singleNodeValue"))
            t.clicar(t.elemento("//div[@role='dialog']//button[@class='moldura-x']"))
            confere("its card shows its photo again", t.esperar("!document.querySelector('[role=dialog]') && "
                                                                "!!document.querySelector('.peca img')"))
            t.foto("6-restaurada")
            pecas = (s.invocar("ver_colecao").get("ok") or {}).get("itens", [])
            com_foto = [f["arquivo"] for p in pecas for f in p.get("fotos", [])]
            confere("the restored piece keeps its photo",
                    len(com_foto) == 1 and os.path.isfile(os.path.join(pasta, *com_foto[0].split("/"))), pecas)
            s.fechar()
        finally:
            driver.parar()
    return confere.fim()


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: catalogo.py ORBISLE GERAR_MODELO_ONNX")
    artefatos = os.environ.get("ORBISLE_ARTEFATOS") or os.path.join(tempfile.gettempdir(), "orbisle-catalogo")
    os.makedirs(artefatos, exist_ok=True)
    with gerenciador_de_janelas():
        codigo = verificar(sys.argv[1], sys.argv[2], artefatos)
    sys.exit(codigo)


if __name__ == "__main__":
    main()
