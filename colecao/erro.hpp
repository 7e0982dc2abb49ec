#pragma once
// The engine's one error. Every text it carries is finished (translated when built).

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

struct Erro {
  enum class Tipo {
    leitura,
    gravacao,
    nao_e_colecao,
    ja_existe,
    danificada,
    foto_invalida,
    item_nao_encontrado,
    invalido,
    reconhecimento,
  };

  Tipo tipo = Tipo::leitura;
  // Only the fields of the kind are meaningful; the others stay empty.
  std::string caminho;
  std::string mensagem;
  std::string id;
  std::string campo;

  static Erro leitura(std::string caminho, std::string mensagem);
  static Erro gravacao(std::string caminho, std::string mensagem);
  static Erro nao_e_colecao(std::string caminho);
  static Erro ja_existe(std::string caminho);
  static Erro danificada(std::string caminho, std::string mensagem);
  static Erro foto_invalida(std::string caminho, std::string mensagem);
  static Erro item_nao_encontrado(std::string id);
  static Erro invalido(std::string campo, std::string mensagem);
  static Erro reconhecimento(std::string mensagem);

  bool operator==(const Erro&) const = default;
};

// The kind's name as the JSON form tags it ("nao_e_colecao").
std::string_view nome_do_tipo(Erro::Tipo tipo);

namespace app {
// The JSON object a failed command answers: "tipo" and the kind's fields, keys in ascending
// order ({"campo":…,"mensagem":…,"tipo":"invalido"}).
nlohmann::json erro_para_json(Erro erro);
}  // namespace app

namespace idioma {
// Appends the error's sentence in the current language: the message "erro-" + the kind's name
// (with "-" for "_"), the kind's fields as its arguments.
void texto_do_erro(const Erro& erro, std::string& saida);
}  // namespace idioma
