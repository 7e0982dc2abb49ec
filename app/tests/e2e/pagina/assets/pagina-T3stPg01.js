// The stand-in page shown until the screens are built: it says which shell it runs in.
const raiz = document.getElementById("root");
const titulo = document.createElement("h1");
titulo.textContent = "Orbisle";
const logo = document.createElement("img");
logo.src = "./assets/logo-T3stLg01.svg";
logo.alt = "";
const linha = document.createElement("p");
linha.textContent = window.__ORBISLE_BRIDGE__ ? "no aplicativo" : "no navegador";
raiz.append(logo, titulo, linha);
window.paginaPronta = true;
// The moment the first frame with this content is on screen (milliseconds since the epoch).
requestAnimationFrame(() =>
  requestAnimationFrame(() => {
    window.primeiraPintura = performance.timeOrigin + performance.now();
  }),
);
