// Validation of a piece: the fixed order of the checks, the first fault reported, and the
// normalisations kept even when a later check fails.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "colecao/idioma.hpp"
#include "colecao/item.hpp"

namespace {

// A minimal piece that passes every check, which each case then alters.
Item valido() {
  Item p;
  p.id = "abc";
  p.tipo = Tipo::moeda;
  p.titulo = "1 cruzeiro 1945";
  return p;
}

// Fixed source, empty url and data, no estado and vendido true, so only value and currency vary
// per case.
Referencia referencia(double valor = 10, std::string moeda = "USD") {
  return Referencia{"leilão", "", "", valor, std::move(moeda), std::nullopt, true};
}

TEST(ItemValidar, FirstFaultInFixedOrder) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double subnormal = std::numeric_limits<double>::denorm_min();
  struct Caso {
    std::string nome;
    std::function<void(Item&)> mudar;
    std::string campo;  // empty: passes
    std::string razao;
  };
  // Purchases must be finite and not below zero, so -0.0 passes but NaN and infinity share
  // inv-pago-negativo. References must be strictly positive. Currencies must be three ASCII
  // capitals, and grades depend on the type.
  const Caso casos[] = {
      {"valid", [](Item&) {}, "", ""},
      {"blank title", [](Item& p) { p.titulo = " \u3000\t"; }, "titulo", "inv-titulo"},
      {"empty title and no quantity",
       [](Item& p) {
         // Title is checked before quantity, so only titulo is reported.
         p.titulo = "";
         p.quantidade = 0;
       },
       "titulo", "inv-titulo"},
      {"no quantity", [](Item& p) { p.quantidade = 0; }, "quantidade", "inv-quantidade"},
      {"grade in capitals", [](Item& p) { p.estado = "MBC"; }, "estado", "inv-estado"},
      {"coin grade", [](Item& p) { p.estado = "mbc"; }, "", ""},
      {"coin grade on a stamp",
       [](Item& p) {
         // Coin grades are refused for stamps, which have their own set.
         p.tipo = Tipo::selo;
         p.estado = "mbc";
       },
       "estado", "inv-estado"},
      {"stamp grade",
       [](Item& p) {
         p.tipo = Tipo::selo;
         p.estado = "sem_goma";
       },
       "", ""},
      {"medal uses coin grades",
       [](Item& p) {
         p.tipo = Tipo::medalha;
         p.estado = "ut";
       },
       "", ""},
      {"empty grade", [](Item& p) { p.estado = ""; }, "estado", "inv-estado"},
      {"grade with a blank", [](Item& p) { p.estado = "mbc "; }, "estado", "inv-estado"},
      {"free purchase",
       [](Item& p) {
         p.compra = Compra{0, "BRL", "", ""};
       },
       "", ""},
      {"negative zero purchase",
       [](Item& p) {
         // -0.0 compares equal to zero, not below it, so it passes.
         p.compra = Compra{-0.0, "BRL", "", ""};
       },
       "", ""},
      {"negative purchase",
       [](Item& p) {
         p.compra = Compra{-0.01, "BRL", "", ""};
       },
       "compra", "inv-pago-negativo"},
      {"negative subnormal purchase",
       [=](Item& p) {
         // Even the smallest negative magnitude counts as negative.
         p.compra = Compra{-subnormal, "BRL", "", ""};
       },
       "compra", "inv-pago-negativo"},
      {"NaN purchase",
       [=](Item& p) {
         p.compra = Compra{nan, "BRL", "", ""};
       },
       "compra", "inv-pago-negativo"},
      {"infinite purchase",
       [=](Item& p) {
         p.compra = Compra{inf, "BRL", "", ""};
       },
       "compra", "inv-pago-negativo"},
      {"currency symbol",
       [](Item& p) {
         p.compra = Compra{1, "R$", "", ""};
       },
       "compra", "inv-moeda"},
      {"two letters",
       [](Item& p) {
         p.compra = Compra{1, "BR", "", ""};
       },
       "compra", "inv-moeda"},
      {"four letters",
       [](Item& p) {
         p.compra = Compra{1, "BRLX", "", ""};
       },
       "compra", "inv-moeda"},
      {"accented letter",
       [](Item& p) {
         // Á is a capital letter, but it is not ASCII.
         p.compra = Compra{1, "BRÁ", "", ""};
       },
       "compra", "inv-moeda"},
      {"reference at zero", [](Item& p) { p.referencias = {referencia(0)}; }, "referencias",
       "inv-referencia-valor"},
      {"reference at negative zero", [](Item& p) { p.referencias = {referencia(-0.0)}; },
       "referencias", "inv-referencia-valor"},
      {"reference NaN", [=](Item& p) { p.referencias = {referencia(nan)}; }, "referencias",
       "inv-referencia-valor"},
      {"reference subnormal", [=](Item& p) { p.referencias = {referencia(subnormal)}; }, "", ""},
      {"reference currency", [](Item& p) { p.referencias = {referencia(5, "US")}; }, "referencias",
       "inv-moeda"},
      {"leap day",
       [](Item& p) {
         // referencia() defaults to 10 USD, so only the date is under test.
         p.referencias = {referencia()};
         p.referencias[0].data = "2024-02-29";
       },
       "", ""},
      {"leap day in a common year",
       [](Item& p) {
         p.referencias = {referencia()};
         p.referencias[0].data = "2023-02-29";
       },
       "referencias", "inv-referencia-data"},
      {"day first",
       [](Item& p) {
         p.referencias = {referencia()};
         p.referencias[0].data = "29/02/2024";
       },
       "referencias", "inv-referencia-data"},
      {"text after the date",
       [](Item& p) {
         p.referencias = {referencia()};
         p.referencias[0].data = "2024-02-29T10:00";
       },
       "referencias", "inv-referencia-data"},
      {"month 13",
       [](Item& p) {
         p.referencias = {referencia()};
         p.referencias[0].data = "2024-13-01";
       },
       "referencias", "inv-referencia-data"},
      {"https",
       [](Item& p) {
         p.referencias = {referencia()};
         p.referencias[0].url = "https://x.com/a";
       },
       "", ""},
      {"bare http",
       [](Item& p) {
         p.referencias = {referencia()};
         p.referencias[0].url = "http://";
       },
       "", ""},
      {"scheme in capitals",
       [](Item& p) {
         p.referencias = {referencia()};
         p.referencias[0].url = "HTTPS://x.com";
       },
       "referencias", "inv-referencia-url"},
      {"blank before the scheme",
       [](Item& p) {
         p.referencias = {referencia()};
         p.referencias[0].url = " https://x.com";
       },
       "referencias", "inv-referencia-url"},
      {"other scheme",
       [](Item& p) {
         p.referencias = {referencia()};
         p.referencias[0].url = "javascript:alert(1)";
       },
       "referencias", "inv-referencia-url"},
      {"purchase before references",
       [](Item& p) {
         // Both faults are present, and the purchase is reported because it is checked first.
         p.compra = Compra{-1, "BRL", "", ""};
         p.referencias = {referencia(0)};
       },
       "compra", "inv-pago-negativo"},
  };
  for (const auto& c : casos) {
    // Each case starts from a fresh valid piece, so its change is the only fault.
    Item p = valido();
    c.mudar(p);
    auto r = item::validar_item(p);
    if (c.campo.empty()) {
      EXPECT_TRUE(r) << c.nome << ": " << (r ? "" : r.error().campo + " / " + r.error().mensagem);
      continue;
    }
    ASSERT_FALSE(r) << c.nome;
    EXPECT_EQ(r.error().tipo, Erro::Tipo::invalido) << c.nome;
    // campo is the translated label for "campo-" plus the field, in pt-BR, the current language
    // here.
    EXPECT_EQ(r.error().campo, idioma::traduzir("pt-BR", "campo-" + c.campo)) << c.nome;
    EXPECT_EQ(r.error().mensagem, idioma::traduzir("pt-BR", c.razao)) << c.nome;
  }
}

