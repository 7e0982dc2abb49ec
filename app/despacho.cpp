/*
 * Turns a named command from the page into a call on the program and its outcome into a `Resposta`
 * of compact JSON text. `despachar` looks the name up in `TABELA`. A `principal` command runs on
 * the calling thread and answers before returning; a `tarefa` command is handed to
 * `Aplicacao::em_segundo_plano` and answers when that runs it. Each body reads its arguments
 * through `Argumentos` with the `ARGUMENTO` and `CAMINHO` macros, which return a rejection early,
 * then calls the command and encodes its result with `resolver` or one of the rejecting helpers.
 * `executar` catches an exception thrown out of a body and answers it as a rejection.
 */
#include "app/despacho.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <string_view>
#include <system_error>

#include "app/aplicacao.hpp"
#include "app/comandos.hpp"
#include "colecao/acervo.hpp"
#include "colecao/item.hpp"
#include "colecao/json.hpp"

namespace app {

namespace {

// ---------------------------------------------------------------------------------------------
// Answers

Resposta resolver(std::string json) {
  // The text passes through unescaped, so callers must hand in JSON that is already written, such
  // as the literal null or the output of `compacto`.
  return Resposta{true, std::move(json)};
}

Resposta rejeitar_com_texto(std::string_view texto) {
  std::string saida;
  // The text becomes a quoted JSON string, so the page receives a string as the rejection value,
  // not an object.
  json::escrever_texto(saida, texto);
  return Resposta{false, std::move(saida)};
}

Resposta rejeitar_com_erro(const Erro& erro) {
  // nlohmann's dump with indent -1 gives compact output; `false` keeps non-ASCII characters as
  // UTF-8, and `replace` substitutes invalid UTF-8 bytes instead of throwing.
  return Resposta{
      false, erro_para_json(erro).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

// Writes a value with `escrever(valor, escritor)` into compact JSON text.
template <class F>
std::string compacto(F&& escrever) {
  std::string saida;
  // `saida` is returned only after `escrever` has finished with the writer.
  auto escritor = json::Escritor::compacto(saida);
  escrever(escritor);
  return saida;
}

std::string texto_json(std::string_view texto) {
  std::string saida;
  json::escrever_texto(saida, texto);
  return saida;
}

std::string sobre_json(const Sobre& s) {
  return compacto([&](json::Escritor& e) {
    e.abrir_objeto();
    e.chave("url");
    e.texto(s.url);
    e.chave("versao");
    e.texto(s.versao);
    e.chave("ultima");
    e.texto_opcional(s.ultima);
    e.chave("sugerida");
    e.texto(s.sugerida);
    e.fechar_objeto();
  });
}

std::string graus_json(const std::vector<item::Grau>& graus) {
  return compacto([&](json::Escritor& e) { item::graus_para_json(graus, e); });
}

std::string detalhes_json(const Detalhes& d) {
  return compacto([&](json::Escritor& e) {
    e.abrir_objeto();
    e.chave("faixa");
    // With no `faixa`, the key is still written and holds null, so the page always finds the key.
    if (d.faixa) {
      const Faixa& f = *d.faixa;
      e.abrir_objeto();
      e.chave("moeda");
      e.texto(f.moeda);
      e.chave("minimo");
      e.f64(f.minimo);
      e.chave("mediana");
      e.f64(f.mediana);
      e.chave("maximo");
      e.f64(f.maximo);
      e.chave("usadas");
      e.inteiro(f.usadas);
      e.chave("fora");
      e.inteiro(f.fora);
      e.chave("so_vendas");
      e.booleano(f.so_vendas);
      e.chave("mesmo_estado");
      e.booleano(f.mesmo_estado);
      e.chave("poucas");
      e.booleano(f.poucas);
      e.fechar_objeto();
    } else {
      e.nulo();
    }
    e.chave("links");
    // `links` is always a list, and it is empty when there are none.
    e.abrir_lista();
    for (const auto& l : d.links) {
      e.abrir_objeto();
      e.chave("site");
      e.texto(l.site);
      e.chave("chave");
      e.texto(l.chave);
      e.chave("para");
      e.texto(l.para);
      e.chave("url");
      e.texto(l.url);
      e.fechar_objeto();
    }
    e.fechar_lista();
    e.fechar_objeto();
  });
}

std::string situacao_json(const SituacaoModelo& s) {
  return compacto([&](json::Escritor& e) {
    e.abrir_objeto();
    e.chave("instalado");
    e.booleano(s.instalado);
    e.chave("bytes");
    e.inteiro(s.bytes);
    e.chave("nome");
    e.texto(s.nome);
    e.chave("licenca");
    e.texto(s.licenca);
    e.chave("pasta");
    e.texto(s.pasta);
    e.chave("motor");
    e.booleano(s.motor);
    e.fechar_objeto();
  });
}

// A result whose failure is a plain text: null, or that text.
Resposta nulo_ou_texto(const std::expected<void, std::string>& r) {
  // An error's text becomes a quoted JSON string; success resolves with the literal null.
  if (!r) return rejeitar_com_texto(r.error());
  return resolver("null");
}

// An `Erro` result: the value written by `escrever`, or the error object.
template <class T, class F>
Resposta responder_com(const std::expected<T, Erro>& r, F&& escrever) {
  // `escrever` receives the success value and must return JSON text. `texto_json` is passed where
  // the value is a plain string, so that string arrives quoted.
  if (!r) return rejeitar_com_erro(r.error());
  return resolver(escrever(*r));
}

// An `Erro` result already written as JSON: its text passes on as it is.
Resposta responder_com(std::expected<RespostaJson, Erro>&& r) {
  if (!r) return rejeitar_com_erro(r.error());
  // The command has already written the value as JSON, so the text is moved on without being
  // encoded again.
  return resolver(std::move(r->texto));
}

// ---------------------------------------------------------------------------------------------
// Arguments

// Reads the arguments of one invocation by key. A failure is the argument text that rejects
// the call.
class Argumentos {
 public:
  // Holds a reference to the invocation, so it must not outlive it; `executar` builds it as a
  // temporary for the single body call.
  explicit Argumentos(const Invocacao& invocacao) : inv_(invocacao) {}

  std::expected<std::string, std::string> texto(std::string_view chave) const {
    return ler(chave, [](const json::Cursor& c) { return c.texto(); });
  }
  std::expected<bool, std::string> booleano(std::string_view chave) const {
    return ler(chave, [](const json::Cursor& c) { return c.booleano(); });
  }
  std::expected<Item, std::string> item(std::string_view chave) const {
    return ler(chave, [](const json::Cursor& c) { return item::item_de_valor_json(c.valor()); });
  }
  std::expected<Tipo, std::string> tipo(std::string_view chave) const {
    return ler(chave, [](const json::Cursor& c) { return item::tipo_de_valor_json(c.valor()); });
  }

 private:
  // The result type is the `value_type` of the reader's `expected`, so `texto` yields
  // `std::string` and `item` yields `Item`. The checks run in this order: bytes payload, then
  // missing key, then reader failure. For example, `abrir_colecao` sent without `pasta` is
  // rejected with "invalid args `pasta` for command `abrir_colecao`: command abrir_colecao missing
  // required key pasta".
  template <class F>
  auto ler(std::string_view chave, F&& leitor) const
      -> std::expected<typename decltype(leitor(std::declval<json::Cursor>()))::value_type,
                       std::string> {
    const std::string& nome = inv_.comando;
    const std::string inicio =
        "invalid args `" + std::string(chave) + "` for command `" + nome + "`: ";
    // A bytes payload is refused before the key is looked for, even if the JSON args would hold
    // it.
    if (inv_.bytes) {
      return std::unexpected(inicio + "command " + nome + " expected a value for key " +
                             std::string(chave) + " but the IPC call used a bytes payload");
    }
    // Args that are not a JSON object count as missing every key.
    const auto* membro = inv_.args.is_object() ? find(chave) : nullptr;
    if (!membro) {
      return std::unexpected(inicio + "command " + nome + " missing required key " +
                             std::string(chave));
    }
    auto valor = leitor(json::Cursor(*membro));
    // The reader's own message follows the shared prefix that names the key and the command.
    if (!valor) return std::unexpected(inicio + valor.error().mensagem);
    return std::move(*valor);
  }

  const nlohmann::json* find(std::string_view chave) const {
    auto it = inv_.args.find(chave);
    return it == inv_.args.end() ? nullptr : &*it;
  }

  const Invocacao& inv_;
};

// Unwraps an argument or returns its rejection from the enclosing body.
#define ARGUMENTO(nome, leitura)                                    \
  auto nome##_lido = (leitura);                                     \
  if (!nome##_lido) return rejeitar_com_texto(nome##_lido.error()); \
  auto& nome = *nome##_lido

// The failure form in which a command refuses a path it cannot act on.
enum class Recusa { leitura, gravacao, texto };

// Every file-system call cuts a path short at U+0000, so the command would act on another file
// than the one it was given: such a path is refused before anything is touched, with the text
// the system gives for an invalid argument.
std::optional<Resposta> recusar_caminho(const std::string& caminho, Recusa recusa) {
  // A path without U+0000 passes, and `std::nullopt` lets the body go on. `recusa` picks the
  // failure form: `leitura` and `gravacao` give an error object naming the path, while `texto`
  // gives only the system's text as a JSON string.
  if (caminho.find('\0') == std::string::npos) return std::nullopt;
  const std::error_code invalido = std::make_error_code(std::errc::invalid_argument);
  switch (recusa) {
    case Recusa::leitura:
      return rejeitar_com_erro(acervo::erro_de_leitura(caminho, invalido));
    case Recusa::gravacao:
      return rejeitar_com_erro(acervo::erro_de_gravacao(caminho, invalido));
    case Recusa::texto:
      break;
  }
  return rejeitar_com_texto(acervo::texto_do_sistema(invalido));
}

// A text argument that names a file or folder: unwrapped, or the body answers its rejection.
#define CAMINHO(nome, chave, recusa) \
  ARGUMENTO(nome, a.texto(chave));   \
  if (auto nome##_recusado = recusar_caminho(nome, recusa)) return std::move(*nome##_recusado)

// ---------------------------------------------------------------------------------------------
// The bodies as the page calls them

using Corpo = Resposta (*)(Aplicacao&, const Argumentos&);

Resposta cmd_criar_colecao(Aplicacao& app, const Argumentos& a) {
  // Arguments are read in order, and the first one that fails answers. A missing `nome` is
  // reported only once `pasta` has been read and passed its check.
  CAMINHO(pasta, "pasta", Recusa::gravacao);
  ARGUMENTO(nome, a.texto("nome"));
  ARGUMENTO(moeda, a.texto("moeda"));
  return responder_com(criar_colecao(app.estado(), pasta, nome, moeda));
}

Resposta cmd_abrir_colecao(Aplicacao& app, const Argumentos& a) {
  CAMINHO(pasta, "pasta", Recusa::leitura);
  return responder_com(abrir_colecao(app.estado(), pasta));
}

Resposta cmd_ver_colecao(Aplicacao& app, const Argumentos&) {
  return responder_com(ver_colecao(app.estado()));
}

Resposta cmd_salvar_item(Aplicacao& app, const Argumentos& a) {
  // The item is decoded from its JSON value by `item::item_de_valor_json` and moved into
  // `salvar_item`.
  ARGUMENTO(peca, a.item("item"));
  return responder_com(salvar_item(app.estado(), std::move(peca)));
}

Resposta cmd_remover_item(Aplicacao& app, const Argumentos& a) {
  ARGUMENTO(id, a.texto("id"));
  return responder_com(remover_item(app.estado(), id));
}

Resposta cmd_removidos(Aplicacao& app, const Argumentos&) {
  // The removed items are written as one JSON value through `item::item_para_json`.
  return responder_com(removidos(app.estado()), [](const std::vector<Item>& itens) {
    return compacto([&](json::Escritor& e) { item::item_para_json(itens, e); });
  });
}

Resposta cmd_restaurar_item(Aplicacao& app, const Argumentos& a) {
  ARGUMENTO(id, a.texto("id"));
  return responder_com(restaurar_item(app.estado(), id));
}

Resposta cmd_tirar_foto(Aplicacao& app, const Argumentos& a) {
  ARGUMENTO(id, a.texto("id"));
  // `id` is read before the file path is checked, so a missing `id` wins over a path holding
  // U+0000.
  CAMINHO(arquivo, "arquivo", Recusa::leitura);
  return responder_com(tirar_foto(app.estado(), id, arquivo));
}

Resposta cmd_foto(Aplicacao& app, const Argumentos& a) {
  CAMINHO(arquivo, "arquivo", Recusa::leitura);
  // `foto` succeeds with a plain string, which `texto_json` quotes.
  return responder_com(foto(app.estado(), arquivo), texto_json);
}

Resposta cmd_estados(Aplicacao&, const Argumentos& a) {
  ARGUMENTO(tipo, a.tipo("tipo"));
  // This command has no failure path of its own once `tipo` has been read; it always resolves.
  return resolver(graus_json(estados(tipo)));
}

Resposta cmd_detalhes(Aplicacao&, const Argumentos& a) {
  ARGUMENTO(peca, a.item("item"));
  return resolver(detalhes_json(detalhes(peca)));
}

Resposta cmd_situacao_modelo(Aplicacao&, const Argumentos&) {
  return resolver(situacao_json(situacao_modelo()));
}

Resposta cmd_cancelar_download(Aplicacao& app, const Argumentos&) {
  // Cancelling always resolves with null, whether or not a download was running.
  cancelar_download(app.estado());
  return resolver("null");
}

Resposta cmd_abrir_pasta(Aplicacao& app, const Argumentos& a) {
  // `Recusa::texto` is used because `abrir_pasta` fails with plain text, so a refused path is
  // answered in the same form as any other failure.
  CAMINHO(caminho, "caminho", Recusa::texto);
  return nulo_ou_texto(abrir_pasta(app.lancador(), caminho));
}

Resposta cmd_definir_idioma(Aplicacao&, const Argumentos& a) {
  ARGUMENTO(codigo, a.texto("codigo"));
  // Whatever `definir_idioma` returns is sent to the page as a JSON string.
  return resolver(texto_json(definir_idioma(codigo)));
}

Resposta cmd_sobre(Aplicacao&, const Argumentos&) {
  return resolver(sobre_json(sobre()));
}

Resposta cmd_importar_foto(Aplicacao& app, const Argumentos& a) {
  ARGUMENTO(id, a.texto("id"));
  // Read in order: `id`, then `caminho` with its path check, then `lado`, then `recortar`.
  CAMINHO(caminho, "caminho", Recusa::leitura);
  ARGUMENTO(lado, a.texto("lado"));
  ARGUMENTO(recortar, a.booleano("recortar"));
  return responder_com(tarefa_importar_foto(app.estado(), id, caminho, lado, recortar));
}

Resposta cmd_reconhecer(Aplicacao& app, const Argumentos& a) {
  ARGUMENTO(id, a.texto("id"));
  return responder_com(tarefa_reconhecer(app.estado(), id), [](const Reconhecimento& r) {
    return compacto([&](json::Escritor& e) { visao::reconhecimento_para_json(r, e); });
  });
}

Resposta cmd_repetidas(Aplicacao& app, const Argumentos&) {
  // `tarefa_repetidas` takes the whole application, not only its state.
  return responder_com(tarefa_repetidas(app), [](const std::vector<ParRepetido>& pares) {
    return compacto([&](json::Escritor& e) { visao::repetidas_para_json(pares, e); });
  });
}

Resposta cmd_baixar_modelo(Aplicacao& app, const Argumentos&) {
  // Its table entry uses `FalhaDaTarefa::texto`, so an exception is answered as plain text, like
  // this body's own failures.
  return nulo_ou_texto(baixar_modelo(app));
}

Resposta cmd_importar_modelo(Aplicacao&, const Argumentos& a) {
  CAMINHO(caminho, "caminho", Recusa::texto);
  return nulo_ou_texto(importar_modelo(caminho));
}

Resposta cmd_gerar_relatorio(Aplicacao& app, const Argumentos& a) {
  // `destino` is written to, so a refused path is answered with the write-error form.
  CAMINHO(destino, "destino", Recusa::gravacao);
  ARGUMENTO(titulo, a.texto("titulo"));
  ARGUMENTO(responsavel, a.texto("responsavel"));
  return responder_com(gerar_relatorio(app.estado(), destino, titulo, responsavel), texto_json);
}

Resposta cmd_exportar_planilha(Aplicacao& app, const Argumentos& a) {
  CAMINHO(destino, "destino", Recusa::gravacao);
  return responder_com(exportar_planilha(app.estado(), destino), texto_json);
}

Resposta cmd_importar_planilha(Aplicacao& app, const Argumentos& a) {
  CAMINHO(caminho, "caminho", Recusa::leitura);
  return responder_com(importar_planilha(app.estado(), caminho));
}

Resposta cmd_abrir_relatorio(Aplicacao& app, const Argumentos& a) {
  CAMINHO(caminho, "caminho", Recusa::texto);
  return nulo_ou_texto(abrir_relatorio(app.lancador(), caminho));
}

Resposta cmd_abrir_link(Aplicacao& app, const Argumentos& a) {
  ARGUMENTO(url, a.texto("url"));
  return nulo_ou_texto(abrir_link(app.lancador(), url));
}

#undef CAMINHO
#undef ARGUMENTO

// ---------------------------------------------------------------------------------------------
// The table

enum class Execucao : bool { principal, tarefa };

// How a background task that failed is described and answered.
enum class FalhaDaTarefa : bool { erro, texto };

// `execucao` and `falha` keep their defaults unless a table entry names them.
struct Comando {
  std::string_view nome;
  Corpo corpo;
  Execucao execucao = Execucao::principal;
  FalhaDaTarefa falha = FalhaDaTarefa::erro;
};

// The 26 entries fill the array. Four of them run as `tarefa`, and only `baixar_modelo` answers a
// thrown failure as plain text.
constexpr std::array<Comando, 26> TABELA{{
    {"criar_colecao", cmd_criar_colecao},
    {"abrir_colecao", cmd_abrir_colecao},
    {"ver_colecao", cmd_ver_colecao},
    {"salvar_item", cmd_salvar_item},
    {"remover_item", cmd_remover_item},
    {"removidos", cmd_removidos},
    {"restaurar_item", cmd_restaurar_item},
    {"tirar_foto", cmd_tirar_foto},
    {"importar_foto", cmd_importar_foto, Execucao::tarefa},
    {"foto", cmd_foto},
    {"estados", cmd_estados},
    {"detalhes", cmd_detalhes},
    {"reconhecer", cmd_reconhecer, Execucao::tarefa},
    {"repetidas", cmd_repetidas, Execucao::tarefa},
    {"situacao_modelo", cmd_situacao_modelo},
    {"baixar_modelo", cmd_baixar_modelo, Execucao::tarefa, FalhaDaTarefa::texto},
    {"cancelar_download", cmd_cancelar_download},
    {"importar_modelo", cmd_importar_modelo},
    {"gerar_relatorio", cmd_gerar_relatorio},
    {"exportar_planilha", cmd_exportar_planilha},
    {"importar_planilha", cmd_importar_planilha},
    {"abrir_pasta", cmd_abrir_pasta},
    {"abrir_relatorio", cmd_abrir_relatorio},
    {"abrir_link", cmd_abrir_link},
    {"definir_idioma", cmd_definir_idioma},
    {"sobre", cmd_sobre},
}};

// A `std::exception` gives its `what()` text. Anything else gives an empty string, so `executar`
// then adds no message.
std::string descrever_excecao(std::exception_ptr excecao) {
  try {
    std::rethrow_exception(excecao);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return {};
  }
}

// Runs a body; a body that ends by an exception (whatever lock it held is poisoned by then) is
// answered with the failure's description.
Resposta executar(const Comando& comando, Aplicacao& app, const Invocacao& invocacao,
                  std::string_view descricao_da_falha) {
  try {
    return comando.corpo(app, Argumentos(invocacao));
  } catch (...) {
    std::string texto(descricao_da_falha);
    // For example, `foto` throwing `std::runtime_error("x")` is answered as "command foto failed
    // with message \"x\"". Task 7 throwing a non-standard object is answered as "task 7 failed".
    if (auto motivo = descrever_excecao(std::current_exception()); !motivo.empty()) {
      texto += " with message \"" + motivo + "\"";
    }
    if (comando.falha == FalhaDaTarefa::texto) return rejeitar_com_texto(texto);
    // The text is wrapped as a `leitura` error with an empty path, so the page receives an error
    // object.
    return rejeitar_com_erro(Erro::leitura("", texto));
  }
}

}  // namespace

bool despachar(Aplicacao& app, Invocacao invocacao) {
  // The lookup is a linear, exact and case-sensitive match on the name.
  const auto it = std::find_if(TABELA.begin(), TABELA.end(),
                               [&](const Comando& c) { return c.nome == invocacao.comando; });
  // No answer is given here; the caller is left to reject the unknown name.
  if (it == TABELA.end()) return false;
  const Comando& comando = *it;

  if (comando.execucao == Execucao::principal) {
    Resposta resposta =
        executar(comando, app, invocacao, "command " + invocacao.comando + " failed");
    invocacao.responder(std::move(resposta));
    return true;
  }
  // `comando` refers into `TABELA`, which has static storage, and `app` must outlive the task. The
  // invocation is moved into the closure, so its args and `responder` live as long as the task.
  // The `numero` handed in by `em_segundo_plano` names the task in the failure text.
  app.em_segundo_plano([&app, &comando, invocacao = std::move(invocacao)](std::uint64_t numero) {
    Resposta resposta =
        executar(comando, app, invocacao, "task " + std::to_string(numero) + " failed");
    invocacao.responder(std::move(resposta));
  });
  return true;
}

}  // namespace app
