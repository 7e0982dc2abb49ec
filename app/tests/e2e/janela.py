#!/usr/bin/env python3
"""End-to-end test of the real program: its window driven by WebKitWebDriver.

Run under a display (ctest runs it under `xvfb-run -a`). Everything the program stores goes to a
temporary home; the only other addresses are local ones.

usage: janela.py ORBISLE
"""

import argparse
import contextlib
import http.server
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.error
import urllib.request

URL_DA_PAGINA = "orbisle://localhost/index.html"
PNG_1X1 = ("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==")


def porta_livre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Servidor:
    """A local web server that only counts what it is asked for."""

    def __init__(self):
        pedidos = self.pedidos = []

        class Tratador(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                pedidos.append(self.path)
                self.send_response(200)
                self.send_header("Content-Type", "image/png")
                self.end_headers()
                import base64
                self.wfile.write(base64.b64decode(PNG_1X1))

            def log_message(self, *args):
                pass

        self.http = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Tratador)
        self.endereco = "http://127.0.0.1:%d" % self.http.server_address[1]
        threading.Thread(target=self.http.serve_forever, daemon=True).start()

    def parar(self):
        self.http.shutdown()


class Sessao:
    def __init__(self, driver, sid):
        self.driver, self.sid = driver, sid

    def script(self, corpo, *args):
        return self.driver.pedir("POST", "/session/%s/execute/sync" % self.sid,
                                 {"script": corpo, "args": list(args)})

    def assincrono(self, corpo, *args):
        """Runs `corpo` with `feito` as its completion callback."""
        return self.driver.pedir("POST", "/session/%s/execute/async" % self.sid,
                                 {"script": "const feito = arguments[arguments.length - 1];\n" + corpo,
                                  "args": list(args)})

    def invocar(self, comando, args=None):
        """The command's answer as {"ok": value} or {"erro": rejection}."""
        return self.assincrono(
            "window.__ORBISLE_BRIDGE__.invoke(arguments[0], arguments[1])"
            ".then(v => feito({ok: v}), e => feito({erro: e}));",
            comando, {} if args is None else args)

    def url(self):
        return self.driver.pedir("GET", "/session/%s/url" % self.sid)

    def clicar(self, seletor):
        """Clicks the first element the CSS selector finds. The click is the page's own, so the
        driver does not wait for a window that may be minimised or gone afterwards."""
        self.script("document.querySelector(arguments[0]).click()", seletor)

    def escolher_idioma(self, codigo):
        """Chooses a language in the title bar's select, as a change by the user."""
        self.script("const s = document.querySelector('.tb-lang select'); s.value = arguments[0];"
                    "s.dispatchEvent(new Event('change', {bubbles: true}));", codigo)

    def esperar(self, condicao, limite=20.0):
        fim = time.time() + limite
        while time.time() < fim:
            with contextlib.suppress(Exception):
                if self.script("return " + condicao):
                    return True
            time.sleep(0.05)
        return False

    def fechar(self):
        self.driver.pedir("DELETE", "/session/%s" % self.sid)


