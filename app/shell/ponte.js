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

  // Every change to a collection answers its whole view again, where nearly every piece reads
  // as it did in the view before. Such an answer's list of pieces is read piece by piece: a
  // piece whose text is the one it had in the previous view is that view's value again, and only
  // the others are parsed. So values in that list are shared between answers, which the page
  // never changes. The split trusts nothing: each piece's text and the rest of the answer must
  // each parse as one whole value, else the answer is parsed whole.
  const LISTA = '"itens":[{"id":"';
  const ENTRE = '},{"id":"';
  const DEPOIS = '}],"resumo":';
  const GRANDE = 65536;
  // The previous list's pieces: their texts and their values, in its order.
  let textos_antes = [];
  let valores_antes = [];

  function ler(texto) {
    if (texto.length >= GRANDE) {
      try {
        const valor = ler_lista_em_pecas(texto);
        if (valor !== undefined) return valor;
      } catch {
        // Not split where it looked splittable: read whole below.
      }
    }
    return JSON.parse(texto);
  }

  const id_da_peca = (texto) => texto.slice(7, texto.indexOf('"', 7));

  function ler_lista_em_pecas(texto) {
    const chave = texto.indexOf(LISTA);
    if (chave < 0) return undefined;
    const primeira = chave + LISTA.indexOf("{"); // the first piece's "{"
    const ultima = texto.indexOf(DEPOIS, primeira); // the last piece's "}"
    if (ultima < 0) return undefined;
    // The answer without its pieces, where their list must be the only one of its name.
    const resto = texto.slice(0, primeira) + texto.slice(ultima + 1);
    if (resto.match(/"itens"\s*:\s*\[/g).length !== 1) return undefined;

    // Pieces keep their order between views, so each is first looked for where the previous
    // one left off; after a piece added, changed or gone, by its id.
    const textos = [];
    const lista = [];
    let seguinte = 0;
    let posicoes = null;
    for (let inicio = primeira; ; ) {
      const entre = texto.indexOf(ENTRE, inicio);
      const fim = entre < 0 || entre > ultima ? ultima + 1 : entre + 1;
      const peca = texto.slice(inicio, fim);
      let antes = seguinte;
      if (textos_antes[antes] !== peca) {
        posicoes ??= new Map(textos_antes.map((t, i) => [id_da_peca(t), i]));
        antes = posicoes.size > 0 ? posicoes.get(id_da_peca(peca)) : undefined; // none: a new piece
      }
      const valor = antes !== undefined && textos_antes[antes] === peca ? valores_antes[antes] : JSON.parse(peca);
      if (antes !== undefined) seguinte = antes + 1;
      textos.push(peca);
      lista.push(valor);
      if (fim > ultima) break;
      inicio = fim + 1;
    }

    const donos = [];
    const valor = JSON.parse(resto, function (k, v) {
      if (k === "itens" && Array.isArray(v)) donos.push(this);
      return v;
    });
    if (donos.length !== 1 || donos[0].itens.length !== 0) return undefined;
    donos[0].itens = lista;
    textos_antes = textos;
    valores_antes = lista;
    return valor;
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
