// The start screen against the sample back end, with single answers replaced where a test needs
// a failure or a pending call.

import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/preact";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { memoria, operacoes_de_exemplo as ex, visao } from "../../src/exemplo";
import { aplicar_idioma } from "../../src/idioma";
import { JanelaPrincipal } from "../../src/janela_principal";
import { TelaInicio } from "../../src/tela_inicio";
import type { Sobre, VisaoColecao } from "../../src/tipos";
import { adiado, iso } from "./shell_falso";

const SOBRE: Sobre = {
  versao: "0.1.2",
  ultima: "/home/ana/Documentos/Moedas do vovô/",
  sugerida: "/home/ana/Documentos/Minha coleção",
};

beforeEach(() => {
  aplicar_idioma("pt-BR", false);
  memoria.itens = null;
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
  localStorage.clear();
});

const campo_nome = () => screen.getByPlaceholderText("Moedas do vovô") as HTMLInputElement;
const campo_pasta = () => screen.getByLabelText("Pasta") as HTMLInputElement;
const criar = () => screen.getByRole("button", { name: /Criar coleção/ }) as HTMLButtonElement;
const digitar = (el: HTMLInputElement, texto: string) => fireEvent.input(el, { target: { value: texto } });

describe("the folder field", () => {
  it("shows the suggested folder until something is typed, and again once emptied", () => {
    render(<TelaInicio sobre={SOBRE} ao_abrir={() => undefined} />);
    expect(campo_nome().value).toBe("Minha coleção");
    expect(campo_pasta().value).toBe(SOBRE.sugerida);
    expect(campo_pasta().dir).toBe("ltr");
    digitar(campo_pasta(), "/tmp/x");
    expect(campo_pasta().value).toBe("/tmp/x");
    digitar(campo_pasta(), "");
    expect(campo_pasta().value).toBe(SOBRE.sugerida);
  });

  it("takes a picked folder with the default name when the name is blank; a later name leaves it", async () => {
    vi.spyOn(ex, "escolher_pasta").mockResolvedValue("/home/ana/Documentos/");
    render(<TelaInicio sobre={SOBRE} ao_abrir={() => undefined} />);
    digitar(campo_nome(), "   ");
    fireEvent.click(screen.getByRole("button", { name: /Escolher/ }));
    await waitFor(() => expect(campo_pasta().value).toBe("/home/ana/Documentos/Minha coleção"));
    expect(ex.escolher_pasta).toHaveBeenCalledWith("Onde guardar a coleção");
    digitar(campo_nome(), "Selos");
    expect(campo_pasta().value).toBe("/home/ana/Documentos/Minha coleção");
  });

  it("keeps what it had when the picker is cancelled", async () => {
    const picker = vi.spyOn(ex, "escolher_pasta").mockResolvedValue(undefined);
    render(<TelaInicio sobre={SOBRE} ao_abrir={() => undefined} />);
    fireEvent.click(screen.getByRole("button", { name: /Escolher/ }));
    await waitFor(() => expect(picker).toHaveBeenCalled());
    expect(campo_pasta().value).toBe(SOBRE.sugerida);
  });
});

describe("creating", () => {
  it("is refused while the name is blank or no folder is in force", () => {
    render(<TelaInicio sobre={null} ao_abrir={() => undefined} />);
    expect(campo_pasta().value).toBe("");
    expect(criar().disabled).toBe(true);
    digitar(campo_pasta(), "/p");
    expect(criar().disabled).toBe(false);
    digitar(campo_nome(), "  ");
    expect(criar().disabled).toBe(true);
  });

  it("sends the folder in force, the name as typed and the currency, and hands the view over", async () => {
    const criado = vi.spyOn(ex, "criar_colecao");
    const abrir = vi.fn();
    render(<TelaInicio sobre={SOBRE} ao_abrir={abrir} />);
    digitar(campo_nome(), " Selos ");
    fireEvent.change(screen.getByLabelText("Moeda dos valores"), { target: { value: "EUR" } });
    fireEvent.click(criar());
    await waitFor(() => expect(abrir).toHaveBeenCalled());
    expect(criado).toHaveBeenCalledWith(SOBRE.sugerida, " Selos ", "EUR");
    expect((abrir.mock.calls[0]![0] as VisaoColecao).nome).toBe(" Selos ");
  });

  it("offers the nine currencies in their order", () => {
    render(<TelaInicio sobre={SOBRE} ao_abrir={() => undefined} />);
    const opcoes = [...(screen.getByLabelText("Moeda dos valores") as HTMLSelectElement).options];
    expect(opcoes.map((o) => [o.value, o.textContent])).toEqual(
      ["BRL", "USD", "EUR", "GBP", "ARS", "CLP", "MXN", "COP", "JPY"].map((m) => [m, m]),
    );
  });

  it("is busy while the call runs: the three actions wait, the folder picker does not", async () => {
    const chamada = adiado<VisaoColecao>();
    vi.spyOn(ex, "criar_colecao").mockReturnValue(chamada.promessa);
    render(<TelaInicio sobre={SOBRE} ao_abrir={() => undefined} />);
    fireEvent.click(criar());
    await waitFor(() => expect(criar().disabled).toBe(true));
    expect(criar().querySelector(".spin")).not.toBeNull();
    expect((screen.getByRole("button", { name: /Continuar/ }) as HTMLButtonElement).disabled).toBe(true);
    expect((screen.getByRole("button", { name: /Abrir coleção/ }) as HTMLButtonElement).disabled).toBe(true);
    expect((screen.getByRole("button", { name: /Escolher/ }) as HTMLButtonElement).disabled).toBe(false);
    chamada.resolver(visao());
    await waitFor(() => expect(criar().disabled).toBe(false));
  });
});