class Driver:
    def __init__(self, ambiente):
        self.porta = porta_livre()
        self.processo = subprocess.Popen(
            ["WebKitWebDriver", "--port=%d" % self.porta], env=ambiente,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        fim = time.time() + 20
        while True:
            try:
                self.pedir("GET", "/status")
                break
            except OSError:
                if time.time() > fim:
                    raise
                time.sleep(0.05)

    def pedir(self, metodo, caminho, corpo=None):
        dados = json.dumps(corpo).encode() if corpo is not None else None
        pedido = urllib.request.Request("http://127.0.0.1:%d%s" % (self.porta, caminho), data=dados,
                                        method=metodo,
                                        headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(pedido, timeout=120) as r:
                resposta = json.loads(r.read())
        except urllib.error.HTTPError as e:
            resposta = json.loads(e.read())
            raise RuntimeError("%s %s: %s" % (metodo, caminho, resposta.get("value")))
        return resposta.get("value")

    def sessao(self, programa):
        valor = self.pedir("POST", "/session", {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": {"binary": programa, "args": []}}}})
        return Sessao(self, valor["sessionId"])

    def parar(self):
        self.processo.terminate()
        self.processo.wait(10)


def ambiente_isolado(casa):
    ambiente = {k: v for k, v in os.environ.items()
                if k not in ("APPDATA", "LOCALAPPDATA", "ORBISLE_IDIOMA", "TAMBERLY_MODELOS_URL")}
    for nome, pasta in (("HOME", ""), ("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local/share"),
                        ("XDG_CACHE_HOME", ".cache"), ("TAMBERLY_MODELOS_PASTA", "modelos")):
        ambiente[nome] = os.path.join(casa, pasta)
        os.makedirs(ambiente[nome], exist_ok=True)
    ambiente["ORBISLE_IDIOMA"] = "pt-BR"
    # The page's own detection (the web view's preferred language) agrees with the engine's.
    ambiente["LANGUAGE"] = "pt_BR"
    # Nothing written after the window closes, so the temporary home goes cleanly.
    ambiente["MESA_SHADER_CACHE_DISABLE"] = "true"
    # Nothing the program could fetch leaves this machine.
    ambiente["TAMBERLY_MODELOS_URL"] = "http://127.0.0.1:9"
    return ambiente


class Verificacoes:
    def __init__(self):
        self.falhas = []

    def __call__(self, nome, ok, detalhe=""):
        print("%s %s%s" % ("ok  " if ok else "FAIL", nome, "" if ok else ": %s" % (detalhe,)))
        if not ok:
            self.falhas.append(nome)

    def fim(self):
        """The exit code: 1 after any failed check, which it counts."""
        if self.falhas:
            print("%d check(s) failed" % len(self.falhas))
            return 1
        return 0


def verificar_botoes_da_janela(s, confere):
    """The title bar's window buttons, under a window manager; the close button ends the session."""
    tela = s.script("return [screen.width, screen.height]")
    s.clicar('.winctl button[aria-label="Maximizar"]')
    maximizada = s.esperar("innerWidth === %d" % tela[0], 5.0)
    time.sleep(1.5)  # the window manager's state reaches the window after its new size
    s.clicar('.winctl button[aria-label="Maximizar"]')
    restaurada = s.esperar("innerWidth === 1280 && innerHeight === 800", 5.0)
    confere("the maximise button toggles the window", maximizada and restaurada,
            s.script("return [innerWidth, innerHeight]"))
    s.clicar('.winctl button[aria-label="Minimizar"]')
    confere("the minimise button hides the window", s.esperar("document.hidden", 5.0))
    # The window may go before the click is answered.
    with contextlib.suppress(RuntimeError):
        s.clicar('.winctl button[aria-label="Fechar"]')
    fim = time.time() + 10
    fechada = False
    while not fechada and time.time() < fim:
        try:
            s.url()
            time.sleep(0.1)
        except (RuntimeError, OSError):
            fechada = True
    confere("the close button closes the window", fechada)
    with contextlib.suppress(Exception):
        s.fechar()


def verificar(programa):
    confere = Verificacoes()
    servidor = Servidor()
    with tempfile.TemporaryDirectory(prefix="orbisle-e2e-") as casa:
        ambiente = ambiente_isolado(casa)
        driver = Driver(ambiente)
        try:
            s = driver.sessao(programa)
            carregou = s.esperar("document.readyState === 'complete'", 60.0)  # a loaded machine starts slowly
            confere("the page loads from the program's scheme",
                    carregou and s.url() == URL_DA_PAGINA and
                    s.script("return document.title") == "Orbisle", s.url())
            confere("the bridge is present", s.script("return !!window.__ORBISLE_BRIDGE__"))
            s.esperar("!!document.querySelector('.titlebar .src-chip')")
            fontes = s.assincrono(
                "document.fonts.ready.then(() => feito([...document.fonts]"
                ".filter(f => f.status === 'loaded').map(f => f.family.replaceAll('\"', ''))))")
            confere("the frame paints in pt-BR with its fonts loaded",
                    s.script("return document.querySelector('.src-chip').textContent") ==
                    "Suas fotos não saem do computador · nada é apagado de vez" and
                    "Inter" in fontes and "Montserrat" in fontes, fontes)
            tamanho = s.script("return [innerWidth, innerHeight]")
            confere("the content area is 1280 x 800", tamanho == [1280, 800], tamanho)
            janela_rect = "/session/%s/window/rect" % s.sid
            rect = driver.pedir("GET", janela_rect)
            tela = s.script("return [screen.width, screen.height]")
            confere("the window opens centred",
                    rect["x"] * 2 + rect["width"] == tela[0] and
                    rect["y"] * 2 + rect["height"] == tela[1], (rect, tela))
            # Shrinking stops at the minimum; there is no maximum.
            for pedido, esperado in (((600, 300), [1024, 560]), ((1500, 900), [1500, 900]),
                                     ((1280, 800), [1280, 800])):
                driver.pedir("POST", janela_rect, {"width": pedido[0], "height": pedido[1]})
                s.esperar("innerWidth === %d && innerHeight === %d" % tuple(esperado), 5.0)
                tamanho = s.script("return [innerWidth, innerHeight]")
                confere("resized to %d x %d, the content area is %d x %d" % (pedido + tuple(esperado)),
                        tamanho == esperado, tamanho)

            # The policy: no injected inline script, no eval; the page's own inline script runs.
            s.script("const e = document.createElement('script');"
                     "e.textContent = 'window.injetado = true';"
                     "document.head.appendChild(e);")
            confere("an injected inline script does not run",
                    s.script("return window.injetado === undefined"))
            confere("eval is refused",
                    s.script("try { eval('1'); return false } catch (e) { return true }"))
            confere("an inline style attribute applies",
                    s.script("const d = document.createElement('div');"
                             "d.setAttribute('style', 'width: 37px');"
                             "document.body.appendChild(d);"
                             "const w = d.getBoundingClientRect().width; d.remove(); return w") == 37)

            imagem = ("const i = new Image(); i.onload = () => feito(i.naturalWidth);"
                      "i.onerror = () => feito('erro'); i.src = arguments[0];")
            confere("a data-address picture shows",
                    s.assincrono(imagem, "data:image/png;base64," + PNG_1X1) == 1)
            fora = s.assincrono(imagem, servidor.endereco + "/fora.png")
            confere("an outside picture does not show", fora == "erro" and not servidor.pedidos,
                    (fora, servidor.pedidos))

            sobre = s.invocar("sobre")
            valor = sobre.get("ok") or {}
            confere("sobre answers through the bridge",
                    valor.get("versao") == "0.1.2" and valor.get("ultima") is None and
                    valor.get("sugerida") == os.path.join(casa, "Documents", "Minha coleção"),
                    sobre)

            s.escolher_idioma("en")
            s.esperar("document.documentElement.lang === 'en'")
            time.sleep(0.3)
            sugerida = (s.invocar("sobre").get("ok") or {}).get("sugerida", "")
            confere("a language chosen in the page reaches the engine",
                    sugerida.endswith("My collection") and
                    s.script("return localStorage.getItem('idioma')") == "en", sugerida)
            s.escolher_idioma("pt-BR")
            s.esperar("document.documentElement.lang === 'pt-BR'")

            recusa = s.invocar("abrir_colecao", {"pasta": os.path.join(casa, "nao-existe")})
            confere("a rejected command arrives as its JSON value",
                    isinstance(recusa.get("erro"), dict) and "tipo" in recusa["erro"], recusa)
            for comando, esperado in (
                    ("nao_existe", "Command nao_existe not found"),
                    ("plugin:dialog|message", "Command plugin:dialog|message not allowed by ACL"),
                    ("plugin:window|maximize", "Command plugin:window|maximize not allowed by ACL")):
                r = s.invocar(comando)
                confere("%s is refused with its text" % comando, r == {"erro": esperado}, r)
            r = s.invocar("plugin:app|version")
            confere("the shell answers its version", r == {"ok": "0.1.2"}, r)
            r = s.invocar("plugin:window|toggle_maximize", {"label": "main"})
            confere("toggle_maximize answers for window main", r == {"ok": None}, r)
            # Back to the normal size for the checks that follow.
            s.esperar("innerWidth === screen.width", 5.0)
            time.sleep(1.5)
            s.invocar("plugin:window|toggle_maximize", {"label": "main"})
            s.esperar("innerWidth === 1280 && innerHeight === 800", 5.0)
            r = s.invocar("plugin:window|minimize", {"label": "outra"})
            confere("a window command for another label is refused",
                    r == {"erro": "window not found: outra"}, r)

            recebido = s.assincrono("""
                const I = window.__ORBISLE_BRIDGE__;
                const chegou = [];
                const callback = I.addCallback(e => chegou.push(e));
                (async () => {
                  const id = await I.invoke('plugin:event|listen',
                      {event: 'teste-evento', target: {kind: 'Any'}, handler: callback});
                  await I.invoke('plugin:event|emit', {event: 'teste-evento', payload: {feitos: 1, total: 2}});
                  await I.invoke('plugin:event|emit', {event: 'outro-evento', payload: 3});
                  await new Promise(r => setTimeout(r, 200));
                  await I.invoke('plugin:event|unlisten', {event: 'teste-evento', eventId: id});
                  await I.invoke('plugin:event|emit', {event: 'teste-evento', payload: 4});
                  await new Promise(r => setTimeout(r, 200));
                  feito({id, chegou});
                })().catch(e => feito({erro: String(e)}));
            """)
            chegou = recebido.get("chegou")
            confere("an event reaches the page's listener, and stops after unlisten",
                    chegou == [{"event": "teste-evento", "id": recebido.get("id"),
                                "payload": {"feitos": 1, "total": 2}}], recebido)

            s.script("location.href = arguments[0]", servidor.endereco + "/pagina")
            time.sleep(1.0)
            confere("navigation stays on the program's pages",
                    s.url() == URL_DA_PAGINA and not servidor.pedidos, (s.url(), servidor.pedidos))

            s.script("localStorage.setItem('idioma', 'fr'); localStorage.setItem('tema', 'escuro')")
            verificar_botoes_da_janela(s, confere)

            s = driver.sessao(programa)
            s.esperar("document.readyState === 'complete'")
            guardado = s.script("return [localStorage.getItem('idioma'), localStorage.getItem('tema')]")
            confere("the page's storage survives a restart", guardado == ["fr", "escuro"], guardado)
            s.fechar()
        finally:
            driver.parar()
            servidor.parar()
    return confere.fim()


@contextlib.contextmanager
def gerenciador_de_janelas():
    """Openbox on the virtual display, so that minimise and maximise take effect."""
    if not shutil.which("openbox"):
        sys.exit("openbox is missing: run tools/install-deps.sh")
    processo = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    try:
        yield
    finally:
        processo.terminate()
        processo.wait(10)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("programa")
    a = p.parse_args()
    with gerenciador_de_janelas():
        codigo = verificar(a.programa)
    sys.exit(codigo)


if __name__ == "__main__":
    main()
