// The model, duplicates, report and removed-items dialogs inside the program.

import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/preact";
import { afterAll, afterEach, describe, expect, it, vi } from "vitest";

import { item_vazio } from "../../src/item";
import type { Item, SituacaoModelo, VisaoColecao } from "../../src/tipos";
import { adiado, carregar_telas, instalar_shell, iso, remover_shell, type Responder } from "./shell_falso";

const A: Item = { ...item_vazio("moeda"), id: "a1", titulo: "Dois réis" };
const B: Item = {
  ...item_vazio("moeda"),
  id: "b2",
  titulo: "Dois réis de novo",
  fotos: [{ arquivo: "fotos/b.jpg", miniatura: "miniaturas/b.jpg", lado: "frente", largura: 1, altura: 1 }],
};

function visao_de(itens: Item[], nome = "Moedas do vovô"): VisaoColecao {
  return {
    pasta: "/col",
    nome,
    moeda: "BRL",
    itens,
    resumo: { itens: 0, pecas: 0, por_tipo: {}, pago: {}, estimado: {}, sem_referencia: 0, sem_foto: 0, sem_estado: 0 },
  };
}

const SITUACAO: SituacaoModelo = {
  instalado: false,
  bytes: 99_499_129,
  nome: "SigLIP base (patch 16, 224 px)",
  licenca: "Apache-2.0",
  pasta: "/m",
  motor: true,
};

// The screens are loaded once, inside the program's stand-in.
const shell = instalar_shell();
const telas = await carregar_telas();
afterAll(remover_shell);
afterEach(cleanup);

async function preparar(responder: Responder) {
  shell.preparar(async (cmd, a) => {
    const r = await responder(cmd, a);
    if (r !== undefined) return r;
    if (cmd === "situacao_modelo") return SITUACAO;
    if (cmd === "foto") return "data:image/jpeg;base64,AA==";
    return null;
  });
}

const botao = (nome: string | RegExp) => screen.getByRole("button", { name: nome }) as HTMLButtonElement;
const alerta = () => screen.queryByRole("alert")?.textContent ?? null;

describe("the model dialog", () => {
  async function abrir(responder: Responder = () => undefined) {
    await preparar(responder);
    const fechar = vi.fn();
    const pronto = vi.fn();
    render(<telas.DialogoModelo fechar={fechar} pronto={pronto} />);
    await screen.findByRole("button", { name: "Baixar 95 MB" });
    return { fechar, pronto };
  }

  it("offers the model's size and texts, and downloads it with its progress", async () => {
    const baixar = adiado<null>();
    const { pronto, fechar } = await abrir((cmd) => (cmd === "baixar_modelo" ? baixar.promessa : undefined));
    expect(screen.getByText(/\(SigLIP base \(patch 16, 224 px\), licença Apache-2\.0\)/)).toBeTruthy();
    expect(botao("Baixar 95 MB").disabled).toBe(false);
    fireEvent.click(botao("Baixar 95 MB"));
    await waitFor(() => expect(shell.enviados("baixar_modelo")).toHaveLength(1));
    const barra = screen.getByRole("progressbar");
    expect(barra.getAttribute("aria-valuenow")).toBe("0");
    shell.emitir("modelo-progresso", { feitos: 52_428_800, total: 99_499_129 });
    await waitFor(() => expect(barra.getAttribute("aria-valuenow")).toBe("53"));
    expect(barra.textContent).toBe("50 MB de 95 MB");
    expect(botao("Baixar 95 MB").disabled).toBe(true);
    // A last report past the total fills the bar and no more.
    shell.emitir("modelo-progresso", { feitos: 100_000_000, total: 99_499_129 });
    await waitFor(() => expect(barra.getAttribute("aria-valuenow")).toBe("100"));
    expect((barra.firstElementChild as HTMLElement).style.width).toBe("100%");
    baixar.resolver(null);
    await waitFor(() => expect(pronto).toHaveBeenCalledOnce());
    expect(fechar).not.toHaveBeenCalled();
  });

  it("shows a failed download's text unchanged, and nothing for a cancelled one", async () => {
    let recusa = "Não foi possível baixar o modelo: rede inalcançável.";
    await abrir((cmd) => {
      if (cmd === "baixar_modelo") throw recusa;
      return undefined;
    });
    fireEvent.click(botao("Baixar 95 MB"));
    await waitFor(() => expect(alerta()).toBe(recusa));
    expect(screen.queryByRole("progressbar")).toBeNull();
    expect(botao("Baixar 95 MB").disabled).toBe(false);
    expect(botao("Agora não")).toBeTruthy();
    recusa = "cancelado";
    fireEvent.click(botao("Baixar 95 MB"));
    await waitFor(() => expect(shell.enviados("baixar_modelo")).toHaveLength(2));
    await waitFor(() => expect(alerta()).toBeNull());
    expect(screen.queryByRole("progressbar")).toBeNull();
  });

  it("closed while downloading, asks the engine to cancel and runs no follow-up later", async () => {
    const baixar = adiado<null>();
    const { pronto, fechar } = await abrir((cmd) => (cmd === "baixar_modelo" ? baixar.promessa : undefined));
    fireEvent.click(botao("Baixar 95 MB"));
    fireEvent.click(await screen.findByRole("button", { name: "Cancelar" }));
    expect(shell.enviados("cancelar_download")).toHaveLength(1);
    expect(fechar).toHaveBeenCalledOnce();
    baixar.resolver(null);
    await new Promise((r) => setTimeout(r, 10));
    expect(pronto).not.toHaveBeenCalled();
  });

  it("closed while idle, cancels nothing", async () => {
    const { fechar } = await abrir();
    fireEvent.click(botao("Agora não"));
    expect(fechar).toHaveBeenCalledOnce();
    expect(shell.enviados("cancelar_download")).toHaveLength(0);
  });

  it("without the runtime, says so and still imports a model file", async () => {
    const { pronto } = await abrir((cmd) => {
      if (cmd === "situacao_modelo") return { ...SITUACAO, motor: false };
      if (cmd === "plugin:dialog|open") return "/baixados/modelo.onnx";
      return undefined;
    });
    expect(alerta()).toContain("ONNX Runtime");
    expect(botao("Baixar 95 MB").disabled).toBe(true);
    fireEvent.click(botao("Já tenho o arquivo"));
    await waitFor(() => expect(shell.enviados("importar_modelo")).toEqual([{ caminho: "/baixados/modelo.onnx" }]));
    expect(shell.chamadas.find(([c]) => c === "plugin:dialog|open")![1]).toEqual({
      options: {
        title: "Escolha o arquivo do modelo",
        directory: false,
        multiple: false,
        filters: [{ name: "Modelo ONNX", extensions: ["onnx"] }],
      },
    });
    await waitFor(() => expect(pronto).toHaveBeenCalledOnce());
  });

  it("shows a refused model file's text unchanged", async () => {
    await abrir((cmd) => {
      if (cmd === "plugin:dialog|open") return "/x.onnx";
      if (cmd === "importar_modelo") throw "O arquivo /x.onnx não é o modelo esperado.";
      return undefined;
    });
    fireEvent.click(botao("Já tenho o arquivo"));
    await waitFor(() => expect(alerta()).toBe("O arquivo /x.onnx não é o modelo esperado."));
  });
});

