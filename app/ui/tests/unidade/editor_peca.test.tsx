// The piece editor inside the program: what it sends the engine for each action, and what it
// shows of the answers.

import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/preact";
import { afterAll, afterEach, describe, expect, it, type Mock, vi } from "vitest";

import { item_vazio } from "../../src/item";
import type { Painel } from "../../src/painel";
import type { Detalhes, Foto, Item, VisaoColecao } from "../../src/tipos";
import { adiado, carregar_telas, instalar_shell, iso, remover_shell, type Responder } from "./shell_falso";

const FOTO: Foto = { arquivo: "fotos/a1.jpg", miniatura: "miniaturas/a1.jpg", lado: "frente", largura: 800, altura: 800 };
const MOEDA: Item = { ...item_vazio("moeda"), id: "a1", titulo: "2000 réis", estado: "mbc", fotos: [FOTO], criado: "c", alterado: "c" };
const CARTA: Item = { ...item_vazio("carta"), id: "b2", titulo: "Charizard", criado: "c", alterado: "c" };

function visao_de(itens: Item[]): VisaoColecao {
  return {
    pasta: "/col",
    nome: "Moedas",
    moeda: "BRL",
    itens,
    resumo: { itens: 0, pecas: 0, por_tipo: {}, pago: {}, estimado: {}, sem_referencia: 0, sem_foto: 0, sem_estado: 0 },
  };
}

const ESCALAS: Record<string, string[]> = { moeda: ["bc", "mbc", "sob"], carta: ["leve", "quase"], selo: ["usado"] };

// A small engine in memory: saves, photo imports and removals change its list of pieces.
function motor(itens: Item[], extra: Responder = () => undefined): Responder {
  let lista = [...itens];
  let fotos = 0;
  return (cmd, a) => {
    const r = extra(cmd, a);
    if (r !== undefined) return r;
    switch (cmd) {
      case "estados":
        return (ESCALAS[a.tipo as string] ?? []).map((codigo) => ({ codigo, sigla: "", nome: "", internacional: codigo.toUpperCase(), descricao: "" }));
      case "detalhes":
        return { faixa: null, links: [] } satisfies Detalhes;
      case "foto":
        return "data:image/jpeg;base64,AA==";
      case "salvar_item": {
        const item = a.item as Item;
        const id = item.id || `novo${lista.length}`;
        const salvo = { ...item, id, criado: "agora", alterado: "agora" };
        lista = lista.some((i) => i.id === id) ? lista.map((i) => (i.id === id ? salvo : i)) : [...lista, salvo];
        return [id, visao_de(lista)];
      }
      case "importar_foto": {
        const n = fotos++;
        const foto = { ...FOTO, arquivo: `fotos/n${n}.jpg`, miniatura: `miniaturas/n${n}.jpg`, lado: a.lado as string };
        lista = lista.map((i) => (i.id === a.id ? { ...i, fotos: [...i.fotos, foto], alterado: "foto" } : i));
        return { visao: visao_de(lista), avisos: ["foto escura"], recortada: a.recortar };
      }
      case "tirar_foto":
        lista = lista.map((i) => (i.id === a.id ? { ...i, fotos: i.fotos.filter((f) => f.arquivo !== a.arquivo) } : i));
        return visao_de(lista);
      case "remover_item":
        lista = lista.filter((i) => i.id !== a.id);
        return visao_de(lista);
      case "situacao_modelo":
        return { instalado: true, bytes: 99499129, nome: "SigLIP", licenca: "Apache-2.0", pasta: "/m", motor: true };
      default:
        return null;
    }
  };
}

// The screens are loaded once, inside the program's stand-in.
const shell = instalar_shell();
const telas = await carregar_telas();
afterAll(remover_shell);
afterEach(cleanup);

let props: {
  ao_mudar_visao: Mock<(v: VisaoColecao) => void>;
  fechar: Mock<() => void>;
  abrir_modelo: Mock<(depois: Painel) => void>;
  abrir_item: Mock<(item: Item) => void>;
};

