// The estimated value range of a piece and the collection summary.

#include "colecao/valor.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

Referencia ref(double valor, std::string moeda = "BRL", bool vendido = false,
               std::optional<std::string> estado = std::nullopt, std::string data = "") {
  Referencia r;
  r.fonte = "leilão";
  r.valor = valor;
  r.moeda = std::move(moeda);
  r.vendido = vendido;
  r.estado = std::move(estado);
  r.data = std::move(data);
  return r;
}

Item peca(std::vector<Referencia> refs, Tipo tipo = Tipo::moeda,
          std::optional<std::string> estado = std::nullopt) {
  Item item;
  item.id = "abc";
  item.tipo = tipo;
  item.titulo = "peça";
  item.estado = std::move(estado);
  item.referencias = std::move(refs);
  return item;
}

Item de_valores(const std::vector<double>& valores) {
  std::vector<Referencia> refs;
  for (double v : valores) refs.push_back(ref(v));
  return peca(refs);
}

constexpr std::string_view HOJE = "2025-05-31";

TEST(FaixaEstimada, WorkedResultsAndQuartiles) {
  struct Caso {
    std::vector<double> valores;
    std::uint64_t usadas;
    double minimo, mediana, maximo;
  };
  const Caso casos[] = {
      {{100}, 1, 100, 100, 100},
      {{80, 120}, 2, 80, 100, 120},
      {{120, 80}, 2, 80, 100, 120},
      {{50, 60, 70}, 3, 55, 60, 65},
      {{10, 20, 30, 1000}, 4, 17.5, 25, 272.5},        // fewer than five: nothing removed
      {{100, 10, 12, 11, 13}, 4, 10.75, 11.5, 12.25},  // fences 8 and 16 drop the 100
      {{50, 50, 50, 50, 50}, 5, 50, 50, 50},           // bounds are inclusive
      {{0.125}, 1, 0.13, 0.13, 0.13},
      {{2.675}, 1, 2.68, 2.68, 2.68},
      {{1.005}, 1, 1.0, 1.0, 1.0},  // 1.005 × 100 lies just below 100.5
      {{1, 2}, 2, 1, 1.5, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::PrintToString(c.valores));
    auto f = valor::faixa_estimada(de_valores(c.valores), HOJE);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->moeda, "BRL");
    EXPECT_EQ(f->usadas, c.usadas);
    EXPECT_EQ(f->fora, c.valores.size() - c.usadas);
    EXPECT_EQ(f->minimo, c.minimo);
    EXPECT_EQ(f->mediana, c.mediana);
    EXPECT_EQ(f->maximo, c.maximo);
    EXPECT_EQ(f->poucas, c.usadas < 3);
    EXPECT_FALSE(f->so_vendas);
    EXPECT_FALSE(f->mesmo_estado);
  }
}

TEST(FaixaEstimada, MajorityCurrencyTieGoesToTheFirstSeen) {
  auto f = valor::faixa_estimada(
      peca({ref(10, "USD"), ref(20, "BRL"), ref(30, "BRL"), ref(40, "USD")}), HOJE);
  ASSERT_TRUE(f);
  EXPECT_EQ(*f, (Faixa{"USD", 10, 25, 40, 2, 2, false, false, true}));
}

TEST(FaixaEstimada, CurrenciesAreComparedByteForByte) {
  // "brl" and "BRL" are different codes: BRL has two references, brl one.
  auto f = valor::faixa_estimada(peca({ref(5, "brl"), ref(10, "BRL"), ref(20, "BRL")}), HOJE);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->moeda, "BRL");
  EXPECT_EQ(f->usadas, 2u);
  EXPECT_EQ(f->fora, 1u);
}

TEST(FaixaEstimada, NoRange) {
  EXPECT_FALSE(valor::faixa_estimada(peca({}), HOJE));
  // The majority currency has only unusable values; another currency's value does not help.
  EXPECT_FALSE(valor::faixa_estimada(peca({ref(0, "BRL"), ref(0, "BRL"), ref(50, "USD")}), HOJE));
  EXPECT_FALSE(valor::faixa_estimada(peca({ref(std::nan(""), "BRL"), ref(-3, "BRL"),
                                           ref(std::numeric_limits<double>::infinity(), "BRL")}),
                                     HOJE));
}

TEST(FaixaEstimada, UnusableValuesCountAsOutside) {
  auto f = valor::faixa_estimada(peca({ref(0), ref(10), ref(20), ref(7, "USD")}), HOJE);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->usadas, 2u);
  EXPECT_EQ(f->fora, 2u);
}

