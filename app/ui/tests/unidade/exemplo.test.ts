// The demonstration back end: every answer from the sample collection, as the screens see it.

import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { aplicar_idioma } from "../../src/idioma";
import { item_vazio } from "../../src/item";
import { agora, desenho_da_peca, faixa_exemplo, memoria, operacoes_de_exemplo as ex, visao } from "../../src/exemplo";

beforeEach(() => {
  aplicar_idioma("pt-BR", false);
  memoria.itens = null;
  memoria.removidos = [];
  memoria.modelo = false;
  vi.useFakeTimers();
});
afterEach(() => vi.useRealTimers());

// Runs an operation through its pause.
async function com_pausa<T>(p: Promise<T>): Promise<T> {
  const fim = p.then(
    (valor) => ({ valor }),
    (erro: unknown) => ({ erro }),
  );
  await vi.runAllTimersAsync();
  const r = await fim;
  if ("erro" in r) throw r.erro;
  return r.valor;
}

describe("the sample collection", () => {
  it("starts with five pieces, each with its picture", async () => {
    const v = visao();
    expect(v.itens.map((i) => i.id)).toEqual(["k3m9p2", "h7q2w5", "t4n8v1", "r2d6c9", "w9e3j7"]);
    expect(v.moeda).toBe("BRL");
    expect(v.pasta).toBe("C:\\Users\\Marina\\Documents\\Moedas do vovô");
    for (const item of v.itens) {
      expect(await ex.foto(item.fotos[0]!.miniatura)).toMatch(/^data:image\/svg\+xml;base64,/);
    }
    expect(await ex.foto("fotos/nenhuma.jpg")).toBe("");
  });

  it("is written in the language current when first read", () => {
    aplicar_idioma("en", false);
    expect(visao().itens[2]!.titulo).toBe("Bull's Eye 60 réis");
    aplicar_idioma("pt-BR", false);
    expect(visao().itens[2]!.titulo).toBe("Bull's Eye 60 réis");
  });

  it("draws a piece as an SVG of 240 by 240", () => {
    const svg = atob(desenho_da_peca("selo", "#1e3a8a", "60").split(",")[1]!);
    expect(svg).toContain('viewBox="0 0 240 240"');
    expect(svg).toContain('stroke-dasharray="6 6"');
    expect(svg).toContain(">60</text>");
  });

  it("answers sobre with the sample folders and version 0.1.1", async () => {
    expect(await ex.sobre()).toEqual({
      versao: "0.1.1",
      ultima: "C:\\Users\\Marina\\Documents\\Moedas do vovô",
      sugerida: "C:\\Users\\Marina\\Documents\\Minha coleção",
    });
  });
});

describe("ranges and summary", () => {
  it("takes the coin's range from its three sold references only", () => {
    expect(faixa_exemplo(visao().itens[0]!)).toEqual({
      moeda: "BRL",
      minimo: 91.5,
      mediana: 95,
      maximo: 102.5,
      usadas: 3,
      fora: 1,
      so_vendas: true,
      mesmo_estado: false,
      poucas: false,
    });
  });

  it("takes both of the banknote's references, with few of them", () => {
    expect(faixa_exemplo(visao().itens[1]!)).toMatchObject({ minimo: 120, mediana: 127.5, maximo: 135, poucas: true });
    expect(faixa_exemplo(item_vazio())).toBeNull();
  });

  it("sums the summary, ranges times quantity and purchases once", () => {
    expect(visao().resumo).toEqual({
      itens: 5,
      pecas: 6,
      por_tipo: { moeda: 2, cedula: 1, selo: 1, carta: 1 },
      pago: { BRL: 25 },
      estimado: { BRL: [91.5 + 240, 95 + 255, 102.5 + 270] },
      sem_referencia: 3,
      sem_foto: 0,
      sem_estado: 1,
    });
  });

  it("builds the search links in order, Numista only for coins, banknotes and medals", async () => {
    const coin = (await ex.detalhes(visao().itens[0]!)).links;
    expect(coin.map((l) => [l.site, l.chave])).toEqual([
      ["Numista", "catalogo"],
      ["Colnect", "catalogo"],
      ["eBay", "vendidas"],
      ["Mercado Livre", "anuncios"],
      ["Google", "imagens"],
    ]);
    expect(coin[0]!.url).toBe("https://en.numista.com/catalogue/index.php?r=2000+r%C3%A9is+1937+Brasil+1937+KM%23+548");
    expect(coin[3]!.url).toBe("https://lista.mercadolivre.com.br/2000-r%C3%A9is-1937-Brasil-1937-KM%23-548");
    expect(coin[0]!.para).toBe("identificar e ver o catálogo");
    const carta = (await ex.detalhes(visao().itens[4]!)).links;
    expect(carta.map((l) => l.site)).toEqual(["Colnect", "eBay", "Mercado Livre", "Google"]);
  });
});

