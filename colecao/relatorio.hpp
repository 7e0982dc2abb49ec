#pragma once
// The inventory report: one self-contained HTML page of the open collection, with its totals,
// a row per piece (thumbnail inlined as a data address) and a closing notice, in the current
// language.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "colecao/acervo.hpp"
#include "colecao/item.hpp"

namespace relatorio {

// The page. `hoje` is "%Y-%m-%d"; every range and the totals are computed as of that day. A
// thumbnail that cannot be read leaves its cell empty; nothing else can fail.
std::string montar_relatorio(const Colecao& colecao, std::string_view titulo,
                             std::string_view responsavel, std::string_view hoje);

// "&", "<", ">" and the double quotation mark as character references; nothing else changes.
std::string escapar_html(std::string_view texto);

// Stable sort in the report's order: type (fixed order), then country, year and title, each
// compared byte by byte.
void ordenar_itens(std::vector<const Item*>& itens);
// Moves the last element of `prefixo` left past every element that sorts after it.
void ordenar_itens_insercao(std::span<const Item*> prefixo);

}  // namespace relatorio
