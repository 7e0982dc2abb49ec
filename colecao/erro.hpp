#pragma once
// The engine's one error. Every text it carries is finished (translated when built).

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
