#pragma once
// Inside the idioma module: the part of the Fluent syntax the message files use, parsed into
// patterns, and the formatting of a pattern with its arguments. Not part of the module's surface.

#include <unicode/plurrule.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "colecao/idioma.hpp"

namespace idioma::fluent {

struct Texto {
  std::string texto;
};

struct Variavel {
  std::string nome;
};

struct Variante;

// { $var -> [1] ... *[other] ... }
struct Selecao {
  std::string variavel;
  std::vector<Variante> variantes;
  std::size_t padrao = 0;  // index of the *[default] variant
};

using Elemento = std::variant<Texto, Variavel, Selecao>;

struct Padrao {
  std::vector<Elemento> elementos;
  // Bytes of literal text, taking the longest variant of each selection: sizes the result.
  std::size_t tamanho = 0;
};

// A variant key: an exact number ([1]) or a name, matched against plural categories ([one]).
struct Chave {
  bool numerica = false;
  double numero = 0;
  std::string nome;
};

struct Variante {
  Chave chave;
  Padrao padrao;
};

struct ErroSintaxe {
  std::size_t linha = 0;
  std::size_t coluna = 0;
  std::string motivo;
};

struct Recurso {
  std::vector<std::pair<std::string, Padrao>> mensagens;  // in file order
  std::vector<ErroSintaxe> erros;
};

// Parses a whole file; every entry that does not parse is skipped and reported.
Recurso analisar(std::string_view texto);

// The errors as one line: "[linha 3, coluna 7: ...; linha 9, coluna 1: ...]".
std::string descrever(const std::vector<ErroSintaxe>& erros);

// Appends the pattern formatted with the arguments; plural categories come from `regras`.
void formatar(const Padrao& padrao, const icu::PluralRules& regras, const Argumentos& args,
              std::string& saida);

}  // namespace idioma::fluent
