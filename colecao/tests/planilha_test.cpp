// The spreadsheet export against a committed file, byte for byte, and its cell rules.

#include "colecao/planilha.hpp"

#include <gtest/gtest.h>

#include "colecao/tests/teste.hpp"

namespace {

// Only the id, type and title are set; every other field keeps Item's default, so the export rows
// show a quantity of 1.
Item peca(std::string id, Tipo tipo, std::string titulo) {
  Item item;
  item.id = std::move(id);
  item.tipo = tipo;
  item.titulo = std::move(titulo);
  return item;
}

// Every cell rule once: formula triggers, quoting, both together, commas, amounts, no purchase.
std::vector<Item> fixture() {
  // Each text field starts with a formula trigger (=, -, @, +, tab or CR) or holds a separator,
  // comma or quote. Photos, references and dates are filled too, so the committed file covers an
  // item with every field set.
  Item formula = peca("a1", Tipo::moeda, "=SOMA(A1:A9)");
  formula.pais = "-Brasil";
  formula.ano = "a=b";
  formula.valor_facial = "1,50";
  formula.serie = "@série";
  formula.catalogo = "+KM;12";
  formula.material = "\tprata";
  formula.estado = "mbc";
  formula.quantidade = 3;
  formula.compra = Compra{12.5, "BRL", "2024-05-01", "feira \"da praça\""};
  formula.guardado_em = "\rgaveta";
  formula.notas = "linha 1\r\nlinha 2 \"aspas\"";
  formula.fotos = {Foto{"fotos/a.jpg", "miniaturas/a.jpg", "frente", 1, 1}};
  formula.referencias = {Referencia{"loja", "", "", 5, "BRL", std::nullopt, true}};
  formula.criado = formula.alterado = "2025-01-02T03:04:05-03:00";

  Item cedula = peca("b2", Tipo::cedula, "-5");
  cedula.compra = Compra{10, "USD", "", ""};

  Item selo = peca("c3", Tipo::selo, "Olho de boi, 60 réis");
  selo.notas = "vírgula, sem aspas";

  // An empty id, and a title that already starts with an apostrophe.
  return {formula, cedula, selo, peca("", Tipo::outro, "'já com apóstrofo")};
}

TEST(ExportarPlanilha, MatchesTheCommittedFile) {
  EXPECT_EQ(planilha::montar_planilha(fixture()), teste::dado("planilha.csv"));
}

// Even with no items, the output holds the UTF-8 byte order mark, the 17 column names joined by
// semicolons, and a CRLF.
TEST(ExportarPlanilha, AnEmptyCollectionIsTheMarkAndTheHeader) {
  EXPECT_EQ(planilha::montar_planilha({}),
            "\xEF\xBB\xBFid;tipo;titulo;pais;ano;valor_facial;serie;catalogo;material;estado;"
            "quantidade;pago;moeda_pago;data_compra;origem;guardado_em;notas\r\n");
}

// 0.125 and 0.375 are exact binary halves and round to the even digit. 2.675 and 1.005 are stored
// slightly below the half, so they round down. Negative amounts, including -0.0, start with '-'
// and get the leading apostrophe.
TEST(ExportarPlanilha, AmountsHaveTwoDecimalsRoundedToEven) {
  const std::pair<double, std::string_view> casos[] = {
      {0, "0,00"},
      {-0.0, "'-0,00"},
      {10, "10,00"},
      {12.5, "12,50"},
      {0.125, "0,12"},
      {0.375, "0,38"},
      {2.675, "2,67"},
      {1.005, "1,00"},
      {1234567.891, "1234567,89"},
      {1e20, "100000000000000000000,00"},
      {-3.5, "'-3,50"},
  };
  for (const auto& [valor, celula] : casos) {
    Item item = peca("x", Tipo::moeda, "t");
    item.compra = Compra{valor, "BRL", "", ""};
    const std::string texto = planilha::montar_planilha(std::vector{item});
    // Drops the header by cutting after its first CRLF.
    const std::string linha = texto.substr(texto.find("\r\n") + 2);
    // The default quantity of 1 sits in the eleventh cell, just before the amount.
    EXPECT_EQ(linha, "x;moeda;t;;;;;;;;1;" + std::string(celula) + ";BRL;;;;\r\n") << valor;
  }
}

}  // namespace