async function abrir(inicial: Item, responder: Responder, itens: Item[] = [MOEDA, CARTA]) {
  shell.preparar(responder);
  props = { ao_mudar_visao: vi.fn(), fechar: vi.fn(), abrir_modelo: vi.fn(), abrir_item: vi.fn() };
  // The frame hands every new view back to the editor, as the frame does.
  let visao = visao_de(itens);
  const desenho = render(<telas.EditorPeca inicial={inicial} visao={visao} {...props} />);
  props.ao_mudar_visao.mockImplementation((v: VisaoColecao) => {
    visao = v;
    desenho.rerender(<telas.EditorPeca inicial={inicial} visao={visao} {...props} />);
  });
  await waitFor(() => expect(shell.comandos()).toContain("detalhes"));
  return desenho;
}

const campo = (rotulo: string) => screen.getByLabelText(rotulo) as HTMLInputElement;
const botao = (nome: string | RegExp) => screen.getByRole("button", { name: nome }) as HTMLButtonElement;

describe("a new piece", () => {
  it("is saved before its photos, which come in as front, back and a side without name", async () => {
    await abrir(item_vazio(), motor([MOEDA], (cmd) => (cmd === "plugin:dialog|open" ? ["/f/a.jpg", "/f/b.png", "C:\\f\\c.webp"] : undefined)));
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("Nova peça");
    expect(screen.getByText("Preencha o que souber; dá para completar depois.")).toBeTruthy();
    fireEvent.input(campo("Nome"), { target: { value: "Moeda do pote" } });
    fireEvent.click(botao("Adicionar fotos"));
    await waitFor(() => expect(shell.enviados("importar_foto")).toHaveLength(3));
    expect(shell.comandos().filter((c) => c === "salvar_item" || c === "importar_foto")).toEqual([
      "salvar_item",
      "importar_foto",
      "importar_foto",
      "importar_foto",
    ]);
    expect(shell.enviados("importar_foto")).toEqual([
      { id: "novo1", caminho: "/f/a.jpg", lado: "frente", recortar: true },
      { id: "novo1", caminho: "/f/b.png", lado: "verso", recortar: true },
      { id: "novo1", caminho: "C:\\f\\c.webp", lado: "", recortar: true },
    ]);
    await waitFor(() => expect(screen.getAllByText(`${iso("c.webp")}: foto escura`)).toHaveLength(1));
    expect(screen.getByText(`${iso("a.jpg")}: foto escura`)).toBeTruthy();
    // Stored now: its own name as title, its code, and nothing left to save.
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("Moeda do pote");
    expect(screen.getByText("Moeda · código novo1")).toBeTruthy();
    expect(screen.getAllByText("frente", { selector: ".ed-lado" })).toHaveLength(1);
    expect(screen.getByText("foto", { selector: ".ed-lado" })).toBeTruthy();
    expect(botao("Salvar").disabled).toBe(true);
    expect(botao("Tirar da coleção")).toBeTruthy();
    expect(botao("Mais fotos").disabled).toBe(false);
  });

  it("without a name, refuses photos and stores nothing", async () => {
    await abrir(item_vazio(), motor([], (cmd) => (cmd === "plugin:dialog|open" ? ["/f/a.jpg"] : undefined)));
    fireEvent.input(campo("Nome"), { target: { value: "   " } });
    fireEvent.click(botao("Adicionar fotos"));
    await screen.findByRole("alert");
    expect(screen.getByRole("alert").textContent).toBe(
      `Confira o campo nome: ${iso('dê um nome à peça antes da foto (pode ser provisório, como "moeda do pote")')}.`,
    );
    expect(shell.comandos()).not.toContain("salvar_item");
    expect(shell.comandos()).not.toContain("importar_foto");
  });

  it("refused for its blank name, puts the name field in focus", async () => {
    const recusa = { tipo: "invalido", campo: "nome", mensagem: "dê um nome à peça" };
    await abrir(
      item_vazio(),
      motor([], (cmd) => {
        if (cmd === "salvar_item") throw recusa;
        return undefined;
      }),
    );
    fireEvent.click(botao("Salvar"));
    await screen.findByRole("alert");
    await waitFor(() => expect(document.activeElement).toBe(campo("Nome")));
  });

  it("is discarded without asking the engine", async () => {
    await abrir(item_vazio(), motor([]));
    fireEvent.click(botao("Descartar"));
    expect(props.fechar).toHaveBeenCalledOnce();
    expect(shell.comandos()).not.toContain("remover_item");
  });

  it("is saved once however fast the button is pressed", async () => {
    const salvar = adiado<unknown>();
    await abrir(item_vazio(), motor([], (cmd) => (cmd === "salvar_item" ? salvar.promessa : undefined)));
    fireEvent.input(campo("Nome"), { target: { value: "X" } });
    fireEvent.click(botao("Salvar"));
    fireEvent.click(botao("Salvar"));
    salvar.resolver(["z9", visao_de([{ ...item_vazio(), id: "z9", titulo: "X" }])]);
    await waitFor(() => expect(props.fechar).toHaveBeenCalledOnce());
    expect(shell.enviados("salvar_item")).toHaveLength(1);
  });
});