describe("failures", () => {
  it("show in the error box, keep the fields, and clear when an action runs again", async () => {
    const primeira = adiado<VisaoColecao>();
    const segunda = adiado<VisaoColecao>();
    vi.spyOn(ex, "criar_colecao").mockReturnValueOnce(primeira.promessa).mockReturnValueOnce(segunda.promessa);
    render(<TelaInicio sobre={SOBRE} ao_abrir={() => undefined} />);
    digitar(campo_nome(), "Selos");
    fireEvent.click(criar());
    primeira.rejeitar({ tipo: "ja_existe", caminho: SOBRE.sugerida });
    await screen.findByText(/Já existe uma coleção nessa pasta/);
    expect(campo_nome().value).toBe("Selos");
    fireEvent.click(criar());
    await waitFor(() => expect(screen.queryByRole("alert")).toBeNull());
    segunda.rejeitar("invalid args `pasta` for command `criar_colecao`");
    expect((await screen.findByRole("alert")).textContent).toBe(
      `Não foi possível ler o arquivo (${iso("invalid args `pasta` for command `criar_colecao`")}).`,
    );
  });

  it("of opening a folder that holds no collection say so", async () => {
    vi.spyOn(ex, "escolher_pasta").mockResolvedValue("/home/ana/vazia");
    const aberta = vi.spyOn(ex, "abrir_colecao").mockRejectedValue({ tipo: "nao_e_colecao", caminho: "/home/ana/vazia" });
    render(<TelaInicio sobre={SOBRE} ao_abrir={() => undefined} />);
    fireEvent.click(screen.getByRole("button", { name: /Abrir coleção/ }));
    expect((await screen.findByRole("alert")).textContent).toMatch(/^Essa pasta não tem uma coleção do Orbisle/);
    expect(ex.escolher_pasta).toHaveBeenCalledWith("Escolha a pasta da coleção");
    expect(aberta).toHaveBeenCalledWith("/home/ana/vazia");
  });
});

describe("the open card and the version line", () => {
  it("continue into the last collection, named by its folder", async () => {
    const aberta = vi.spyOn(ex, "abrir_colecao");
    const abrir = vi.fn();
    render(<TelaInicio sobre={SOBRE} ao_abrir={abrir} />);
    const continuar = screen.getByRole("button", { name: /Continuar/ });
    expect(continuar.textContent).toBe("Continuar: Moedas do vovô");
    expect(continuar.querySelector("bdi")?.textContent).toBe("Moedas do vovô");
    fireEvent.click(continuar);
    await waitFor(() => expect(abrir).toHaveBeenCalled());
    expect(aberta).toHaveBeenCalledWith(SOBRE.ultima);
    expect(screen.getByText("versão 0.1.2")).toBeTruthy();
  });

  it("without a last collection there is no continue button; without sobre no version line either", () => {
    const { unmount } = render(<TelaInicio sobre={{ ...SOBRE, ultima: null }} ao_abrir={() => undefined} />);
    expect(screen.queryByRole("button", { name: /Continuar/ })).toBeNull();
    expect(screen.getByText("versão 0.1.2")).toBeTruthy();
    unmount();
    render(<TelaInicio sobre={null} ao_abrir={() => undefined} />);
    expect(screen.queryByRole("button", { name: /Continuar/ })).toBeNull();
    expect(screen.queryByText(/versão/)).toBeNull();
  });
});

it("a change of language rebuilds the screen: default name of the language, folder, currency and error reset", async () => {
  vi.spyOn(ex, "sobre").mockResolvedValue(SOBRE);
  vi.spyOn(ex, "criar_colecao").mockRejectedValue({ tipo: "ja_existe", caminho: "/p" });
  render(<JanelaPrincipal />);
  await screen.findByText("versão 0.1.2");
  digitar(campo_nome(), "Selos");
  digitar(campo_pasta(), "/p");
  fireEvent.change(screen.getByLabelText("Moeda dos valores"), { target: { value: "USD" } });
  fireEvent.click(criar());
  await screen.findByRole("alert");
  fireEvent.change(screen.getByLabelText("Idioma"), { target: { value: "en" } });
  await screen.findByText("version 0.1.2");
  expect((screen.getByPlaceholderText("Grandpa's coins") as HTMLInputElement).value).toBe("My collection");
  expect((screen.getByLabelText("Folder") as HTMLInputElement).value).toBe(SOBRE.sugerida);
  expect((screen.getByLabelText("Currency of the values") as HTMLSelectElement).value).toBe("BRL");
  expect(screen.queryByRole("alert")).toBeNull();
});

it("a collection answered after a change of language still opens", async () => {
  const chamada = adiado<VisaoColecao>();
  vi.spyOn(ex, "sobre").mockResolvedValue(SOBRE);
  vi.spyOn(ex, "criar_colecao").mockReturnValue(chamada.promessa);
  render(<JanelaPrincipal />);
  await screen.findByText("versão 0.1.2");
  fireEvent.click(criar());
  fireEvent.change(screen.getByLabelText("Idioma"), { target: { value: "en" } });
  await screen.findByText("version 0.1.2");
  chamada.resolver({ ...visao(), nome: "Selos da tia" });
  expect(await screen.findByRole("heading", { name: "Selos da tia" })).toBeTruthy();
});