TEST(FaixaEstimada, CompletedSalesOnlyWithThreeOrMore) {
  auto tres = valor::faixa_estimada(peca({ref(10, "BRL", true), ref(1000), ref(20, "BRL", true),
                                          ref(2000), ref(30, "BRL", true)}),
                                    HOJE);
  ASSERT_TRUE(tres);
  EXPECT_TRUE(tres->so_vendas);
  EXPECT_EQ(tres->usadas, 3u);
  EXPECT_EQ(tres->fora, 2u);
  EXPECT_EQ(tres->mediana, 20);

  auto duas = valor::faixa_estimada(
      peca({ref(10, "BRL", true), ref(12), ref(20, "BRL", true), ref(14), ref(16)}), HOJE);
  ASSERT_TRUE(duas);
  EXPECT_FALSE(duas->so_vendas);
  EXPECT_EQ(duas->usadas, 5u);
}

TEST(FaixaEstimada, SameConditionWithinOneStep) {
  // A coin graded "mbc" (position 3): "bc", "mbc" and "sob" qualify; "r", "fc",
  // ungraded and foreign grades do not.
  std::vector<Referencia> refs = {
      ref(10, "BRL", false, "bc"),   ref(20, "BRL", false, "mbc"),
      ref(30, "BRL", false, "sob"),  ref(500, "BRL", false, "r"),
      ref(600, "BRL", false, "fc"),  ref(700, "BRL", false, std::nullopt),
      ref(800, "BRL", false, "nova")};
  auto f = valor::faixa_estimada(peca(refs, Tipo::moeda, "mbc"), HOJE);
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->mesmo_estado);
  EXPECT_EQ(f->usadas, 3u);
  EXPECT_EQ(f->fora, 4u);
  EXPECT_EQ(f->mediana, 20);

  // A medal shares the coin scale.
  auto medalha = valor::faixa_estimada(peca(refs, Tipo::medalha, "mbc"), HOJE);
  ASSERT_TRUE(medalha);
  EXPECT_TRUE(medalha->mesmo_estado);

  // No grade, a grade outside the type's scale, or too few qualifying: the step is skipped.
  for (const std::optional<std::string>& estado :
       {std::optional<std::string>{}, std::optional<std::string>{"perfeito"},
        std::optional<std::string>{"MBC"}}) {
    auto g = valor::faixa_estimada(peca(refs, Tipo::moeda, estado), HOJE);
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->mesmo_estado);
  }
  auto poucas = valor::faixa_estimada(peca(refs, Tipo::moeda, "ut"), HOJE);
  ASSERT_TRUE(poucas);
  EXPECT_FALSE(poucas->mesmo_estado);
  EXPECT_EQ(poucas->usadas + poucas->fora, refs.size());
}

TEST(FaixaEstimada, RecentReferencesFromThirtySixMonthsBack) {
  auto datada = [](double v, std::string data) { return ref(v, "BRL", false, {}, data); };
  // Cut-off 2022-05-31: that day counts as recent, the day before does not; an
  // empty or unreadable date counts as recent.
  auto f = valor::faixa_estimada(peca({datada(10, "2022-05-31"), datada(1000, "2022-05-30"),
                                       datada(20, ""), datada(30, "31/12/2010")}),
                                 HOJE);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->usadas, 3u);
  EXPECT_EQ(f->fora, 1u);
  EXPECT_EQ(f->maximo, 25);

  // Fewer than three recent: the old ones stay.
  auto velhas = valor::faixa_estimada(
      peca({datada(10, "2024-01-01"), datada(20, "2010-01-01"), datada(30, "2011-01-01")}), HOJE);
  ASSERT_TRUE(velhas);
  EXPECT_EQ(velhas->usadas, 3u);

  // A leap day clamps to the end of February; a today that is not a date skips the step.
  const Item fevereiro = peca({datada(10, "2021-02-28"), datada(20, "2021-03-01"),
                               datada(30, "2022-01-01"), datada(99, "2021-02-27")});
  auto bissexto = valor::faixa_estimada(fevereiro, "2024-02-29");
  ASSERT_TRUE(bissexto);
  EXPECT_EQ(bissexto->usadas, 3u);
  auto sem_data = valor::faixa_estimada(fevereiro, "amanhã");
  ASSERT_TRUE(sem_data);
  EXPECT_EQ(sem_data->usadas, 4u);
}

