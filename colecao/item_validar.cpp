// Validation of a piece before it is stored.

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "colecao/idioma.hpp"
#include "colecao/item.hpp"

namespace item {

namespace {

// Exactly three ASCII capital letters. Callers first pass the code through codigo_de_moeda, so
// "usd" becomes "USD" and passes, while "US$" or "EURO" fail.
bool moeda_valida(std::string_view m) {
  return m.size() == 3 &&
         std::all_of(m.begin(), m.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// True only when the code equals one grade of this type's own scale, so a grade that belongs only
// to another type's scale is refused.
bool no_escala(Tipo tipo, std::string_view codigo) {
  const auto& graus = escala_de(tipo).graus;
  return std::any_of(graus.begin(), graus.end(),
                     [&](const GrauFixo& g) { return g.codigo == codigo; });
}

// Reads a run of 1 to `max` digits.
template <class N>
bool numero(std::string_view& t, std::size_t max, N& valor) {
  // Takes at most `max` leading digits and leaves the rest of t for the caller, so a five-digit
  // year or a two-digit month or day always fits its target; no digit at all is a failure.
  std::size_t n = 0;
  while (n < t.size() && n < max && t[n] >= '0' && t[n] <= '9') ++n;
  if (n == 0) return false;
  std::from_chars(t.data(), t.data() + n, valor);
  t.remove_prefix(n);
  return true;
}

}  // namespace

std::string codigo_de_moeda(std::string_view texto) {
  std::string saida;
  // Trims, then uppercases with ICU's root locale so the result does not depend on the user's
  // language; "  eur " becomes "EUR".
  const std::string_view aparado = idioma::aparar(texto);
  icu::UnicodeString::fromUTF8(
      icu::StringPiece(aparado.data(), static_cast<std::int32_t>(aparado.size())))
      .toUpper(icu::Locale::getRoot())
      .toUTF8String(saida);
  return saida;
}

// Accepts an optional sign, 1 to 5 year digits, "-", 1 or 2 month digits, "-", 1 or 2 day digits
// and nothing more; a sixth year digit or a third month digit is left where a "-" or the end is
// required, so it fails.
std::optional<std::chrono::year_month_day> ler_data(std::string_view t) {
  bool negativo = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negativo = t.front() == '-';
    t.remove_prefix(1);
  }
  int ano = 0;
  unsigned mes = 0, dia = 0;
  if (!numero(t, 5, ano)) return std::nullopt;
  if (t.empty() || t.front() != '-') return std::nullopt;
  t.remove_prefix(1);
  if (!numero(t, 2, mes)) return std::nullopt;
  if (t.empty() || t.front() != '-') return std::nullopt;
  t.remove_prefix(1);
  if (!numero(t, 2, dia) || !t.empty()) return std::nullopt;
  const std::chrono::year_month_day data{std::chrono::year{negativo ? -ano : ano},
                                         std::chrono::month{mes}, std::chrono::day{dia}};
  // ok() refuses month 0 or 13 and a day past the end of its month, leap years included.
  if (!data.ok()) return std::nullopt;
  return data;
}

Erro erro_de_campo(std::string_view campo, std::string_view razao) {
  std::string nome = idioma::frase("campo-" + std::string(campo));
  return Erro::invalido(std::move(nome), idioma::frase(razao));
}

// Normalizes the piece in place while checking it and stops at the first failure, so fields after
// the failing one keep their unnormalized form.
std::expected<void, Erro> validar_item(Item& peca) {
  peca.titulo = std::string(idioma::aparar(peca.titulo));
  if (peca.titulo.empty()) return std::unexpected(erro_de_campo("titulo", "inv-titulo"));

  if (peca.quantidade == 0) return std::unexpected(erro_de_campo("quantidade", "inv-quantidade"));

  if (peca.estado && !no_escala(peca.tipo, *peca.estado))
    return std::unexpected(erro_de_campo("estado", "inv-estado"));

  if (peca.compra) {
    auto& c = *peca.compra;
    c.moeda = codigo_de_moeda(c.moeda);
    // Zero and negative zero are a gift; anything below zero or not finite is not a price.
    if (!std::isfinite(c.valor) || c.valor < 0)
      return std::unexpected(erro_de_campo("compra", "inv-pago-negativo"));
    if (!moeda_valida(c.moeda)) return std::unexpected(erro_de_campo("compra", "inv-moeda"));
  }

  for (auto& r : peca.referencias) {
    r.moeda = codigo_de_moeda(r.moeda);
    r.fonte = std::string(idioma::aparar(r.fonte));
    // Unlike the purchase price, which may be zero, a reference value must be above zero.
    if (!std::isfinite(r.valor) || !(r.valor > 0))
      return std::unexpected(erro_de_campo("referencias", "inv-referencia-valor"));
    if (!moeda_valida(r.moeda)) return std::unexpected(erro_de_campo("referencias", "inv-moeda"));
    // An empty date or URL is allowed; a URL is checked only for its scheme prefix.
    if (!r.data.empty() && !ler_data(r.data))
      return std::unexpected(erro_de_campo("referencias", "inv-referencia-data"));
    if (!r.url.empty() && !r.url.starts_with("https://") && !r.url.starts_with("http://"))
      return std::unexpected(erro_de_campo("referencias", "inv-referencia-url"));
  }
  return {};
}

}  // namespace item