TEST(ItemValidar, ReportsInTheCurrentLanguage) {
  Item p = valido();
  p.titulo = "   ";
  auto r = item::validar_item(p);
  ASSERT_FALSE(r);
  // Validation trims titulo in place even when it fails, so the blank title ends up "".
  EXPECT_EQ(r.error(), Erro::invalido("nome", "dê um nome à peça (ex.: 1 cruzeiro 1945)"));
  EXPECT_EQ(p.titulo, "");

  idioma::IDIOMA_ATUAL.definir("en");
  p.quantidade = 0;
  p.titulo = "x";
  r = item::validar_item(p);
  // pt-BR is restored before the ASSERT, which would otherwise return early and leave English set
  // for later tests.
  idioma::IDIOMA_ATUAL.definir("pt-BR");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().campo, idioma::traduzir("en", "campo-quantidade"));
  EXPECT_NE(r.error().campo, idioma::traduzir("pt-BR", "campo-quantidade"));
}

TEST(ItemValidar, NormalisesOnTheWay) {
  Item p = valido();
  p.titulo = "\u00a0 Moeda de 1945 \n";
  // Only the title, the currency and reference sources are trimmed. The purchase date and origin
  // are left as given.
  p.compra = Compra{-5, " usd\u3000", " 2024 ", " feira "};
  auto r = item::validar_item(p);
  ASSERT_FALSE(r);
  // The failing amount is reported, yet the currency was already normalised.
  EXPECT_EQ(r.error().mensagem, idioma::traduzir("pt-BR", "inv-pago-negativo"));
  EXPECT_EQ(p.titulo, "Moeda de 1945");
  EXPECT_EQ(p.compra->moeda, "USD");
  EXPECT_EQ(p.compra->data, " 2024 ");
  EXPECT_EQ(p.compra->origem, " feira ");

  // Full upper-case mapping: one letter may become two.
  p = valido();
  p.compra = Compra{1, "straß", "", ""};
  EXPECT_FALSE(item::validar_item(p));
  // "straß" upper-cases to the five letters STRASS, so it fails the three-letter rule.
  EXPECT_EQ(p.compra->moeda, "STRASS");

  p = valido();
  p.referencias = {referencia(0, " brl "), referencia(5, " eur ")};
  p.referencias[0].fonte = "  loja  ";
  p.referencias[1].fonte = "  outra  ";
  p.estado = "bc";
  // The first reference is normalised before its zero value fails it, and checks stop there.
  EXPECT_FALSE(item::validar_item(p));
  EXPECT_EQ(p.referencias[0].moeda, "BRL");
  EXPECT_EQ(p.referencias[0].fonte, "loja");
  // References after the failing one are untouched.
  EXPECT_EQ(p.referencias[1].moeda, " eur ");
  EXPECT_EQ(p.referencias[1].fonte, "  outra  ");

  p.referencias[0].valor = 1;
  ASSERT_TRUE(item::validar_item(p));
  EXPECT_EQ(p.referencias[1].moeda, "EUR");
  EXPECT_EQ(p.referencias[1].fonte, "outra");
  // "bc" is a valid coin grade, and estado is not changed by normalisation.
  EXPECT_EQ(p.estado, "bc");
}

TEST(ItemValidar, DatesThatExist) {
  // Strict yyyy-mm-dd that must name a real calendar day. 2000 is a leap year and 1900 is not,
  // April has 30 days, zero months and days are refused, and so is a three-digit month.
  EXPECT_EQ(item::ler_data("2024-02-29"),
            std::chrono::year_month_day(std::chrono::year{2024}, std::chrono::month{2},
                                        std::chrono::day{29}));
  EXPECT_TRUE(item::ler_data("2000-02-29"));
  EXPECT_FALSE(item::ler_data("1900-02-29"));
  EXPECT_FALSE(item::ler_data("2024-04-31"));
  EXPECT_FALSE(item::ler_data("2024-00-10"));
  EXPECT_FALSE(item::ler_data("2024-01-00"));
  EXPECT_FALSE(item::ler_data("2024-01"));
  EXPECT_FALSE(item::ler_data(""));
  EXPECT_FALSE(item::ler_data("2024-001-01"));
}

}  // namespace