describe("a stored piece", () => {
  it("sends what was typed, whole-number quantity included, and closes after the save", async () => {
    await abrir(MOEDA, motor([MOEDA, CARTA]));
    expect(botao("Salvar").disabled).toBe(true);
    fireEvent.input(campo("País"), { target: { value: " Brasil " } });
    fireEvent.input(campo("Quantidade"), { target: { value: "2.5" } });
    fireEvent.input(campo("Quanto pagou (BRL)"), { target: { value: "12.5" } });
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("2000 réis");
    fireEvent.click(botao("Salvar"));
    await waitFor(() => expect(props.fechar).toHaveBeenCalledOnce());
    const item = shell.enviados("salvar_item")[0]!.item as Item;
    expect(item).toMatchObject({ id: "a1", pais: " Brasil ", quantidade: 2, compra: { valor: 12.5, moeda: "BRL", origem: "" } });
  });

  it("cleared and typed again, the amount paid keeps the purchase's date and origin", async () => {
    const comprada = { ...MOEDA, compra: { valor: 25, moeda: "USD", data: "2025-12-01", origem: "Troco" } };
    await abrir(comprada, motor([comprada]));
    const pago = campo("Quanto pagou (USD)");
    fireEvent.input(pago, { target: { value: "" } });
    expect(screen.getByLabelText("Quanto pagou (BRL)")).toBe(pago);
    fireEvent.input(pago, { target: { value: "30" } });
    fireEvent.click(botao("Salvar"));
    await waitFor(() => expect(shell.enviados("salvar_item")).toHaveLength(1));
    expect((shell.enviados("salvar_item")[0]!.item as Item).compra).toEqual({ valor: 30, moeda: "USD", data: "2025-12-01", origem: "Troco" });
  });

  it("reads an amount by the page's language, and refuses text that is not one until it is mended", async () => {
    await abrir(MOEDA, motor([MOEDA]));
    const pago = campo("Quanto pagou (BRL)");
    expect(pago.placeholder).toBe("0,00");
    fireEvent.input(pago, { target: { value: "abc" } });
    expect(pago.getAttribute("aria-invalid")).toBe("true");
    expect(screen.getByText("escreva só o número, como 12,50")).toBeTruthy();
    fireEvent.click(botao("Salvar"));
    await screen.findByRole("alert");
    expect(screen.getByRole("alert").textContent).toBe(`Confira o campo valor pago: ${iso("escreva só o número, como 12,50")}.`);
    await waitFor(() => expect(document.activeElement).toBe(pago));
    expect(shell.comandos()).not.toContain("salvar_item");
    // A negative amount is refused there too, in the engine's words.
    fireEvent.input(pago, { target: { value: "-1" } });
    expect(screen.getByText("o valor pago não pode ser negativo")).toBeTruthy();
    fireEvent.input(pago, { target: { value: "1.234,5" } });
    expect(pago.getAttribute("aria-invalid")).toBe("false");
    expect(pago.value).toBe("1.234,5");
    fireEvent.click(botao("Salvar"));
    await waitFor(() => expect(props.fechar).toHaveBeenCalledOnce());
    expect((shell.enviados("salvar_item")[0]!.item as Item).compra).toMatchObject({ valor: 1234.5, moeda: "BRL" });
  });

  it("shows a stored amount in the page's number format, and keeps a refused reference value in its row", async () => {
    const ref = (valor: number) => ({ fonte: `f${valor}`, url: "", data: "", valor, moeda: "BRL", estado: null, vendido: true });
    const comprada = { ...MOEDA, compra: { valor: 1234.5, moeda: "BRL", data: "", origem: "" }, referencias: [ref(10), ref(0)] };
    await abrir(comprada, motor([comprada]));
    expect(campo("Quanto pagou (BRL)").value).toBe("1.234,50");
    const valores = () => screen.getAllByLabelText("Valor") as HTMLInputElement[];
    expect(valores().map((e) => e.value)).toEqual(["10,00", ""]);
    fireEvent.input(valores()[1]!, { target: { value: "12,3,4" } });
    // The first row goes: the refused text stays with its own row.
    fireEvent.click(screen.getAllByRole("button", { name: "Tirar referência" })[0]!);
    expect(valores().map((e) => e.value)).toEqual(["12,3,4"]);
    fireEvent.click(botao("Salvar"));
    await screen.findByRole("alert");
    expect(screen.getByRole("alert").textContent).toBe(`Confira o campo referências de preço: ${iso("escreva só o número, como 12,50")}.`);
    await waitFor(() => expect(document.activeElement).toBe(valores()[0]));
    expect(shell.comandos()).not.toContain("salvar_item");
  });

  it("keeps an empty quantity field empty while it stands for 1", async () => {
    await abrir(MOEDA, motor([MOEDA]));
    const q = campo("Quantidade");
    fireEvent.input(q, { target: { value: "" } });
    expect(q.value).toBe("");
    fireEvent.input(q, { target: { value: "3" } });
    expect(q.value).toBe("3");
  });

  it("shows a refused save with the field named and stays open with the typing", async () => {
    const recusa = { tipo: "invalido", campo: "referências de preço", mensagem: "o valor precisa ser maior que zero" };
    await abrir(
      MOEDA,
      motor([MOEDA], (cmd) => {
        if (cmd === "salvar_item") throw recusa;
        return undefined;
      }),
    );
    fireEvent.click(botao("Anotar preço visto"));
    fireEvent.click(botao("Salvar"));
    await screen.findByRole("alert");
    expect(screen.getByRole("alert").textContent).toBe(`Confira o campo referências de preço: ${iso("o valor precisa ser maior que zero")}.`);
    const ref = (shell.enviados("salvar_item")[0]!.item as Item).referencias[0]!;
    expect(ref).toMatchObject({ fonte: "", url: "", valor: 0, moeda: "BRL", estado: "mbc", vendido: true });
    expect(props.fechar).not.toHaveBeenCalled();
    expect(botao("Salvar").disabled).toBe(false);
  });

  it("closes by the backdrop only while nothing was typed", async () => {
    const { container } = await abrir(MOEDA, motor([MOEDA]));
    const fundo = container.querySelector(".modal") as HTMLElement;
    fireEvent.input(campo("Nome"), { target: { value: "Outro" } });
    fireEvent.click(fundo);
    expect(props.fechar).not.toHaveBeenCalled();
    fireEvent.click(screen.getAllByRole("button", { name: "Fechar" })[0]!);
    expect(props.fechar).toHaveBeenCalledOnce();
    cleanup();
    const outro = await abrir(MOEDA, motor([MOEDA]));
    fireEvent.click(outro.container.querySelector(".modal") as HTMLElement);
    expect(props.fechar).toHaveBeenCalledOnce();
  });

  it("loads the grades of a new type, drops the grade, and ignores a late answer for the old type", async () => {
    const moedas = adiado<unknown>();
    let primeira = true;
    await abrir(
      MOEDA,
      motor([MOEDA], (cmd, a) => {
        if (cmd === "estados" && a.tipo === "moeda" && primeira) {
          primeira = false;
          return moedas.promessa;
        }
        return undefined;
      }),
    );
    fireEvent.change(screen.getByLabelText("Tipo"), { target: { value: "carta" } });
    await screen.findByText("LEVE");
    moedas.resolver([{ codigo: "mbc", sigla: "", nome: "", internacional: "VF", descricao: "" }]);
    await new Promise((r) => setTimeout(r, 10));
    expect(screen.queryByText("VF")).toBeNull();
    fireEvent.click(botao("Salvar"));
    await waitFor(() => expect(shell.enviados("salvar_item")).toHaveLength(1));
    expect(shell.enviados("salvar_item")[0]!.item).toMatchObject({ tipo: "carta", estado: null });
  });

  it("shows the range of the piece as it is now, whatever order the answers arrive in", async () => {
    const respostas: ReturnType<typeof adiado<Detalhes>>[] = [];
    await abrir(
      MOEDA,
      motor([MOEDA], (cmd) => {
        if (cmd !== "detalhes") return undefined;
        const r = adiado<Detalhes>();
        respostas.push(r);
        return r.promessa;
      }),
    );
    fireEvent.input(campo("Nome"), { target: { value: "A" } });
    fireEvent.input(campo("Nome"), { target: { value: "AB" } });
    await waitFor(() => expect(respostas).toHaveLength(3));
    const faixa = (x: number) => ({ moeda: "BRL", minimo: x, mediana: x, maximo: x, usadas: 1, fora: 0, so_vendas: false, mesmo_estado: false, poucas: true });
    respostas[2]!.resolver({ faixa: faixa(30), links: [{ site: "eBay", chave: "vendidas", para: "", url: "https://www.ebay.com/x" }] });
    respostas[1]!.resolver({ faixa: faixa(20), links: [] });
    respostas[0]!.resolver({ faixa: null, links: [] });
    const valor = () => document.querySelector(".faixa b")?.textContent;
    await waitFor(() => expect(valor()).toBe("R$\u00a030,00"));
    await new Promise((r) => setTimeout(r, 10));
    expect(valor()).toBe("R$\u00a030,00");
    fireEvent.click(botao("eBay"));
    expect(shell.enviados("abrir_link")).toEqual([{ url: "https://www.ebay.com/x" }]);
  });

  it("takes a photo off at once and keeps the other typing", async () => {
    await abrir(MOEDA, motor([MOEDA]));
    fireEvent.input(campo("Nome"), { target: { value: "Renomeada" } });
    fireEvent.click(botao("Tirar esta foto"));
    await waitFor(() => expect(screen.queryByRole("button", { name: "Tirar esta foto" })).toBeNull());
    expect(shell.enviados("tirar_foto")).toEqual([{ id: "a1", arquivo: "fotos/a1.jpg" }]);
    expect(campo("Nome").value).toBe("Renomeada");
    expect(botao("Adicionar fotos")).toBeTruthy();
    expect(botao("Reconhecer").disabled).toBe(true);
  });

  it("is taken out of the collection without a question", async () => {
    await abrir(MOEDA, motor([MOEDA, CARTA]));
    fireEvent.click(botao("Tirar da coleção"));
    await waitFor(() => expect(props.fechar).toHaveBeenCalledOnce());
    expect(shell.enviados("remover_item")).toEqual([{ id: "a1" }]);
    expect(props.ao_mudar_visao.mock.calls[0]![0].itens.map((i: Item) => i.id)).toEqual(["b2"]);
  });
});

