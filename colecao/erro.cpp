/*
 * Builds the engine's error values and turns them into two outward forms: a JSON object and a
 * sentence in the user's language. Each factory goes through `com`, which fills only the fields
 * its kind uses. campos_do_tipo is the one table of which fields a kind carries; erro_para_json
 * and texto_do_erro both read it, so both forms carry the same fields. nome_do_tipo gives the
 * kind's name, used as the JSON "tipo" and, with "_" turned to "-", as the phrase id.
 */
#include "colecao/erro.hpp"

#include <array>
#include <nlohmann/json.hpp>
#include <span>
#include <utility>

#include "colecao/idioma.hpp"

namespace {

// Fields not passed stay empty strings; campos_do_tipo decides which of them are ever sent.
Erro com(Erro::Tipo tipo, std::string caminho, std::string mensagem, std::string id = {},
         std::string campo = {}) {
  Erro erro;
  erro.tipo = tipo;
  erro.caminho = std::move(caminho);
  erro.mensagem = std::move(mensagem);
  erro.id = std::move(id);
  erro.campo = std::move(campo);
  return erro;
}

}  // namespace

Erro Erro::leitura(std::string caminho, std::string mensagem) {
  return com(Tipo::leitura, std::move(caminho), std::move(mensagem));
}
Erro Erro::gravacao(std::string caminho, std::string mensagem) {
  return com(Tipo::gravacao, std::move(caminho), std::move(mensagem));
}
Erro Erro::nao_e_colecao(std::string caminho) {
  return com(Tipo::nao_e_colecao, std::move(caminho), {});
}
Erro Erro::ja_existe(std::string caminho) {
  return com(Tipo::ja_existe, std::move(caminho), {});
}
Erro Erro::danificada(std::string caminho, std::string mensagem) {
  return com(Tipo::danificada, std::move(caminho), std::move(mensagem));
}
Erro Erro::foto_invalida(std::string caminho, std::string mensagem) {
  return com(Tipo::foto_invalida, std::move(caminho), std::move(mensagem));
}
Erro Erro::item_nao_encontrado(std::string id) {
  return com(Tipo::item_nao_encontrado, {}, {}, std::move(id));
}
Erro Erro::invalido(std::string campo, std::string mensagem) {
  return com(Tipo::invalido, {}, std::move(mensagem), {}, std::move(campo));
}
Erro Erro::reconhecimento(std::string mensagem) {
  return com(Tipo::reconhecimento, {}, std::move(mensagem));
}

std::string_view nome_do_tipo(Erro::Tipo tipo) {
  switch (tipo) {
    case Erro::Tipo::leitura:
      return "leitura";
    case Erro::Tipo::gravacao:
      return "gravacao";
    case Erro::Tipo::nao_e_colecao:
      return "nao_e_colecao";
    case Erro::Tipo::ja_existe:
      return "ja_existe";
    case Erro::Tipo::danificada:
      return "danificada";
    case Erro::Tipo::foto_invalida:
      return "foto_invalida";
    case Erro::Tipo::item_nao_encontrado:
      return "item_nao_encontrado";
    case Erro::Tipo::invalido:
      return "invalido";
    case Erro::Tipo::reconhecimento:
      return "reconhecimento";
  }
  // Reached only for a value outside the listed kinds, such as one made by a cast. It then reads
  // as a read error.
  return "leitura";
}

namespace {

// The fields a kind carries, each with its name; the others stay empty and are not sent.
struct Campo {
  std::string_view nome;
  std::string Erro::*membro;
};

// The spans point into function-local static arrays, so they stay valid after return. For example,
// item_nao_encontrado yields only {"id"}, and invalido yields {"campo", "mensagem"}.
std::span<const Campo> campos_do_tipo(Erro::Tipo tipo) {
  static constexpr std::array<Campo, 2> caminho_mensagem{
      {{"caminho", &Erro::caminho}, {"mensagem", &Erro::mensagem}}};
  static constexpr std::array<Campo, 1> caminho{{{"caminho", &Erro::caminho}}};
  static constexpr std::array<Campo, 1> id{{{"id", &Erro::id}}};
  static constexpr std::array<Campo, 2> campo_mensagem{
      {{"campo", &Erro::campo}, {"mensagem", &Erro::mensagem}}};
  static constexpr std::array<Campo, 1> mensagem{{{"mensagem", &Erro::mensagem}}};
  switch (tipo) {
    case Erro::Tipo::leitura:
    case Erro::Tipo::gravacao:
    case Erro::Tipo::danificada:
    case Erro::Tipo::foto_invalida:
      return caminho_mensagem;
    case Erro::Tipo::nao_e_colecao:
    case Erro::Tipo::ja_existe:
      return caminho;
    case Erro::Tipo::item_nao_encontrado:
      return id;
    case Erro::Tipo::invalido:
      return campo_mensagem;
    case Erro::Tipo::reconhecimento:
      return mensagem;
  }
  // A value outside the listed kinds gets the same fields as "leitura", matching nome_do_tipo's
  // fallback.
  return caminho_mensagem;
}

}  // namespace

namespace app {

// Taking `erro` by value lets each field be moved into the object instead of copied; the caller's
// error is left untouched.
nlohmann::json erro_para_json(Erro erro) {
  nlohmann::json objeto = nlohmann::json::object();
  objeto["tipo"] = std::string(nome_do_tipo(erro.tipo));
  for (const auto& campo : campos_do_tipo(erro.tipo)) {
    // The pointer to member picks the named string out of this error, so the JSON key and the
    // field always come from the same table entry.
    objeto[std::string(campo.nome)] = std::move(erro.*campo.membro);
  }
  return objeto;
}

}  // namespace app

namespace idioma {

// The result is appended to `saida`, never replacing it. For example, item_nao_encontrado becomes
// the phrase "erro-item-nao-encontrado" with one argument named "id".
void texto_do_erro(const Erro& erro, std::string& saida) {
  std::string id = "erro-";
  id += nome_do_tipo(erro.tipo);
  for (char& c : id) {
    if (c == '_') c = '-';
  }
  Argumentos args;
  for (const auto& campo : campos_do_tipo(erro.tipo)) {
    args.push_back({std::string(campo.nome), Valor(erro.*campo.membro)});
  }
  saida += frase(id, args);
}

}  // namespace idioma
