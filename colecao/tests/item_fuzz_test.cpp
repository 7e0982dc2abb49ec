// Bad input never crashes the readers: truncated, mutated, deeply nested and random texts only
// give failures (with a position in the file form), and whatever is accepted writes back and
// reads again to the same pieces.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "colecao/item.hpp"

namespace {

// Two items meant to exercise the writer: escaped quotes, every optional field filled or empty,
// 1e-7, an emoji and a tab, and the largest 32-bit quantity.
std::vector<Item> amostra() {
  Item a = Item::novo(Tipo::cedula, "10 mil réis \"1907\"");
  a.estado = "mbc";
  a.compra = Compra{12.5, "BRL", "2024-01-02", "feira"};
  a.fotos = {{"fotos/0123456789abcdef.jpg", "miniaturas/0123456789abcdef.jpg", "frente", 800, 600}};
  a.referencias = {{"leilão", "https://x.com/1", "2023-05-06", 30, "USD", "sob", true},
                   {"loja", "", "", 1e-7, "EUR", std::nullopt, false}};
  a.sugestao = Sugestao{Tipo::carta, 0.5f, "pokemon"};
  a.notas = "linha 1\nlinha 2\t😀";
  Item b = Item::novo(Tipo::selo, "Olho de boi");
  b.quantidade = 4294967295u;
  return {a, b};
}

// Uses the formatted writer, so the texts under test span several lines.
std::string escrever(const std::vector<Item>& itens) {
  std::string s;
  auto e = json::Escritor::formatado(s);
  item::itens_para_json(itens, e);
  return s;
}

// Reads a whole text in the file form. When it reads, the pieces must survive a round trip;
// when it fails, the failure must say where.
void ler_e_conferir(const std::string& texto) {
  // Any text is accepted. A success must still round-trip, and a failure must carry a position.
  json::Leitor l(texto);
  auto r = item::itens_de_json(l);
  if (r) {
    // fim fails when anything follows the array, and that failure must also report a line.
    if (auto fim = l.fim(); !fim) {
      EXPECT_GE(fim.error().linha, 1u);
      return;
    }
    // Writing the pieces back and reading them again must give the same items.
    const std::string outra_vez = escrever(*r);
    json::Leitor de_novo(outra_vez);
    auto r2 = item::itens_de_json(de_novo);
    ASSERT_TRUE(r2) << outra_vez;
    EXPECT_EQ(*r2, *r);
  } else {
    EXPECT_GE(r.error().linha, 1u);
    EXPECT_GE(r.error().coluna, 1u);
    EXPECT_FALSE(r.error().mensagem.empty());
  }
  // The same text through the command form, when nlohmann can parse it.
  const auto dom = nlohmann::json::parse(texto, nullptr, false);
  if (!dom.is_discarded() && dom.is_array())
    for (const auto& v : dom) (void)item::item_de_valor_json(v);
}

// Every strict prefix of a valid file, from the empty text up to one byte short, must fail. The
// full text must still read.
TEST(ItemFuzz, EveryTruncationFails) {
  const std::string texto = escrever(amostra());
  for (std::size_t n = 0; n < texto.size(); ++n) {
    json::Leitor l(std::string_view(texto).substr(0, n));
    auto r = item::itens_de_json(l);
    ASSERT_FALSE(r) << "a truncation to " << n << " bytes read";
    EXPECT_GE(r.error().linha, 1u);
  }
  json::Leitor l(texto);
  EXPECT_TRUE(item::itens_de_json(l));
}

TEST(ItemFuzz, MutatedTextsOnlyFail) {
  const std::string original = escrever(amostra());
  // A fixed seed makes every run mutate the same way.
  std::mt19937 aleatorio(20240229);
  const std::string especiais = "{}[]\",:\\0123456789-+.eEtrufalsn \n\x80\xc3\xff";
  for (int i = 0; i < 20000; ++i) {
    std::string texto = original;
    // Each text gets 1 to 4 edits. An edit replaces a byte, inserts a byte, or erases 1 to 8
    // bytes.
    const int mudancas = 1 + static_cast<int>(aleatorio() % 4);
    for (int m = 0; m < mudancas && !texto.empty(); ++m) {
      const std::size_t onde = aleatorio() % texto.size();
      // Half of the bytes come from JSON punctuation, literals and UTF-8 lead bytes. The other
      // half can be any byte value.
      const char c = (aleatorio() % 2) ? especiais[aleatorio() % especiais.size()]
                                       : static_cast<char>(aleatorio() % 256);
      switch (aleatorio() % 3) {
        case 0:
          texto[onde] = c;
          break;
        case 1:
          texto.insert(texto.begin() + static_cast<std::ptrdiff_t>(onde), c);
          break;
        default:
          texto.erase(onde, 1 + aleatorio() % 8);
          break;
      }
    }
    ler_e_conferir(texto);
    // Stops at the first fatal failure instead of repeating it over 20000 texts.
    if (HasFatalFailure()) return;
  }
}

// Nesting 100000 levels deep, at the top level and inside item fields, must end in an error rather
// than a crash.
TEST(ItemFuzz, DeepNestingGivesAnError) {
  const std::string fundo(100000, '[');
  const std::string objetos = [] {
    std::string s;
    for (int i = 0; i < 100000; ++i) s += "{\"a\":";
    return s;
  }();
  const std::string base = R"([{"id":"a","tipo":"moeda","titulo":"t",)";
  for (const std::string& texto : {
           fundo,
           objetos,
           base + R"("extra":)" + fundo,
           base + R"("extra":)" + objetos,
           base + R"("tipo":)" + fundo,
           base + R"("fotos":)" + fundo,
           base + R"("compra":)" + fundo,
           base + R"("extra":)" + fundo + std::string(100000, ']') + "}]",
       }) {
    ler_e_conferir(texto);
  }
}

// Even rounds use any byte, and odd rounds use only JSON-looking characters, in texts 1 to 64
// bytes long.
TEST(ItemFuzz, RandomBytesOnlyFail) {
  std::mt19937 aleatorio(7);
  const std::string alfabeto = "{}[]\",: \n0123456789-.eEtrufalsn\\u";
  for (int i = 0; i < 5000; ++i) {
    std::string texto(1 + aleatorio() % 64, ' ');
    for (auto& c : texto)
      c = (i % 2) ? alfabeto[aleatorio() % alfabeto.size()] : static_cast<char>(aleatorio() % 256);
    ler_e_conferir(texto);
  }
}

}  // namespace
