// Every rejection the screens meet becomes an `Erro`, and an `Erro` becomes the screens' own
// message, naming only a file's last component.

import { traduzir } from "./idioma";
import { isolar, nome_do_arquivo } from "./textos";
import type { Erro } from "./tipos";

export function normalizar_erro(valor: unknown): Erro {
  if (valor !== null && typeof valor === "object" && "tipo" in valor) return valor as Erro;
  return { tipo: "leitura", caminho: "", mensagem: texto_da_recusa(valor) };
}

// A rejection's text form: a text as it is (the model commands reject with a ready text).
export function texto_da_recusa(valor: unknown): string {
  if (typeof valor === "string") return valor;
  if (valor instanceof Error) return valor.message;
  if (valor !== null && typeof valor === "object") {
    try {
      return JSON.stringify(valor);
    } catch {
      return String(valor);
    }
  }
  return String(valor);
}

// The screens' text of an error, or nothing for a kind the engine does not send. A file's name and
// the engine's or the system's own text are isolated inside the sentence.
export function texto_erro(erro: Erro): string | undefined {
  const nome = (caminho: string) => isolar(nome_do_arquivo(caminho));
  switch (erro.tipo) {
    case "leitura":
      return erro.caminho === ""
        ? traduzir("err-leitura-sem-nome", { mensagem: isolar(erro.mensagem) })
        : traduzir("err-leitura", { nome: nome(erro.caminho), mensagem: isolar(erro.mensagem) });
    case "gravacao":
      return traduzir("err-gravacao", { nome: nome(erro.caminho), mensagem: isolar(erro.mensagem) });
    case "nao_e_colecao":
      return traduzir("err-nao-e-colecao");
    case "ja_existe":
      return traduzir("err-ja-existe");
    case "danificada":
      return traduzir("err-danificada", { mensagem: isolar(erro.mensagem) });
    case "foto_invalida":
      return traduzir("err-foto-invalida", { nome: nome(erro.caminho), mensagem: isolar(erro.mensagem) });
    case "item_nao_encontrado":
      return traduzir("err-item-nao-encontrado");
    case "invalido":
      return traduzir("err-invalido", { campo: erro.campo, mensagem: isolar(erro.mensagem) });
    case "reconhecimento":
      return traduzir("err-reconhecimento", { mensagem: isolar(erro.mensagem) });
    default:
      return undefined;
  }
}
