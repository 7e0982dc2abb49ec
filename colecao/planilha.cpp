// The spreadsheet export: every piece as one row, cells guarded against formulas and quoted
// where a spreadsheet program would split them.

#include "colecao/planilha.hpp"

#include <charconv>

namespace planilha {

namespace {

constexpr std::string_view FIM_DE_LINHA = "\r\n";

// A cell that a spreadsheet program would take for a formula gets an apostrophe in front;
// one holding a quotation mark, the separator or a line break goes inside quotation marks,
// its own quotation marks doubled.
void acrescentar_celula(std::string& saida, std::string_view celula) {
  const bool formula = !celula.empty() && std::string_view("=+-@\t\r").contains(celula.front());
  const bool aspas = celula.find_first_of("\";\r\n") != std::string_view::npos;
  if (aspas) saida += '"';
  if (formula) saida += '\'';
  if (!aspas) {
    saida += celula;
    return;
  }
  for (char c : celula) {
    if (c == '"') saida += '"';
    saida += c;
  }
  saida += '"';
}

// Two decimals, correctly rounded (an exact tie to the even digit), with a decimal comma.
std::string quantia(double valor) {
  char buffer[400];
  auto [fim, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed, 2);
  std::string texto(buffer, ec == std::errc{} ? fim : buffer);
  for (char& c : texto)
    if (c == '.') c = ',';
  return texto;
}

}  // namespace

std::string montar_planilha(std::span<const Item> itens) {
  std::string s;
  s.reserve(256 + itens.size() * 256);
  s += MARCA;
  for (std::size_t i = 0; i < COLUNAS.size(); ++i) {
    if (i > 0) s += ';';
    s += COLUNAS[i];
  }
  s += FIM_DE_LINHA;

  for (const Item& item : itens) {
    const Compra* compra = item.compra ? &*item.compra : nullptr;
    const std::string pago = compra ? quantia(compra->valor) : std::string();
    const std::string quantidade = std::to_string(item.quantidade);
    const std::string_view celulas[] = {
        item.id,
        item::codigo_do_tipo(item.tipo),
        item.titulo,
        item.pais,
        item.ano,
        item.valor_facial,
        item.serie,
        item.catalogo,
        item.material,
        item.estado ? std::string_view(*item.estado) : std::string_view(),
        quantidade,
        pago,
        compra ? std::string_view(compra->moeda) : std::string_view(),
        compra ? std::string_view(compra->data) : std::string_view(),
        compra ? std::string_view(compra->origem) : std::string_view(),
        item.guardado_em,
        item.notas,
    };
    static_assert(std::size(celulas) == COLUNAS.size());
    for (std::size_t i = 0; i < std::size(celulas); ++i) {
      if (i > 0) s += ';';
      acrescentar_celula(s, celulas[i]);
    }
    s += FIM_DE_LINHA;
  }
  return s;
}

}  // namespace planilha
