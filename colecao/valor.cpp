// The estimated value range of a piece and the collection summary.

#include "colecao/valor.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>

#include "colecao/item.hpp"
#include "colecao/paralelo.hpp"

namespace valor {
namespace {

// Pieces whose ranges are worth a processor of their own.
constexpr std::size_t FAIXAS_POR_PROCESSADOR = 512;

// The same day 36 months earlier, clamped to the end of a shorter month.
std::chrono::year_month_day tres_anos_antes(std::chrono::year_month_day dia) {
  // Subtracting years keeps the month and day, so 2024-02-29 gives 2021-02-29, which is not a
  // valid date; the fallback then takes the last day of February 2021, the 28th.
  const std::chrono::year_month_day corte = dia - std::chrono::years{3};
  if (corte.ok()) return corte;
  return std::chrono::year_month_day_last{corte.year(), std::chrono::month_day_last{corte.month()}};
}

// Linear interpolation between the two nearest ranks.
double quantil(std::span<const double> v, double p) {
  const std::size_t m = v.size();
  // The caller must pass a sorted, non-empty span, because m - 1 wraps around at zero. For {10,
  // 20, 30, 40} and p = 0.25: pos = 0.75, i = 0, f = 0.75, so the result is 0.25 × 10 + 0.75 × 20
  // = 17.5.
  const double pos = p * static_cast<double>(m - 1);
  const auto i = static_cast<std::size_t>(pos);
  const double f = pos - static_cast<double>(i);
  if (i + 1 < m) return (1 - f) * v[i] + f * v[i + 1];
  // This branch is reached when pos lands on the last rank, as with p = 1 or with a single value.
  return v[m - 1];
}

// The currency with the most references; a tie goes to the one seen first.
const std::string* moeda_da_maioria(const std::vector<Referencia>& refs) {
  // The pointers point into `refs`, so the returned one stays valid only as long as the piece's
  // references are unchanged.
  std::vector<std::pair<const std::string*, std::size_t>> contagem;
  for (const Referencia& r : refs) {
    auto it = std::find_if(contagem.begin(), contagem.end(),
                           [&](const auto& c) { return *c.first == r.moeda; });
    if (it == contagem.end()) {
      contagem.emplace_back(&r.moeda, 1);
    } else {
      ++it->second;
    }
  }
  const std::string* melhor = nullptr;
  std::size_t maior = 0;
  for (const auto& [moeda, n] : contagem) {
    // The strict comparison keeps the first currency met on a tie: BRL, USD, USD, BRL gives BRL.
    // An empty list returns nullptr.
    if (n > maior) {
      melhor = moeda;
      maior = n;
    }
  }
  return melhor;
}

using Conjunto = std::vector<const Referencia*>;

// Narrows the working set to the references that pass, when at least three do.
template <typename Filtro>
bool estreitar(Conjunto& conjunto, Filtro passa) {
  Conjunto escolhidas;
  for (const Referencia* r : conjunto) {
    if (passa(*r)) escolhidas.push_back(r);
  }
  // With fewer than three passing, the set is left as it was and the step reports false. Each
  // filter is therefore a preference that gives way when too little data would remain.
  if (escolhidas.size() < 3) return false;
  conjunto = std::move(escolhidas);
  return true;
}

std::optional<std::size_t> posicao_na_escala(Tipo tipo, std::string_view codigo) {
  const auto graus = item::escala_de(tipo).graus;
  auto it = std::find_if(graus.begin(), graus.end(),
                         [&](const item::GrauFixo& g) { return g.codigo == codigo; });
  if (it == graus.end()) return std::nullopt;
  return static_cast<std::size_t>(it - graus.begin());
}

}  // namespace

double arredondar_centavos(double x) {
  return std::round(x * 100) / 100;
}

void ordenar_precos(std::vector<double>& valores) {
  std::sort(valores.begin(), valores.end());
}

std::optional<Faixa> faixa_estimada(const Item& item, std::string_view hoje) {
  // The majority is counted over all references before the finite and positive check. A piece
  // whose majority currency has no usable value gets no range, even when another currency has
  // some.
  const std::string* moeda = moeda_da_maioria(item.referencias);
  if (moeda == nullptr) return std::nullopt;

  Conjunto conjunto;
  for (const Referencia& r : item.referencias) {
    if (r.moeda == *moeda && std::isfinite(r.valor) && r.valor > 0) conjunto.push_back(&r);
  }
  if (conjunto.empty()) return std::nullopt;

  Faixa faixa;
  faixa.moeda = *moeda;
  faixa.so_vendas = estreitar(conjunto, [](const Referencia& r) { return r.vendido; });

  if (item.estado) {
    if (auto g = posicao_na_escala(item.tipo, *item.estado)) {
      // A grade passes when it is at most one step from the piece's on the type's scale: for a
      // piece at position 4, positions 3, 4 and 5 pass. References with no grade, or a grade not
      // on the scale, are dropped.
      faixa.mesmo_estado = estreitar(conjunto, [&](const Referencia& r) {
        if (!r.estado) return false;
        auto p = posicao_na_escala(item.tipo, *r.estado);
        if (!p) return false;
        // Subtracting the smaller position from the larger keeps the unsigned difference from
        // wrapping.
        return (*p > *g ? *p - *g : *g - *p) <= 1;
      });
    }
  }

  if (auto dia = item::ler_data(hoje)) {
    const auto corte = tres_anos_antes(*dia);
    // A reference with an unreadable date is kept; only those dated before the cut fall out. The
    // result of this step is not recorded in the range.
    estreitar(conjunto, [&](const Referencia& r) {
      auto d = item::ler_data(r.data);
      return !d || *d >= corte;
    });
  }

  std::vector<double> valores;
  valores.reserve(conjunto.size());
  for (const Referencia* r : conjunto) valores.push_back(r->valor);
  ordenar_precos(valores);

  if (valores.size() >= 5) {
    const double q1 = quantil(valores, 0.25);
    const double q3 = quantil(valores, 0.75);
    const double d = 1.5 * (q3 - q1);
    // These are Tukey fences. For {10, 11, 12, 13, 100}: q1 = 11, q3 = 13, d = 3, so values
    // outside [8, 16] go and 100 drops.
    std::erase_if(valores, [&](double v) { return v < q1 - d || v > q3 + d; });
  }

  const std::size_t b = valores.size();
  if (b >= 3) {
    faixa.minimo = quantil(valores, 0.25);
    faixa.mediana = quantil(valores, 0.5);
    faixa.maximo = quantil(valores, 0.75);
  } else {
    // With two values, {10, 20} gives 10, 15 and 20; with one value, all three figures are that
    // value.
    faixa.minimo = valores.front();
    faixa.mediana = quantil(valores, 0.5);
    faixa.maximo = valores.back();
  }
  // Rounding comes after the quantiles so that interpolation works on the unrounded prices.
  faixa.minimo = arredondar_centavos(faixa.minimo);
  faixa.mediana = arredondar_centavos(faixa.mediana);
  faixa.maximo = arredondar_centavos(faixa.maximo);
  faixa.usadas = b;
  // `fora` counts every reference not in the final list: those in other currencies, non-positive
  // or non-finite ones, and those removed by the filters or the fences.
  faixa.fora = item.referencias.size() - b;
  faixa.poucas = b < 3;
  return faixa;
}

Resumo resumir(std::span<const Item> itens, std::string_view hoje) {
  // Each piece's range on its own, on several processors; the sums then in the pieces' order, so
  // that they come out the same to the last bit.
  std::vector<std::optional<Faixa>> faixas(itens.size());
  paralelo::repartir(itens.size(), FAIXAS_POR_PROCESSADOR, [&](std::size_t inicio, std::size_t fim) {
    // Each call writes only the slots of its own index range, so the workers never write the same
    // element.
    for (std::size_t i = inicio; i < fim; ++i) faixas[i] = faixa_estimada(itens[i], hoje);
  });
  Resumo resumo;
  for (std::size_t i = 0; i < itens.size(); ++i) {
    const Item& item = itens[i];
    // `pecas` adds quantities, while `itens` counts records.
    resumo.pecas += item.quantidade;
    ++resumo.por_tipo[item.tipo];
    // Purchase prices are summed per currency as they stand, with no conversion.
    if (item.compra) resumo.pago[item.compra->moeda] += item.compra->valor;
    if (const auto& faixa = faixas[i]) {
      const auto q = static_cast<double>(item.quantidade);
      auto& soma = resumo.estimado[faixa->moeda];
      // Each range is weighted by the piece's quantity: quantity 3 with a median of 10.00 adds
      // 30.00.
      soma[0] += faixa->minimo * q;
      soma[1] += faixa->mediana * q;
      soma[2] += faixa->maximo * q;
    } else {
      ++resumo.sem_referencia;
    }
    if (item.fotos.empty()) ++resumo.sem_foto;
    if (!item.estado) ++resumo.sem_estado;
  }
  resumo.itens = itens.size();
  // Sums are rounded once here, at the end, not at each addition.
  for (auto& [moeda, soma] : resumo.pago) soma = arredondar_centavos(soma);
  for (auto& [moeda, somas] : resumo.estimado) {
    for (double& s : somas) s = arredondar_centavos(s);
  }
  return resumo;
}

}  // namespace valor
