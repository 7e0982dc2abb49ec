import { describe, expect, it } from "vitest";

import { normalizar_erro, texto_erro } from "../../src/erros";
import type { Erro } from "../../src/tipos";

describe("normalizar_erro", () => {
  it("takes an object with a tipo unchanged", () => {
    const e = { tipo: "ja_existe", caminho: "/x" };
    expect(normalizar_erro(e)).toBe(e);
  });

  it.each([
    ["invalid args `id` for command `remover_item`: bad", "invalid args `id` for command `remover_item`: bad"],
    [42, "42"],
    [null, "null"],
    [undefined, "undefined"],
    [{ outra: 1 }, '{"outra":1}'],
    [new Error("quebrou"), "quebrou"],
  ])("turns %j into a reading error without a path", (valor, mensagem) => {
    expect(normalizar_erro(valor)).toEqual({ tipo: "leitura", caminho: "", mensagem });
  });
});

// A file's name and the engine's or the system's text are isolated inside the sentence.
const iso = (t: string) => `\u2068${t}\u2069`;

describe("texto_erro", () => {
  const casos: [Erro, string | undefined][] = [
    [
      { tipo: "leitura", caminho: "C:\\Users\\ana\\Moedas\\colecao.json", mensagem: "negado" },
      `Não foi possível ler ${iso("colecao.json")} (${iso("negado")}).`,
    ],
    [{ tipo: "leitura", caminho: "", mensagem: "quebrou" }, `Não foi possível ler o arquivo (${iso("quebrou")}).`],
    [
      { tipo: "gravacao", caminho: "/home/ana/m/colecao.json", mensagem: "disco cheio" },
      `Não foi possível gravar ${iso("colecao.json")}: ${iso("disco cheio")}. Nada foi perdido: a versão anterior continua lá.`,
    ],
    [
      { tipo: "nao_e_colecao", caminho: "/x" },
      "Essa pasta não tem uma coleção do Orbisle. Escolha a pasta onde está o arquivo colecao.json, ou crie uma coleção nova.",
    ],
    [{ tipo: "ja_existe", caminho: "/x" }, 'Já existe uma coleção nessa pasta. Use "Abrir coleção" para continuar de onde parou.'],
    [{ tipo: "danificada", caminho: "/x", mensagem: "linha 3" }, expect.stringContaining(`danificado (${iso("linha 3")})`)],
    [
      { tipo: "foto_invalida", caminho: "/f/IMG_1.heic", mensagem: "formato" },
      `A foto ${iso("IMG_1.heic")} não abriu (${iso("formato")}). Use JPEG, PNG ou WebP.`,
    ],
    [{ tipo: "item_nao_encontrado", id: "abc" }, "Esse item não está mais na coleção."],
    [{ tipo: "invalido", campo: "nome", mensagem: "vazio" }, `Confira o campo nome: ${iso("vazio")}.`],
    [{ tipo: "reconhecimento", mensagem: "sem modelo" }, expect.stringContaining(`indisponível: ${iso("sem modelo")}.`)],
    [{ tipo: "outra" } as unknown as Erro, undefined],
  ];
  it.each(casos)("%j", (erro, texto) => expect(texto_erro(erro)).toEqual(texto));
});