describe("the model dialog before the model's state is known", () => {
  it("keeps the download off and names the model by default", async () => {
    await preparar((cmd) => (cmd === "situacao_modelo" ? new Promise(() => undefined) : undefined));
    render(<telas.DialogoModelo fechar={vi.fn()} pronto={vi.fn()} />);
    expect(botao("Baixar").disabled).toBe(true);
    expect(screen.getByText(/\(SigLIP, licença Apache-2\.0\)/)).toBeTruthy();
  });
});

describe("the duplicates dialog", () => {
  async function abrir(responder: Responder, itens: Item[] = [A, B]) {
    await preparar(responder);
    const props = { fechar: vi.fn(), abrir_item: vi.fn(), sem_modelo: vi.fn() };
    render(<telas.DialogoRepetidas visao={visao_de(itens)} {...props} />);
    return props;
  }
  const instalado = (cmd: string) => (cmd === "situacao_modelo" ? { ...SITUACAO, instalado: true } : undefined);

  it("turns into the model dialog when the model is missing", async () => {
    const props = await abrir(() => undefined);
    await waitFor(() => expect(props.sem_modelo).toHaveBeenCalledOnce());
    expect(shell.enviados("repetidas")).toHaveLength(0);
  });

  it("lists the pairs whose pieces are still there, and opens a piece", async () => {
    const comparar = adiado<unknown>();
    const props = await abrir((cmd) =>
      cmd === "repetidas" ? comparar.promessa : instalado(cmd),
    );
    await screen.findByText("Comparando as fotos…");
    comparar.resolver([
      { a: "a1", b: "b2", semelhanca: 0.981 },
      { a: "a1", b: "sumiu", semelhanca: 0.95 },
    ]);
    await screen.findByText("98%");
    expect(document.querySelectorAll(".par")).toHaveLength(1);
    expect(screen.queryByText("Comparando as fotos…")).toBeNull();
    fireEvent.click(botao("Dois réis de novo"));
    expect(props.abrir_item).toHaveBeenCalledWith(B);
  });

  it("says when there is no pair", async () => {
    await abrir((cmd) => (cmd === "repetidas" ? [] : instalado(cmd)));
    await screen.findByText("Nenhuma possível repetida.");
  });

  it.each([
    ["the comparison", (cmd: string) => (cmd === "repetidas" ? Promise.reject({ tipo: "reconhecimento", mensagem: "sem motor" }) : instalado(cmd))],
    ["the model's state", (cmd: string) => (cmd === "situacao_modelo" ? Promise.reject({ tipo: "reconhecimento", mensagem: "sem motor" }) : undefined)],
  ])("shows a failure of %s instead of waiting", async (_, responder) => {
    await abrir(responder);
    await waitFor(() => expect(alerta()).toBe(`Reconhecimento por foto indisponível: ${iso("sem motor")}. O resto do app funciona normalmente.`));
    expect(screen.queryByText("Comparando as fotos…")).toBeNull();
  });
});

