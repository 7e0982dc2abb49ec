// The piece types: stored names, labels, and the type named by a free text.

#include <fmt/format.h>

#include "colecao/idioma.hpp"
#include "colecao/item.hpp"

namespace item {

// Gives the stored code of each type; Tipo::outro and any value outside the listed cases both
// reach the final return and answer "outro".
std::string_view codigo_do_tipo(Tipo tipo) {
  switch (tipo) {
    case Tipo::moeda:
      return "moeda";
    case Tipo::cedula:
      return "cedula";
    case Tipo::selo:
      return "selo";
    case Tipo::carta:
      return "carta";
    case Tipo::medalha:
      return "medalha";
    case Tipo::outro:
      break;
  }
  return "outro";
}

std::string tipo_desconhecido(std::string_view nome) {
  return fmt::format(
      "unknown variant `{}`, expected one of `moeda`, `cedula`, `selo`, `carta`, `medalha`, "
      "`outro`",
      nome);
}

// Exact, case-sensitive comparison with each stored code in TIPOS order, so "Moeda" or " moeda"
// match none and yield the unknown-variant message.
std::expected<Tipo, std::string> identificar_tipo_texto(std::string_view nome) {
  for (Tipo t : TIPOS)
    if (codigo_do_tipo(t) == nome) return t;
  return std::unexpected(tipo_desconhecido(nome));
}

// The label is the translation of the key "tipo-" plus the stored code, e.g. "tipo-selo".
std::string nome_do_tipo(Tipo tipo, std::string_view idioma) {
  return idioma::traduzir(idioma, fmt::format("tipo-{}", codigo_do_tipo(tipo)));
}

std::optional<Tipo> tipo_do_texto(std::string_view texto) {
  // The text is trimmed and passed through normalizar_texto, and so are both labels compared
  // below; the stored codes are compared as they are, and the first type in TIPOS order that
  // matches wins.
  const std::string n = normalizar_texto(idioma::aparar(texto));
  const std::string_view atual = idioma::IDIOMA_ATUAL.ler();
  for (Tipo t : TIPOS) {
    if (n == codigo_do_tipo(t) || n == normalizar_texto(nome_do_tipo(t, "pt-BR")) ||
        n == normalizar_texto(nome_do_tipo(t, atual)))
      return t;
  }
  return std::nullopt;
}

}  // namespace item
