// The page's side of the command bridge, injected before the page's own scripts.
//
// window.__ORBISLE_BRIDGE__ (present only inside the program):
//   invoke(cmd, args = {})       -> Promise: resolves with the command's JSON value, rejects
//                                   with its rejection value (an error object or a text).
//                                   `args` may be an ArrayBuffer or typed array: a bytes payload.
//   addCallback(fn, once = false) -> id of a page callback, for "plugin:event|listen" `handler`.
//   removeCallback(id)
// Events arrive as fn({event, id, payload}) for the listener id that "plugin:event|listen"
// answered. An element with data-orbisle-drag="true" moves the window when pressed
// directly (a double press toggles maximised).
(() => {
  if (window.__ORBISLE_BRIDGE__ || !window.webkit?.messageHandlers?.orbisle) return;
  const canal = window.webkit.messageHandlers.orbisle;
  const callbacks = new Map();
  let proximo = 1;

  function addCallback(fn, once = false) {
    const id = proximo++;
    callbacks.set(id, { fn, once });
    return id;
  }

  function removeCallback(id) {
    callbacks.delete(id);
  }

  // The list of pieces of the last answer that had one. Such an answer may come as what changed
  // since that list: its unchanged pieces are then the very values the page already holds, which
  // it never changes. The forms of a reply are described with the shell's remessa.hpp.
  let lista = { geracao: 0, pecas: [] };

  function ler(resposta) {
    if (resposta[0] !== "#") return JSON.parse(resposta);
    const quebra = resposta.indexOf("\n");
    const [geracao, base, n, caminho] = JSON.parse("[" + resposta.slice(1, quebra) + "]");
    if (base === 0) {
      const envelope = JSON.parse(resposta.slice(quebra + 1));
      const pecas = caminho.reduce((v, k) => v?.[k], envelope);
      // Kept only when it is the list the shell counted; else the next answer comes whole.
      if (Array.isArray(pecas) && pecas.length === n) lista = { geracao, pecas };
      return envelope;
    }
    if (base !== lista.geracao) throw new Error("the answer refers to a list this page does not hold");
    const linhas = resposta.slice(quebra + 1).split("\n");
    const envelope = JSON.parse(linhas[0]);
    const pecas = [];
    for (let l = 1; l < linhas.length; l++) {
      const linha = linhas[l];
      if (linha[0] !== "=") {
        pecas.push(JSON.parse(linha));
        continue;
      }
      const virgula = linha.indexOf(",");
      const de = Number(linha.slice(1, virgula));
      const ate = de + Number(linha.slice(virgula + 1));
      for (let i = de; i < ate; i++) pecas.push(lista.pecas[i]);
    }
    caminho.slice(0, -1).reduce((v, k) => v[k], envelope)[caminho[caminho.length - 1]] = pecas;
    lista = { geracao, pecas };
    return envelope;
  }

  async function invoke(cmd, args = {}) {
    const bytes = args instanceof ArrayBuffer || ArrayBuffer.isView(args);
    const valor = bytes
      ? Array.from(new Uint8Array(ArrayBuffer.isView(args) ? args.buffer.slice(
          args.byteOffset, args.byteOffset + args.byteLength) : args))
      : args;
    let resposta;
    try {
      resposta = await canal.postMessage(JSON.stringify({ cmd, args: valor, bytes, lista: lista.geracao }));
    } catch (e) {
      throw String(e?.message ?? e);
    }
    if (typeof resposta !== "string") throw "no answer from the program to " + cmd;
    const envelope = ler(resposta);
    if (envelope.ok) return envelope.value;
    throw envelope.error;
  }

  // Called by the native side for each event: `texto` is the payload's JSON text.
  function deliver(evento, texto, ouvintes) {
    const payload = JSON.parse(texto);
    for (const [id, handler] of ouvintes) {
      const cb = callbacks.get(handler);
      if (!cb) continue;
      if (cb.once) callbacks.delete(handler);
      try {
        cb.fn({ event: evento, id, payload });
      } catch (e) {
        console.error(e);
      }
    }
  }

  document.addEventListener("mousedown", (e) => {
    const alvo = e.target;
    if (e.button !== 0 || !(alvo instanceof Element)) return;
    const regiao = alvo.getAttribute("data-orbisle-drag");
    if (regiao !== "" && regiao !== "true") return;
    e.preventDefault();
    const comando = e.detail === 2 ? "internal_toggle_maximize" : "start_dragging";
    invoke("plugin:window|" + comando).catch(() => {});
  });

  Object.defineProperty(window, "__ORBISLE_BRIDGE__", {
    value: Object.freeze({ invoke, addCallback, removeCallback, deliver }),
    enumerable: false,
    configurable: false,
    writable: false,
  });
})();
