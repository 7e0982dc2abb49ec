// The start-up language: ORBISLE_IDIOMA, else the user's preferred interface language.

#include "app/contexto.hpp"
#include "colecao/idioma.hpp"
#include "colecao/json.hpp"

namespace app {
namespace {

// A locale name as a language tag: "pt_BR.UTF-8@euro" gives "pt_BR"; "C" and "POSIX" name no
// language.
std::optional<std::string> etiqueta_do_locale(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX" || !json::utf8_valido(locale)) {
    return std::nullopt;
  }
  return std::string(locale);
}

}  // namespace

std::string idioma_do_sistema(const Ambiente& ambiente) {
  // LANGUAGE is a list in order of preference: "pt_BR:pt:en".
  if (const char* lista = ambiente("LANGUAGE")) {
    std::string_view resto = lista;
    while (!resto.empty()) {
      const auto fim = resto.find(':');
      if (auto e = etiqueta_do_locale(resto.substr(0, fim))) return *e;
      if (fim == std::string_view::npos) break;
      resto.remove_prefix(fim + 1);
    }
  }
  for (const char* variavel : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* v = ambiente(variavel)) {
      if (auto e = etiqueta_do_locale(v)) return *e;
    }
  }
  return {};
}

std::string etiqueta_de_partida(const Ambiente& ambiente) {
  if (const char* v = ambiente("ORBISLE_IDIOMA");
      v && json::utf8_valido(v) && !idioma::aparar(v).empty()) {
    return v;
  }
  return idioma_do_sistema(ambiente);
}

std::string_view idioma_de_partida(const Ambiente& ambiente) {
  return idioma::normalizar_idioma(etiqueta_de_partida(ambiente));
}

}  // namespace app
