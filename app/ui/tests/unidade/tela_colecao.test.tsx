// The collection screen and its piece cards against the sample back end, with single answers
// replaced where a test needs them.

import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/preact";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { memoria, operacoes_de_exemplo as ex, resumo_exemplo, visao } from "../../src/exemplo";
import { aplicar_idioma } from "../../src/idioma";
import { item_vazio } from "../../src/item";
import { TelaColecao } from "../../src/tela_colecao";
import type { Faixa, Item, Resumo, Tipo, VisaoColecao } from "../../src/tipos";
import { iso } from "./shell_falso";

beforeEach(() => {
  aplicar_idioma("pt-BR", false);
  memoria.itens = null;
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

function peca(id: string, campos: Partial<Item> = {}, tipo: Tipo = "moeda"): Item {
  return { ...item_vazio(tipo), id, titulo: `Peça ${id}`, alterado: "2026-01-01T10:00:00-03:00", ...campos };
}

const REFERENCIA = { fonte: "eBay", url: "", data: "2026-01-01", valor: 10, moeda: "BRL", estado: null, vendido: true };

function colecao(itens: Item[], resumo: Partial<Resumo> = {}): VisaoColecao {
  return { pasta: "/home/ana/Moedas", nome: "Moedas", moeda: "BRL", itens, resumo: { ...resumo_exemplo([]), ...resumo } };
}

function mostrar(v: VisaoColecao, abrir_painel = vi.fn(), ao_mudar_visao = vi.fn()) {
  const r = render(<TelaColecao visao={v} ao_mudar_visao={ao_mudar_visao} abrir_painel={abrir_painel} />);
  return { ...r, abrir_painel, ao_mudar_visao };
}

const cartoes = () => [...document.querySelectorAll<HTMLElement>(".pecas .peca")];
const titulos = () => cartoes().map((c) => c.querySelector(".peca-t")?.textContent);
const metrica = (n: number) => document.querySelectorAll(".metric")[n] as HTMLElement;
const faixa_de = (f: Partial<Faixa>): Faixa => ({
  moeda: "BRL",
  minimo: 10,
  mediana: 10,
  maximo: 10,
  usadas: 1,
  fora: 0,
  so_vendas: true,
  mesmo_estado: false,
  poucas: true,
  ...f,
});

describe("the summary cards", () => {
  it("show the whole collection's counts, one line per currency in the engine's order", () => {
    mostrar(
      colecao([], {
        itens: 1234,
        pecas: 1,
        pago: { EUR: 1500.5, BRL: 25 },
        estimado: { BRL: [91.5, 95, 102.5], USD: [3, 3, 3] },
        sem_referencia: 2,
        sem_foto: 1000,
        sem_estado: 3,
      }),
    );
    expect(metrica(0).querySelector(".mv")?.textContent).toBe("1.234");
    expect(metrica(0).querySelector(".mh")?.textContent).toBe("1 peça contando as repetidas");
    const faixas = [...metrica(1).querySelectorAll(".mv > div")].map((d) => d.textContent);
    expect(faixas).toEqual(["R$\u00a091,50 a R$\u00a0102,50", "US$\u00a03,00 a US$\u00a03,00"]);
    expect(metrica(1).querySelector(".mh")?.textContent).toBe("2 sem referência de preço");
    const pagos = [...metrica(2).querySelectorAll(".mv > div")].map((d) => d.textContent);
    expect(pagos).toEqual(["€\u00a01.500,50", "R$\u00a025,00"]);
    expect(metrica(3).querySelector(".mv")?.textContent).toBe("1.000 sem foto · 3 sem estado");
  });

  it("show a dash where nothing was estimated or paid, and never say an empty collection is all priced", () => {
    mostrar(colecao([], { pecas: 0 }));
    expect(metrica(0).querySelector(".mh")?.textContent).toBe("0 peças contando as repetidas");
    expect(metrica(1).querySelector(".mv")?.textContent).toBe("—");
    expect(metrica(1).querySelector(".mh")?.textContent).toBe("0 sem referência de preço");
    expect(metrica(2).querySelector(".mv")?.textContent).toBe("—");
    cleanup();
    mostrar(colecao([], { itens: 2, estimado: { BRL: [1, 2, 3] } }));
    expect(metrica(1).querySelector(".mh")?.textContent).toBe("Todas têm referência de preço");
  });
});

describe("search and type chips", () => {
  const itens = [
    peca("a", { titulo: "Águia de prata", pais: "México" }),
    peca("b", { titulo: "Olho-de-boi", notas: "águia no canto" }, "selo"),
    peca("c", { titulo: "Selo comum" }, "selo"),
  ];
  const v = () => colecao(itens, { itens: 3, pecas: 3, por_tipo: { moeda: 1, selo: 2 } });

  it("count each type over the whole collection, 0 when absent, and press the chosen one", () => {
    mostrar(v());
    const chips = [...document.querySelectorAll<HTMLButtonElement>(".fchip")];
    expect(chips.map((c) => c.textContent)).toEqual([
      "Todos",
      "Moeda 1",
      "Cédula 0",
      "Selo 2",
      "Carta ou figurinha 0",
      "Medalha ou ficha 0",
      "Outro 0",
    ]);
    expect(chips[0]!.getAttribute("aria-pressed")).toBe("true");
    fireEvent.click(chips[3]!);
    fireEvent.click(chips[3]!);
    expect(chips.map((c) => c.getAttribute("aria-pressed"))).toEqual(["false", "false", "false", "true", "false", "false", "false"]);
    expect(titulos()).toEqual(["Olho-de-boi", "Selo comum"]);
    // The counts stay those of the whole collection.
    expect(chips[1]!.textContent).toBe("Moeda 1");
  });

  it("search without accents or case, together with the filter, and say when nothing matches", () => {
    mostrar(v());
    const busca = screen.getByLabelText("Buscar na coleção");
    fireEvent.input(busca, { target: { value: "AGUIA" } });
    expect(titulos()).toEqual(["Águia de prata", "Olho-de-boi"]);
    fireEvent.click(document.querySelector('.fchip[data-tipo="selo"]')!);
    expect(titulos()).toEqual(["Olho-de-boi"]);
    fireEvent.input(busca, { target: { value: "aguia mexico" } });
    expect(cartoes()).toEqual([]);
    expect(document.querySelector(".col-vazio")?.textContent).toBe(
      "Nada encontrado com esse filtro.Mude a busca ou escolha outro tipo.",
    );
    fireEvent.click(screen.getByRole("button", { name: "Todos" }));
    expect(titulos()).toEqual(["Águia de prata"]);
  });

  it("an empty collection says so instead", () => {
    mostrar(colecao([]));
    expect(document.querySelector(".col-vazio b")?.textContent).toBe("A coleção ainda está vazia.");
  });
});

describe("actions", () => {
  it("a new piece takes the pressed type, or a coin with every type shown", () => {
    const { abrir_painel } = mostrar(colecao([peca("a")]));
    const nova = screen.getByRole("button", { name: /Nova peça/ });
    fireEvent.click(nova);
    fireEvent.click(document.querySelector('.fchip[data-tipo="carta"]')!);
    fireEvent.click(nova);
    expect(abrir_painel.mock.calls).toEqual([
      [{ tipo: "item", item: item_vazio("moeda") }],
      [{ tipo: "item", item: item_vazio("carta") }],
    ]);
  });

  it("a card opens the piece as held in the view; the dialogs open by name", () => {
    const v = colecao([peca("a")]);
    const { abrir_painel } = mostrar(v);
    fireEvent.click(cartoes()[0]!);
    fireEvent.click(screen.getByRole("button", { name: /Repetidas/ }));
    fireEvent.click(screen.getByRole("button", { name: /Relatório/ }));
    fireEvent.click(screen.getByRole("button", { name: /Removidos/ }));
    expect(abrir_painel.mock.calls.map(([p]) => p)).toEqual([
      { tipo: "item", item: v.itens[0] },
      { tipo: "repetidas" },
      { tipo: "relatorio" },
      { tipo: "removidos" },
    ]);
    expect(abrir_painel.mock.calls[0]![0].item).toBe(v.itens[0]);
  });

  it("the folder link shows the folder and asks to open it", () => {
    const aberta = vi.spyOn(ex, "abrir_pasta").mockRejectedValue("no file manager");
    mostrar(colecao([]));
    fireEvent.click(screen.getByRole("button", { name: "/home/ana/Moedas" }));
    expect(aberta).toHaveBeenCalledWith("/home/ana/Moedas");
  });

  it("export and import report in their own lines, and a failure does not remove a success", async () => {
    const destino = vi.spyOn(ex, "escolher_destino");
    const exportada = vi.spyOn(ex, "exportar_planilha");
    const { ao_mudar_visao } = mostrar(colecao([]));
    fireEvent.click(screen.getByRole("button", { name: /Exportar planilha/ }));
    expect((await screen.findByRole("status")).textContent).toBe(
      `Planilha salva em ${iso("C:\\Users\\Marina\\Documents\\Moedas.csv")}. Abre no Excel e no Google Planilhas.`,
    );
    expect(destino).toHaveBeenCalledWith("Salvar planilha", "Moedas.csv", "Planilha CSV", "csv");
    expect(exportada).toHaveBeenCalledWith("C:\\Users\\Marina\\Documents\\Moedas.csv");

    vi.spyOn(ex, "importar_planilha").mockRejectedValueOnce({
      tipo: "invalido",
      campo: "linha 3",
      mensagem: "o valor pago não pode ser negativo",
    });
    fireEvent.click(screen.getByRole("button", { name: /Importar planilha/ }));
    expect((await screen.findByRole("alert")).textContent).toBe(
      `Confira o campo linha 3: ${iso("o valor pago não pode ser negativo")}.`,
    );
    expect(screen.getByRole("status").textContent).toMatch(/^Planilha salva em/);
    expect(ao_mudar_visao).not.toHaveBeenCalled();

    fireEvent.click(screen.getByRole("button", { name: /Importar planilha/ }));
    await waitFor(() => expect(screen.getByRole("status").textContent).toBe("Nenhum item entrou na coleção."));
    expect(ao_mudar_visao).toHaveBeenCalledTimes(1);
    expect(screen.getByRole("alert")).toBeTruthy();
  });

  it("a cancelled picker does nothing", async () => {
    vi.spyOn(ex, "escolher_destino").mockResolvedValue(undefined);
    const exportada = vi.spyOn(ex, "exportar_planilha");
    mostrar(colecao([]));
    fireEvent.click(screen.getByRole("button", { name: /Exportar planilha/ }));
    await new Promise((r) => setTimeout(r, 20));
    expect(exportada).not.toHaveBeenCalled();
    expect(screen.queryByRole("status")).toBeNull();
  });
});

describe("piece cards", () => {
  it("show the line, the grade, the quantity and the range", async () => {
    const detalhes = vi.spyOn(ex, "detalhes").mockImplementation(async (item) => {
      const faixas: Record<string, Faixa | null> = {
        dois: faixa_de({ minimo: 91.5, mediana: 95, maximo: 102.5 }),
        um: faixa_de({ minimo: 50, mediana: 50, maximo: 50 }),
        nula: null,
      };
      if (item.id === "falha") throw { tipo: "leitura", caminho: "", mensagem: "x" };
      return { faixa: faixas[item.id] ?? null, links: [] };
    });
    const comRef = { referencias: [REFERENCIA] };
    mostrar(
      colecao([
        peca("dois", { ...comRef, pais: "Brasil", ano: "1937", valor_facial: "2000 réis", estado: "mbc", quantidade: 3 }),
        peca("um", { ...comRef, ano: "1998", quantidade: 1, estado: "sem_goma" }, "selo"),
        peca("nula", comRef, "carta"),
        peca("falha", { ...comRef, estado: "xyz" }, "medalha"),
        peca("sem", {}, "cedula"),
      ]),
    );
    await waitFor(() => expect(document.querySelectorAll(".chip.brand")).toHaveLength(2));
    const [dois, um, nula, falha, sem] = cartoes().map((c) => ({
      linha: c.querySelector(".peca-s")?.textContent,
      chips: [...c.querySelectorAll(".chip")].map((x) => x.textContent),
    }));
    expect(dois).toEqual({ linha: "Brasil · 1937 · 2000 réis", chips: ["MBC", "×3", "R$\u00a091,50–R$\u00a0102,50"] });
    expect(um).toEqual({ linha: "1998", chips: ["(*)", "R$\u00a050,00"] });
    expect(nula).toEqual({ linha: "Carta ou figurinha", chips: [] });
    expect(falha).toEqual({ linha: "Medalha ou ficha", chips: ["grau-moedas-xyz-sigla"] });
    expect(sem).toEqual({ linha: "Cédula", chips: [] });
    // Only pieces with a price reference ask for their range. Each card's wait ends in a task of
    // its own, so the last cards may ask after the first two ranges are drawn.
    await waitFor(() => expect(detalhes.mock.calls.map(([i]) => i.id).sort()).toEqual(["dois", "falha", "nula", "um"]));
  });

  it("ask again for a new copy of the piece, and only then", async () => {
    const detalhes = vi.spyOn(ex, "detalhes").mockResolvedValue({ faixa: faixa_de({}), links: [] });
    const v = colecao([peca("a", { referencias: [REFERENCIA] }), peca("b")]);
    const { rerender } = mostrar(v);
    await waitFor(() => expect(detalhes).toHaveBeenCalledTimes(1));
    const props = { ao_mudar_visao: vi.fn(), abrir_painel: vi.fn() };
    rerender(<TelaColecao visao={{ ...v }} {...props} />);
    fireEvent.input(screen.getByLabelText("Buscar na coleção"), { target: { value: "peça" } });
    await new Promise((r) => setTimeout(r, 20));
    expect(detalhes).toHaveBeenCalledTimes(1);
    rerender(<TelaColecao visao={{ ...v, itens: v.itens.map((i) => ({ ...i })) }} {...props} />);
    await waitFor(() => expect(detalhes).toHaveBeenCalledTimes(2));
  });

  it("come latest change first", () => {
    mostrar(
      colecao([
        peca("velha", { alterado: "2026-10-20T23:30:00-03:00" }),
        peca("nova", { alterado: "2026-10-21T03:00:00+00:00" }),
      ]),
    );
    expect(titulos()).toEqual(["Peça nova", "Peça velha"]);
  });

  it("are built only for the rows on screen, which alone ask for pictures and ranges", async () => {
    const detalhes = vi.spyOn(ex, "detalhes");
    const fotos = vi.spyOn(ex, "foto");
    const itens = Array.from({ length: 3000 }, (_, i) =>
      peca(`p${i}`, {
        referencias: [REFERENCIA],
        fotos: [{ arquivo: `fotos/${i}.jpg`, miniatura: `miniaturas/${i}.jpg`, lado: "frente", largura: 1, altura: 1 }],
      }),
    );
    mostrar(colecao(itens, { itens: 3000 }));
    const construidos = cartoes().length;
    expect(construidos).toBeGreaterThan(0);
    expect(construidos).toBeLessThan(100);
    await waitFor(() => expect(detalhes).toHaveBeenCalledTimes(construidos));
    expect(fotos).toHaveBeenCalledTimes(construidos);
    // The grid keeps the height of every row through its padding.
    const grade = document.querySelector<HTMLElement>(".pecas")!;
    expect(parseFloat(grade.style.paddingBottom)).toBeGreaterThan(0);
    // A search narrows what is built to what matches.
    fireEvent.input(screen.getByLabelText("Buscar na coleção"), { target: { value: "peça p2999" } });
    expect(titulos()).toEqual(["Peça p2999"]);
    expect(within(grade).getAllByRole("button")).toHaveLength(1);
  });
});

it("cards of passing search results ask for nothing; a card built again asks only for what it lacks", async () => {
  const detalhes = vi.spyOn(ex, "detalhes");
  const fotos = vi.spyOn(ex, "foto");
  const comFoto = (i: number) => ({
    referencias: [REFERENCIA],
    fotos: [{ arquivo: `fotos/${i}.jpg`, miniatura: `miniaturas/${i}.jpg`, lado: "frente", largura: 1, altura: 1 }],
  });
  mostrar(colecao(Array.from({ length: 200 }, (_, i) => peca(`p${i}`, comFoto(i)))));
  const busca = screen.getByLabelText("Buscar na coleção");
  fireEvent.input(busca, { target: { value: "p19" } });
  fireEvent.input(busca, { target: { value: "p199" } });
  await waitFor(() => expect(detalhes).toHaveBeenCalledTimes(1));
  expect(fotos.mock.calls).toEqual([["miniaturas/199.jpg"]]);
  expect(detalhes.mock.calls[0]![0].id).toBe("p199");
  fireEvent.input(busca, { target: { value: "p1" } });
  fireEvent.input(busca, { target: { value: "p199" } });
  // Its picture and range are known: the card shows them at once and asks nothing more.
  expect(cartoes()[0]!.querySelector(".chip.brand")).not.toBeNull();
  await new Promise((r) => setTimeout(r, 300));
  expect(detalhes).toHaveBeenCalledTimes(1);
});

it("the sample collection shows all five pieces", async () => {
  mostrar(visao());
  expect(titulos()).toEqual([
    "2000 réis 1937",
    "500 cruzeiros 1972",
    "Olho-de-boi 60 réis",
    "1 real Direitos Humanos",
    "Charizard Base Set",
  ]);
  await waitFor(() => expect(document.querySelectorAll(".peca img")).toHaveLength(5));
});
