#pragma once
// Ready-made web searches for a piece: catalogues, completed sales, listings and an
// image search. Nothing is fetched; a link is only an address.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "colecao/item.hpp"

struct LinkPesquisa {
  std::string site;   // the service's name as shown
  std::string chave;  // "catalogo", "vendidas", "anuncios" or "imagens"
  std::string para;   // what the link is for, in the current language
  std::string url;

  bool operator==(const LinkPesquisa&) const = default;
};

namespace links {

// The services' HTTPS origins. Every link is one of them followed by a path starting
// with "/"; the link-opening command accepts exactly these beginnings.
inline constexpr std::string_view NUMISTA = "https://en.numista.com";
inline constexpr std::string_view COLNECT = "https://colnect.com";
inline constexpr std::string_view EBAY = "https://www.ebay.com";
inline constexpr std::string_view MERCADO_LIVRE = "https://lista.mercadolivre.com.br";
inline constexpr std::string_view GOOGLE = "https://www.google.com";
inline constexpr std::array<std::string_view, 5> ORIGENS = {NUMISTA, COLNECT, EBAY, MERCADO_LIVRE,
                                                            GOOGLE};

// The searches for the piece's type, built from its title, country, year, face value
// and catalogue number; texts in the current language.
std::vector<LinkPesquisa> links_de_pesquisa(const Item& item);

// One link; the image search takes its site name from the current language.
LinkPesquisa montar_link(std::string_view site, std::string_view chave, std::string url);

}  // namespace links
