#pragma once
// Valuation: a piece's estimated value range from its price references, the
// collection summary, and the money, count and date texts around them.
// Valuation never converts currencies.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "colecao/item.hpp"

// The estimated value range of one piece, in the majority currency of its references.
struct Faixa {
  std::string moeda;
  double minimo = 0;  // lower quartile (or smallest value with fewer than three)
  double mediana = 0;
  double maximo = 0;         // upper quartile (or largest value with fewer than three)
  std::uint64_t usadas = 0;  // values the range rests on
  std::uint64_t fora = 0;    // every other reference of the piece, any currency
  bool so_vendas = false;
  bool mesmo_estado = false;
  bool poucas = false;

  bool operator==(const Faixa&) const = default;
};

// The figures of a whole collection. The maps iterate in the order the view writes
// them: types in their fixed order, currencies by byte order of the code.
struct Resumo {
  std::uint64_t itens = 0;
  std::uint64_t pecas = 0;
  std::map<Tipo, std::uint64_t> por_tipo;
  std::map<std::string, double> pago;
  std::map<std::string, std::array<double, 3>> estimado;  // minimum, median, maximum
  std::uint64_t sem_referencia = 0;
  std::uint64_t sem_foto = 0;
  std::uint64_t sem_estado = 0;

  bool operator==(const Resumo&) const = default;
};

namespace valor {

// round(x × 100) / 100, halves away from zero.
double arredondar_centavos(double x);

// Ascending order; only finite prices above zero are given to it.
void ordenar_precos(std::vector<double>& valores);

// The range of a piece, or none when it has no usable reference. `hoje` is
// "%Y-%m-%d"; a text that is not a date only skips the recency step.
std::optional<Faixa> faixa_estimada(const Item& item, std::string_view hoje);

// The summary of a collection's pieces, in their stored order.
Resumo resumir(std::span<const Item> itens, std::string_view hoje);

// Today's local date as "%Y-%m-%d".
std::string hoje();

// A whole number with the thousands groups of the language.
std::string formatar_inteiro(std::string_view idioma, std::uint64_t n);

// An amount with cents, the language's separators and the currency's symbol
// (or its code when it has none).
std::string formatar_dinheiro(std::string_view idioma, double valor, std::string_view moeda);

}  // namespace valor