describe("recognition", () => {
  it("with the model missing, hands the model dialog this very copy to come back to", async () => {
    await abrir(
      MOEDA,
      motor([MOEDA], (cmd) => (cmd === "situacao_modelo" ? { instalado: false, bytes: 1, nome: "", licenca: "", pasta: "", motor: true } : undefined)),
    );
    fireEvent.input(campo("Ano"), { target: { value: "1937" } });
    fireEvent.click(botao("Reconhecer"));
    await waitFor(() => expect(props.abrir_modelo).toHaveBeenCalledOnce());
    expect(props.abrir_modelo.mock.calls[0]![0]).toEqual({ tipo: "item", item: { ...MOEDA, ano: "1937" } });
    expect(shell.comandos()).not.toContain("reconhecer");
  });

  it("reopened with a copy holding typing that was never saved, offers the save", async () => {
    await abrir({ ...MOEDA, ano: "1937" }, motor([MOEDA]));
    expect(botao("Salvar").disabled).toBe(false);
    cleanup();
    await abrir({ ...MOEDA }, motor([MOEDA]));
    expect(botao("Salvar").disabled).toBe(true);
  });

  it("shows the suggestion, the similar pieces and the doubt, and uses the suggested type", async () => {
    await abrir(
      MOEDA,
      motor([MOEDA, CARTA], (cmd) =>
        cmd === "reconhecer"
          ? {
              sugestao: { tipo: "carta", confianca: 0.934, linha: "pokemon" },
              segura: false,
              tipos: [["carta", 0.934]],
              parecidas: [
                { item: "b2", titulo: "Charizard", miniatura: "miniaturas/b2.jpg", semelhanca: 0.97, possivel_repetida: true },
                { item: "sumiu", titulo: "Removida", miniatura: "", semelhanca: 0.5, possivel_repetida: false },
              ],
            }
          : undefined,
      ),
    );
    fireEvent.click(botao("Reconhecer"));
    await waitFor(() => expect(document.querySelector(".rec-s")?.textContent).toBe("Parece: Carta ou figurinha (93%) · Pokémon Usar esse tipo"));
    expect(screen.getByText(/Pouca certeza/)).toBeTruthy();
    expect(screen.getByText("possível repetida")).toBeTruthy();
    expect(botao("Salvar").disabled).toBe(true);
    fireEvent.click(botao(/Removida/));
    expect(props.abrir_item).not.toHaveBeenCalled();
    fireEvent.click(botao(/Charizard/));
    expect(props.abrir_item).toHaveBeenCalledWith(CARTA);
    fireEvent.click(botao("Usar esse tipo"));
    expect((screen.getByLabelText("Tipo") as HTMLSelectElement).value).toBe("carta");
    expect(screen.queryByRole("button", { name: "Usar esse tipo" })).toBeNull();
    expect(botao("Salvar").disabled).toBe(false);
  });

  it("hands the frame a view holding the stored suggestion, so the piece reopened shows it", async () => {
    const sugestao = { tipo: "medalha", confianca: 0.8, linha: null };
    await abrir(MOEDA, motor([MOEDA, CARTA], (cmd) => (cmd === "reconhecer" ? { sugestao, segura: true, tipos: [], parecidas: [] } : undefined)));
    fireEvent.click(botao("Reconhecer"));
    await waitFor(() => expect(props.ao_mudar_visao).toHaveBeenCalled());
    const visao = props.ao_mudar_visao.mock.lastCall![0];
    expect(visao.itens.map((i: Item) => [i.id, i.sugestao])).toEqual([
      ["a1", sugestao],
      ["b2", null],
    ]);
    cleanup();
    await abrir(visao.itens[0]!, motor(visao.itens), visao.itens);
    expect(document.querySelector(".rec-s")?.textContent).toBe("Parece: Medalha ou ficha (80%) Usar esse tipo");
    expect(botao("Salvar").disabled).toBe(true);
  });

  it("shows a recognition failure and keeps the editor working", async () => {
    await abrir(
      MOEDA,
      motor([MOEDA], (cmd) => {
        if (cmd === "reconhecer") throw { tipo: "reconhecimento", mensagem: "sem motor" };
        return undefined;
      }),
    );
    fireEvent.click(botao("Reconhecer"));
    await screen.findByRole("alert");
    expect(screen.getByRole("alert").textContent).toContain(`Reconhecimento por foto indisponível: ${iso("sem motor")}.`);
    expect(botao("Reconhecer").disabled).toBe(false);
  });
});
