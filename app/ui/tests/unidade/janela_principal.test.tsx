// The frame in the page's own document (demonstration mode): theme and language choices.

import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/preact";
import { afterEach, beforeEach, describe, expect, it } from "vitest";

import { aplicar_idioma } from "../../src/idioma";
import { JanelaPrincipal } from "../../src/janela_principal";
import { escuro_em_vigor, tema_oposto } from "../../src/tema";

function sistema(escuro: boolean) {
  window.matchMedia = ((consulta: string) =>
    ({ matches: escuro && consulta.includes("dark"), media: consulta }) as MediaQueryList) as typeof window.matchMedia;
}

beforeEach(() => {
  localStorage.clear();
  document.documentElement.className = "";
  aplicar_idioma("pt-BR", false);
});
afterEach(cleanup);

describe("theme", () => {
  it.each([
    [null, false, false],
    [null, true, true],
    ["claro", true, false],
    ["escuro", false, true],
  ] as const)("choice %s with a dark system %s: dark is %s", (tema, sistema_escuro, escuro) => {
    expect(escuro_em_vigor(tema, sistema_escuro)).toBe(escuro);
    expect(tema_oposto(escuro)).toBe(escuro ? "claro" : "escuro");
  });

  it("follows a dark system without storing, then stores each press", () => {
    sistema(true);
    render(<JanelaPrincipal />);
    const raiz = document.documentElement.classList;
    expect([raiz.contains("dark"), raiz.contains("light")]).toEqual([true, false]);
    expect(localStorage.getItem("tema")).toBeNull();
    const botao = screen.getByRole("button", { name: "Tema claro ou escuro" });
    fireEvent.click(botao);
    expect([raiz.contains("dark"), raiz.contains("light"), localStorage.getItem("tema")]).toEqual([false, true, "claro"]);
    fireEvent.click(botao);
    expect([raiz.contains("dark"), localStorage.getItem("tema")]).toEqual([true, "escuro"]);
  });

  it("takes a stored value other than the two themes as no choice", () => {
    sistema(false);
    localStorage.setItem("tema", "roxo");
    render(<JanelaPrincipal />);
    expect(document.documentElement.classList.contains("light")).toBe(true);
    expect(localStorage.getItem("tema")).toBe("roxo");
  });
});

describe("language", () => {
  it("applies, stores and rebuilds the stage in the chosen language", () => {
    sistema(false);
    render(<JanelaPrincipal />);
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe(
      "Sua coleção organizada, com fotos e valores, no seu computador",
    );
    fireEvent.change(screen.getByRole("combobox", { name: "Idioma" }), { target: { value: "ar" } });
    expect([document.documentElement.lang, document.documentElement.dir]).toEqual(["ar", "rtl"]);
    expect(localStorage.getItem("idioma")).toBe("ar");
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("مجموعتك مرتبة، بالصور والقيم، على حاسوبك أنت");
    expect(screen.getByRole("button", { name: "إغلاق" })).toBeTruthy();
  });

  it("asks the engine again in the new language: the suggested folder follows, the collection to continue stays", async () => {
    sistema(false);
    render(<JanelaPrincipal />);
    const pasta = () => (document.querySelector("#inicio-pasta") as HTMLInputElement | null)?.value;
    await waitFor(() => expect(pasta()).toBe("C:\\Users\\Marina\\Documents\\Minha coleção"));
    fireEvent.change(screen.getByRole("combobox", { name: "Idioma" }), { target: { value: "en" } });
    await waitFor(() => expect(pasta()).toBe("C:\\Users\\Marina\\Documents\\My collection"));
    expect(document.querySelector(".continuar")?.textContent).toBe("Continue: Moedas do vovô");
  });

  it("lists the nine languages, each in its own name and language", () => {
    sistema(false);
    render(<JanelaPrincipal />);
    const opcoes = [...document.querySelectorAll(".tb-lang option")].map((o) => [o.getAttribute("lang"), o.textContent]);
    expect(opcoes).toEqual([
      ["pt-BR", "Português (Brasil)"],
      ["pt-PT", "Português (Portugal)"],
      ["en", "English"],
      ["es", "Español"],
      ["fr", "Français"],
      ["de", "Deutsch"],
      ["it", "Italiano"],
      ["ja", "日本語"],
      ["ar", "العربية"],
    ]);
  });
});
