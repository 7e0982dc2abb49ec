#pragma once
// CSV spreadsheets of the pieces: the export (UTF-8 with a byte-order mark, ";" between cells,
// CR LF line ends, 17 named columns) and the import of spreadsheets made here or elsewhere.

#include <array>
#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "colecao/erro.hpp"
#include "colecao/item.hpp"

namespace planilha {

// The export's header row, in column order.
inline constexpr std::array<std::string_view, 17> COLUNAS = {
    "id",         "tipo",        "titulo",   "pais",        "ano",        "valor_facial",
    "serie",      "catalogo",    "material", "estado",      "quantidade", "pago",
    "moeda_pago", "data_compra", "origem",   "guardado_em", "notas"};

// Written first in an export; skipped (however often it repeats) at the start of an import.
inline constexpr std::string_view MARCA = "\xEF\xBB\xBF";  // U+FEFF in UTF-8

// The whole export of the pieces, in their order.
std::string montar_planilha(std::span<const Item> itens);

// The new pieces of a spreadsheet file, validated, in row order; all or nothing. `leitura` for
// a file that cannot be read or is not UTF-8; `invalido` for a file without a title column or a
// row that fails validation (naming its line).
std::expected<std::vector<Item>, Erro> ler_planilha(const std::filesystem::path& caminho);

}  // namespace planilha
