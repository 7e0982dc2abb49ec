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

  async function invoke(cmd, args = {}) {
    const bytes = args instanceof ArrayBuffer || ArrayBuffer.isView(args);
    const valor = bytes
      ? Array.from(new Uint8Array(ArrayBuffer.isView(args) ? args.buffer.slice(
          args.byteOffset, args.byteOffset + args.byteLength) : args))
      : args;
    let resposta;
    try {
      resposta = await canal.postMessage(JSON.stringify({ cmd, args: valor, bytes }));
    } catch (e) {
      throw String(e?.message ?? e);
    }
    if (typeof resposta !== "string") throw "no answer from the program to " + cmd;
    const envelope = JSON.parse(resposta);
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