TEST(FaixaEstimada, StepsRunInOrderOnTheNarrowedSet) {
  // Sales first (four of six), then grade among those sales, then dates.
  std::vector<Referencia> refs = {
      ref(10, "EUR", true, "mbc", "2025-01-01"),  ref(20, "EUR", true, "mbc", "2025-01-01"),
      ref(30, "EUR", true, "sob", "2025-01-01"),  ref(40, "EUR", true, "ut", "2025-01-01"),
      ref(50, "EUR", false, "mbc", "2025-01-01"), ref(60, "EUR", false, "mbc", "2025-01-01")};
  auto f = valor::faixa_estimada(peca(refs, Tipo::moeda, "mbc"), HOJE);
  ASSERT_TRUE(f);
  EXPECT_EQ(*f, (Faixa{"EUR", 15, 20, 25, 3, 3, true, true, false}));
}

TEST(OrdenarPrecos, Ascending) {
  std::vector<double> v = {3, 1e-300, 2.5, 1000, 2.5};
  valor::ordenar_precos(v);
  EXPECT_EQ(v, (std::vector<double>{1e-300, 2.5, 2.5, 3, 1000}));
}

TEST(ArredondarCentavos, HalvesAwayFromZero) {
  const std::pair<double, double> casos[] = {{0.125, 0.13},   {2.675, 2.68},    {1.005, 1.0},
                                             {-0.125, -0.13}, {0.1 + 0.2, 0.3}, {0, 0}};
  for (auto [x, esperado] : casos) EXPECT_EQ(valor::arredondar_centavos(x), esperado) << x;
}

Item registro(Tipo tipo, std::uint32_t quantidade) {
  Item item = peca({}, tipo);
  item.quantidade = quantidade;
  return item;
}

TEST(Resumir, EmptyCollection) {
  EXPECT_EQ(valor::resumir({}, HOJE), Resumo{});
}

TEST(Resumir, CountsSumsAndOrders) {
  std::vector<Item> itens;
  // Quantity 3, paid 10 USD once (not three times), range 10/20/30 EUR times three.
  Item a = registro(Tipo::selo, 3);
  a.compra = Compra{10, "USD", "", ""};
  a.referencias = {ref(30, "EUR"), ref(10, "EUR")};
  a.estado = "usado";
  itens.push_back(a);
  // Quantity 2, paid 0.1 BRL, range 10/20/30 EUR times two.
  Item b = registro(Tipo::moeda, 2);
  b.compra = Compra{0.1, "BRL", "", ""};
  b.referencias = a.referencias;
  b.fotos.push_back(Foto{"fotos/a.jpg", "miniaturas/a.jpg", "frente", 10, 10});
  itens.push_back(b);
  // Quantity 5, paid 0.2 BRL, no usable reference, no photo, no grade.
  Item c = registro(Tipo::moeda, 5);
  c.compra = Compra{0.2, "BRL", "", ""};
  c.referencias = {ref(0, "GBP")};
  itens.push_back(c);

  const Resumo r = valor::resumir(itens, HOJE);
  EXPECT_EQ(r.itens, 3u);
  EXPECT_EQ(r.pecas, 10u);
  EXPECT_EQ(r.por_tipo, (std::map<Tipo, std::uint64_t>{{Tipo::moeda, 2}, {Tipo::selo, 1}}));
  EXPECT_EQ(r.pago, (std::map<std::string, double>{{"BRL", 0.3}, {"USD", 10}}));
  EXPECT_EQ(r.estimado, (std::map<std::string, std::array<double, 3>>{{"EUR", {50, 100, 150}}}));
  EXPECT_EQ(r.sem_referencia, 1u);
  EXPECT_EQ(r.sem_foto, 2u);
  EXPECT_EQ(r.sem_estado, 2u);

  // Keys iterate in fixed type order and byte order of codes, whatever the record order.
  std::vector<Item> invertidos(itens.rbegin(), itens.rend());
  const Resumo s = valor::resumir(invertidos, HOJE);
  EXPECT_EQ(s, r);
  EXPECT_EQ(s.por_tipo.begin()->first, Tipo::moeda);
  EXPECT_EQ(s.pago.begin()->first, "BRL");
}

TEST(Resumir, RoundsOnceAtTheEnd) {
  // Ten purchases of 0.001 sum to 0.01; rounding each would give 0.
  std::vector<Item> itens(10, registro(Tipo::outro, 1));
  for (Item& i : itens) i.compra = Compra{0.001, "EUR", "", ""};
  EXPECT_EQ(valor::resumir(itens, HOJE).pago.at("EUR"), 0.01);
}

}  // namespace