describe("the report dialog", () => {
  async function abrir(responder: Responder) {
    await preparar(responder);
    render(<telas.DialogoRelatorio visao={visao_de([A], "Moedas")} fechar={vi.fn()} />);
  }

  it("writes the report where the user chose, then opens it", async () => {
    await abrir((cmd, a) => {
      if (cmd === "plugin:dialog|save") return "/docs/Moedas - inventário.html";
      if (cmd === "gerar_relatorio") return a.destino;
      return undefined;
    });
    const titulo = screen.getByLabelText("Título") as HTMLInputElement;
    expect(titulo.value).toBe("Inventário: Moedas");
    fireEvent.input(titulo, { target: { value: "Seguro 2026" } });
    fireEvent.click(botao("Gerar relatório"));
    await screen.findByText(`Relatório salvo em ${iso("/docs/Moedas - inventário.html")}.`);
    expect(shell.chamadas.find(([c]) => c === "plugin:dialog|save")![1]).toEqual({
      options: { title: "Salvar relatório", defaultPath: "Moedas - inventário.html", filters: [{ name: "Página HTML", extensions: ["html"] }] },
    });
    expect(shell.enviados("gerar_relatorio")).toEqual([{ destino: "/docs/Moedas - inventário.html", titulo: "Seguro 2026", responsavel: "" }]);
    expect(screen.queryByRole("button", { name: "Gerar relatório" })).toBeNull();
    fireEvent.click(botao("Abrir relatório"));
    expect(shell.enviados("abrir_relatorio")).toEqual([{ caminho: "/docs/Moedas - inventário.html" }]);
  });

  it("writes nothing when the picker is cancelled, and shows a failed write", async () => {
    let destino: string | null = null;
    await abrir((cmd) => {
      if (cmd === "plugin:dialog|save") return destino;
      if (cmd === "gerar_relatorio") throw { tipo: "gravacao", caminho: "/docs/r.html", mensagem: "disco cheio" };
      return undefined;
    });
    fireEvent.click(botao("Gerar relatório"));
    await new Promise((r) => setTimeout(r, 10));
    expect(shell.enviados("gerar_relatorio")).toHaveLength(0);
    destino = "/docs/r.html";
    fireEvent.click(botao("Gerar relatório"));
    await waitFor(() => expect(alerta()).toContain(`Não foi possível gravar ${iso("r.html")}: ${iso("disco cheio")}.`));
    expect(botao("Gerar relatório")).toBeTruthy();
  });

  it("stays open when a press inside it ends on the backdrop, and closes by a press on the backdrop", async () => {
    await preparar(() => undefined);
    const fechar = vi.fn();
    const { container } = render(<telas.DialogoRelatorio visao={visao_de([A])} fechar={fechar} />);
    const fundo = container.querySelector(".modal") as HTMLElement;
    // Selecting the title's text and letting go past the card's edge: the click lands on the layer.
    fireEvent.mouseDown(screen.getByLabelText("Título"));
    fireEvent.mouseUp(fundo);
    fireEvent.click(fundo);
    expect(fechar).not.toHaveBeenCalled();
    fireEvent.mouseDown(fundo);
    fireEvent.mouseUp(fundo);
    fireEvent.click(fundo);
    expect(fechar).toHaveBeenCalledOnce();
  });
});

describe("the removed-items dialog", () => {
  async function abrir(responder: Responder) {
    await preparar(responder);
    const ao_mudar_visao = vi.fn();
    render(<telas.DialogoRemovidos ao_mudar_visao={ao_mudar_visao} fechar={vi.fn()} />);
    return ao_mudar_visao;
  }

  it("brings a piece back and keeps the others listed", async () => {
    const volta = visao_de([A]);
    const ao_mudar_visao = await abrir((cmd, a) => {
      if (cmd === "removidos") return [A, B];
      if (cmd === "restaurar_item") return a.id === "a1" ? volta : Promise.reject({ tipo: "item_nao_encontrado", id: a.id });
      return undefined;
    });
    await screen.findByText("Dois réis");
    expect(document.querySelector(".rec-p.estatico")?.textContent).toBe("Dois réis · Moeda");
    expect(shell.enviados("foto")).toHaveLength(0);
    fireEvent.click(screen.getAllByRole("button", { name: "Trazer de volta" })[0]!);
    await waitFor(() => expect(screen.queryByText("Dois réis")).toBeNull());
    expect(ao_mudar_visao).toHaveBeenCalledWith(volta);
    expect(shell.enviados("restaurar_item")).toEqual([{ id: "a1" }]);
    fireEvent.click(botao("Trazer de volta"));
    await waitFor(() => expect(alerta()).toBe("Esse item não está mais na coleção."));
    expect(screen.getByText("Dois réis de novo")).toBeTruthy();
  });

  it("says when nothing was removed", async () => {
    await abrir((cmd) => (cmd === "removidos" ? [] : undefined));
    await screen.findByText("Nenhuma peça removida.");
  });
});
