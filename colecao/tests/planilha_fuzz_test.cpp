// Mutated spreadsheets never crash the import: stray quotes, line ends, separators, byte-order
// marks and bytes that are not UTF-8 end in valid pieces or in a read or validation error.

#include <gtest/gtest.h>

#include <random>

#include "colecao/idioma.hpp"
#include "colecao/json.hpp"
#include "colecao/planilha.hpp"
#include "colecao/tests/teste.hpp"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> amostras() {
  Item a = Item::novo(Tipo::cedula, "=10 mil réis; \"raro\"");
  a.pais = "Brasil";
  a.estado = "mbc";
  a.quantidade = 7;
  a.compra = Compra{1234.5, "EUR", "2024-05-01", "leilão"};
  a.notas = "linha 1\r\nlinha 2 \"x\"";
  Item b = Item::novo(Tipo::selo, "-Olho de boi");
  b.guardado_em = "\tálbum";
  return {planilha::montar_planilha(std::vector{a, b}),
          "Name,Type,Grade,Qty,Price paid,Currency\r\n\"Dobrão, 1900\",coin,VF,+2,\"US$ "
          "1,234.50\",usd\n"
          "x,,,0,-,\n'y,medalha,fc,4294967296,R$ 3,\n"};
}

// Tokens a spreadsheet turns on: quotes, separators, line ends, marks, broken UTF-8, amounts.
const std::string_view FICHAS[] = {
    "\"",     "\"\"",         ";", ",",  "\r", "\n", "\r\n", "\xEF\xBB\xBF", "\xC3",
    "\xFF",   "\xED\xA0\x80", "'", "-",  "=",  "R$", "US$",  "1e400",        "nan",
    "titulo", "\0",           " ", "\t", "é",  "😀",
};

std::string mutar(std::string texto, std::mt19937& aleatorio) {
  auto ate = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n)(aleatorio);
  };
  const std::size_t vezes = 1 + ate(4);
  for (std::size_t v = 0; v < vezes; ++v) {
    const std::size_t onde = ate(texto.size());
    switch (ate(4)) {
      case 0:
        texto.insert(onde, FICHAS[ate(std::size(FICHAS) - 1)]);
        break;
      case 1:
        texto.erase(onde, ate(8));
        break;
      case 2:
        if (onde < texto.size()) texto[onde] = static_cast<char>(ate(255));
        break;
      case 3:
        texto.insert(onde, texto.substr(ate(texto.size()), ate(40)));
        break;
      default:
        texto.resize(onde);
        break;
    }
  }
  return texto;
}

// Pieces that come out are valid as they stand; a failure is a read or validation error.
void conferir(const std::expected<std::vector<Item>, Erro>& r, const std::string& texto) {
  if (!r) {
    EXPECT_TRUE(r.error().tipo == Erro::Tipo::leitura || r.error().tipo == Erro::Tipo::invalido)
        << testing::PrintToString(texto);
    EXPECT_FALSE(r.error().mensagem.empty());
    return;
  }
  EXPECT_TRUE(json::utf8_valido(texto)) << testing::PrintToString(texto);
  for (Item item : *r) {
    const Item lido = item;
    ASSERT_TRUE(item::validar_item(item)) << testing::PrintToString(texto);
    EXPECT_EQ(item, lido);
    EXPECT_FALSE(item.titulo.empty());
    EXPECT_TRUE(item.fotos.empty() && item.referencias.empty());
  }
}

TEST(PlanilhaFuzz, MutatedSpreadsheetsGivePiecesOrAnError) {
  idioma::IDIOMA_ATUAL.definir("pt-BR");
  teste::PastaTemporaria pasta;
  const fs::path arquivo = pasta() / "p.csv";
  std::mt19937 aleatorio(20250307);
  for (const std::string& base : amostras()) {
    for (int i = 0; i < 1500; ++i) {
      const std::string texto = mutar(base, aleatorio);
      // A new file each time: rewriting one in place waits for the disk on every close.
      fs::remove(arquivo);
      teste::escrever(arquivo, texto);
      conferir(planilha::ler_planilha(arquivo), texto);
      if (HasFatalFailure()) return;
    }
  }
}

TEST(PlanilhaFuzz, EveryTruncationReads) {
  teste::PastaTemporaria pasta;
  const fs::path arquivo = pasta() / "p.csv";
  for (const std::string& base : amostras()) {
    for (std::size_t n = 0; n <= base.size(); ++n) {
      const std::string texto = base.substr(0, n);
      // A new file each time: rewriting one in place waits for the disk on every close.
      fs::remove(arquivo);
      teste::escrever(arquivo, texto);
      conferir(planilha::ler_planilha(arquivo), texto);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
