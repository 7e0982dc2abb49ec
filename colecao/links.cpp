// Search links: the query from the piece's identification and one address per service.

#include "colecao/links.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

#include "colecao/idioma.hpp"

namespace links {
namespace {

// Whether the character at `i` is Unicode white space; `proximo` is where the next one
// starts. A byte that is not UTF-8 belongs to a word.
bool espaco_em_branco(std::string_view texto, std::size_t i, std::size_t& proximo) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(texto.data());
  const auto n = static_cast<std::int32_t>(texto.size());
  auto j = static_cast<std::int32_t>(i);
  UChar32 c = 0;
  // U8_NEXT moves `j` past at least one byte, so the caller's loop always advances. A malformed
  // sequence yields a negative `c`.
  U8_NEXT(s, j, n, c);
  proximo = static_cast<std::size_t>(j);
  return c >= 0 && u_isUWhiteSpace(c);
}

// Only A–Z are folded, so accented capitals, being multibyte, must match byte for byte to count as
// the same word.
bool iguais_sem_caixa_ascii(std::string_view a, std::string_view b) {
  const auto minuscula = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return minuscula(x) == minuscula(y);
         });
}

// The words of the identification fields, each kept once (ASCII letters compared
// without case), joined by single spaces.
std::string consulta(const Item& item) {
  // The views point into the item's strings; they are all copied into `texto` before this function
  // returns.
  std::vector<std::string_view> palavras;
  for (const std::string* campo :
       {&item.titulo, &item.pais, &item.ano, &item.valor_facial, &item.catalogo}) {
    const std::string_view texto = *campo;
    std::size_t inicio = 0;
    std::size_t i = 0;
    while (i < texto.size()) {
      std::size_t proximo = 0;
      // In a run of white space, `inicio` already equals `i` at each following space, so no empty
      // word is pushed. For example, "1  real" gives "1" and "real".
      if (espaco_em_branco(texto, i, proximo)) {
        if (i > inicio) palavras.push_back(texto.substr(inicio, i - inicio));
        inicio = proximo;
      }
      i = proximo;
    }
    // This keeps the last word of a field that does not end in white space.
    if (texto.size() > inicio) palavras.push_back(texto.substr(inicio));
  }

  // The first spelling wins and the original order is kept. For example, titulo "Real" and pais
  // "real" leave only "Real".
  std::vector<std::string_view> mantidas;
  for (std::string_view p : palavras) {
    if (std::none_of(mantidas.begin(), mantidas.end(),
                     [&](std::string_view m) { return iguais_sem_caixa_ascii(m, p); })) {
      mantidas.push_back(p);
    }
  }
  std::string texto;
  for (std::string_view p : mantidas) {
    if (!texto.empty()) texto += ' ';
    texto += p;
  }
  return texto;
}

// Form encoding over the UTF-8 bytes: unreserved characters stay, a space becomes "+".
std::string codificar(std::string_view texto) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string saida;
  saida.reserve(texto.size() * 3);
  // The text is encoded byte by byte. For example, "ç" is the two UTF-8 bytes C3 A7 and becomes
  // "%C3%A7", while "1 real" becomes "1+real".
  for (const char ch : texto) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '.' || c == '_' || c == '~') {
      saida += ch;
    } else if (c == ' ') {
      saida += '+';
    } else {
      saida += '%';
      saida += HEX[c >> 4];
      saida += HEX[c & 0xF];
    }
  }
  return saida;
}

// An empty view means the type has no Numista link; selo, carta and any type not listed get none.
std::string_view categoria_numista(Tipo tipo) {
  switch (tipo) {
    case Tipo::moeda:
      return "coin";
    case Tipo::cedula:
      return "banknote";
    case Tipo::medalha:
      return "exonumia";
    default:
      return {};
  }
}

// An empty view here likewise means the type gets no Colnect link.
std::string_view categoria_colnect(Tipo tipo) {
  switch (tipo) {
    case Tipo::moeda:
      return "coins";
    case Tipo::cedula:
      return "banknotes";
    case Tipo::selo:
      return "stamps";
    case Tipo::carta:
      return "sports_cards";
    case Tipo::medalha:
      return "medals";
    default:
      return {};
  }
}

std::string junto(std::initializer_list<std::string_view> partes) {
  std::string texto;
  for (std::string_view p : partes) texto += p;
  return texto;
}

}  // namespace

LinkPesquisa montar_link(std::string_view site, std::string_view chave, std::string url) {
  LinkPesquisa link;
  link.site = chave == "imagens" ? idioma::frase("site-google-imagens") : std::string(site);
  link.chave = chave;
  // The phrase key is "link-" followed by the key, so both catalogue links share "link-catalogo".
  link.para = idioma::frase(junto({"link-", chave}));
  link.url = std::move(url);
  return link;
}

std::vector<LinkPesquisa> links_de_pesquisa(const Item& item) {
  // The query is encoded once and reused in every address.
  const std::string q = codificar(consulta(item));
  std::vector<LinkPesquisa> lista;
  // Catalogue links come first when the type has them. eBay, Mercado Livre and Google are always
  // added, so a moeda gets 5 links, a selo 4, and an unlisted type 3.
  if (auto ct = categoria_numista(item.tipo); !ct.empty()) {
    lista.push_back(montar_link("Numista", "catalogo",
                                junto({NUMISTA, "/catalogue/index.php?r=", q, "&ct=", ct})));
  }
  if (auto cat = categoria_colnect(item.tipo); !cat.empty()) {
    lista.push_back(
        montar_link("Colnect", "catalogo", junto({COLNECT, "/en/", cat, "/list/q/", q})));
  }
  lista.push_back(montar_link("eBay", "vendidas",
                              junto({EBAY, "/sch/i.html?_nkw=", q, "&LH_Sold=1&LH_Complete=1"})));
  std::string hifens = q;
  // Only encoded spaces are '+' here, since a literal plus was already encoded as "%2B". So
  // "1+real" becomes "1-real".
  std::replace(hifens.begin(), hifens.end(), '+', '-');
  lista.push_back(montar_link("Mercado Livre", "anuncios", junto({MERCADO_LIVRE, "/", hifens})));
  lista.push_back(montar_link("Google", "imagens", junto({GOOGLE, "/search?tbm=isch&q=", q})));
  return lista;
}

}  // namespace links
