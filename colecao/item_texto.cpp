// Text rules of the pieces: the case and accent folding that matches free text against names.

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include "colecao/item.hpp"

namespace item {

namespace {

// The plain letter of a lower-case Latin-1 letter with an accent, from U+00E0 to U+00FC; 0 for
// the others of that range (æ ð ÷ ø stay).
constexpr char kDobra[] =
    "aaaaaa"
    "\0"
    "ceeeeiiii"
    "\0"
    "nooooo"
    "\0\0"
    "uuuu";

// One code point lower-cased alone, with the full mapping and no context, appended as UTF-8.
void minusculas(UChar32 c, std::string& saida) {
  if (c < 0x80) {
    saida += static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    return;
  }
  icu::UnicodeString(c).toLower(icu::Locale::getRoot()).toUTF8String(saida);
}

}  // namespace

std::string normalizar_texto(std::string_view texto) {
  std::string minusc;
  minusc.reserve(texto.size());
  const auto* s = reinterpret_cast<const std::uint8_t*>(texto.data());
  const auto n = static_cast<std::int32_t>(texto.size());
  for (std::int32_t i = 0; i < n;) {
    const std::int32_t antes = i;
    UChar32 c;
    U8_NEXT(s, i, n, c);
    if (c < 0) {
      // Not UTF-8: kept as it is.
      minusc.append(
          texto.substr(static_cast<std::size_t>(antes), static_cast<std::size_t>(i - antes)));
      continue;
    }
    minusculas(c, minusc);
  }

  std::string saida;
  saida.reserve(minusc.size());
  const auto* m = reinterpret_cast<const std::uint8_t*>(minusc.data());
  const auto k = static_cast<std::int32_t>(minusc.size());
  for (std::int32_t i = 0; i < k;) {
    const std::int32_t antes = i;
    UChar32 c;
    U8_NEXT(m, i, k, c);
    if (c >= 0xE0 && c <= 0xFC && kDobra[c - 0xE0] != '\0') {
      saida += kDobra[c - 0xE0];
    } else {
      saida.append(minusc, static_cast<std::size_t>(antes), static_cast<std::size_t>(i - antes));
    }
  }
  return saida;
}

}  // namespace item