describe("changes", () => {
  it("refuses a new piece without a name, as the engine does", async () => {
    await expect(com_pausa(ex.salvar_item({ ...item_vazio("selo"), titulo: "  " }))).rejects.toEqual({
      tipo: "invalido",
      campo: "nome",
      mensagem: "dê um nome à peça (ex.: 1 cruzeiro 1945)",
    });
  });

  it("refuses a price reference without a value, on a stored piece too, and ranges without it", async () => {
    const moeda = visao().itens[0]!;
    const sem_valor = { ...moeda.referencias[0]!, valor: 0 };
    const com_vazia = { ...moeda, referencias: [...moeda.referencias, sem_valor] };
    await expect(com_pausa(ex.salvar_item(com_vazia))).rejects.toEqual({
      tipo: "invalido",
      campo: "referências de preço",
      mensagem: "o valor de uma referência precisa ser maior que zero",
    });
    expect(visao().itens[0]!.referencias).toHaveLength(4);
    expect(faixa_exemplo(com_vazia)).toEqual({ ...faixa_exemplo(moeda), fora: 2 });
    expect(faixa_exemplo({ ...moeda, referencias: [sem_valor] })).toBeNull();
  });

  it("appends a new piece with a new id and replaces a known one", async () => {
    const [id, v] = await com_pausa(ex.salvar_item({ ...item_vazio("carta"), titulo: "Pikachu" }));
    expect(id).toMatch(/^[0-9a-z]{1,12}$/);
    expect(v.itens.at(-1)).toMatchObject({ id, titulo: "Pikachu" });
    expect(v.itens.at(-1)!.criado).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d$/);
    const [mesmo, v2] = await com_pausa(ex.salvar_item({ ...v.itens[0]!, titulo: "Outro nome" }));
    expect(mesmo).toBe("k3m9p2");
    expect(v2.itens[0]!.titulo).toBe("Outro nome");
    expect(v2.itens).toHaveLength(6);
  });

  it("lists removed pieces newest first and restores at the end", async () => {
    await ex.remover_item("t4n8v1");
    await ex.remover_item("k3m9p2");
    expect((await ex.removidos()).map((i) => i.id)).toEqual(["k3m9p2", "t4n8v1"]);
    const v = await ex.restaurar_item("t4n8v1");
    expect(v.itens.map((i) => i.id)).toEqual(["h7q2w5", "r2d6c9", "w9e3j7", "t4n8v1"]);
    await expect(ex.remover_item("nao-existe")).rejects.toEqual({ tipo: "item_nao_encontrado", id: "nao-existe" });
  });

  it("imports a sample photo with the blur warning and removes it again", async () => {
    const r = await com_pausa(ex.importar_foto("r2d6c9", "C:\\x.jpg", "verso", false));
    const fotos = r.visao.itens[3]!.fotos;
    expect(fotos.map((f) => [f.arquivo, f.lado])).toEqual([
      ["fotos/r2d6c9.jpg", "frente"],
      ["fotos/r2d6c9-1.jpg", "verso"],
    ]);
    expect(r.avisos).toEqual(["foto pouco nítida: apoie o celular e toque na peça para focar"]);
    expect(r.recortada).toBe(false);
    const v = await ex.tirar_foto("r2d6c9", "fotos/r2d6c9-1.jpg");
    expect(v.itens[3]!.fotos).toHaveLength(1);
  });

  it("creates a collection by emptying the samples", async () => {
    const v = await com_pausa(ex.criar_colecao("/p", "Nova", "USD"));
    expect([v.pasta, v.nome, v.moeda, v.itens.length]).toEqual(["/p", "Nova", "USD", 0]);
    expect(visao().nome).toBe("Moedas do vovô");
  });
});

describe("model and recognition", () => {
  it("downloads in 20 steps and then counts as installed", async () => {
    expect((await ex.situacao_modelo()).instalado).toBe(false);
    const passos: [number, number][] = [];
    await com_pausa(ex.baixar_modelo((f, t) => passos.push([f, t])));
    expect(passos).toHaveLength(20);
    expect(passos[0]).toEqual([5_000_000, 99_499_129]);
    expect(passos[19]).toEqual([100_000_000, 99_499_129]);
    expect(await ex.situacao_modelo()).toMatchObject({ instalado: true, bytes: 99_499_129, motor: true });
  });

  it("recognises the item's own type and stores the suggestion", async () => {
    const r = await com_pausa(ex.reconhecer("k3m9p2"));
    expect(r.sugestao).toEqual({ tipo: "moeda", confianca: 0.94, linha: null });
    expect(r.tipos).toEqual([
      ["moeda", 0.94],
      ["medalha", 0.04],
      ["outro", 0.02],
    ]);
    expect(r.parecidas).toEqual([
      { item: "r2d6c9", titulo: "1 real Direitos Humanos", miniatura: "miniaturas/r2d6c9.jpg", semelhanca: 0.81, possivel_repetida: false },
    ]);
    expect(visao().itens[0]!.sugestao).toEqual(r.sugestao);
    const carta = await com_pausa(ex.reconhecer("w9e3j7"));
    expect([carta.sugestao.linha, carta.parecidas]).toEqual(["pokemon", []]);
  });
});

describe("pickers and the rest", () => {
  it("answers with sample paths", async () => {
    expect(await ex.escolher_fotos()).toEqual(["C:\\Users\\Marina\\Pictures\\IMG_3301.jpg"]);
    expect(await ex.escolher_arquivo("t", "f", ["onnx"])).toBe("C:\\Users\\Marina\\Downloads\\arquivo.onnx");
    expect(await ex.escolher_destino("t", "Moedas.csv", "f", "csv")).toBe("C:\\Users\\Marina\\Documents\\Moedas.csv");
    expect((await ex.estados("medalha")).map((g) => [g.codigo, g.internacional])[0]).toEqual(["ut", "AG/G (3–6)"]);
    expect((await ex.estados("selo"))[2]!.sigla).not.toBe("grau-selos-sem-goma-sigla");
  });

  it("opens only web addresses, in a new context without opener", async () => {
    const abrir = vi.spyOn(window, "open").mockImplementation(() => null);
    await ex.abrir_link("javascript:alert(1)");
    await ex.abrir_link("https://colnect.com/x");
    expect(abrir.mock.calls).toEqual([["https://colnect.com/x", "_blank", "noopener"]]);
  });

  it("writes now with the local offset", () => {
    expect(agora(new Date(2026, 0, 2, 3, 4, 5))).toMatch(/^2026-01-02T03:04:05[+-]\d\d:\d\d$/);
  });
});
