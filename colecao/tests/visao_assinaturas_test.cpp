/*
 * Tests reading, writing and key-making for a collection folder's assinaturas.json, through
 * visao::carregar_assinaturas, assinaturas_para_json, gravar_assinaturas, chave_da_foto and
 * semelhanca. The fixture Assinaturas_ owns a temporary folder and replaces assinaturas.json with
 * the given text before each read, so every read sees only that text. On reading, one malformed
 * entry drops only itself, while any other malformed shape empties the whole map. On writing, the
 * text is compact and key-sorted and reads back bit for bit, and a failed write leaves the old
 * file as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "colecao/tests/teste.hpp"
#include "colecao/visao.hpp"

namespace {

namespace fs = std::filesystem;

class Assinaturas_ : public ::testing::Test {
 protected:
  // Overwrites the file on each call, so the cases in one test do not see each other's text.
  Assinaturas carregar(const std::string& texto) {
    teste::escrever(pasta / "assinaturas.json", texto);
    return visao::carregar_assinaturas(pasta);
  }
  teste::PastaTemporaria temporaria;
  // Members initialise in declaration order, so `temporaria` must stay above this reference to its
  // path.
  const fs::path& pasta = temporaria();
};

TEST_F(Assinaturas_, ReadsCanonicalBase64OfLittleEndianFloats) {
  EXPECT_TRUE(visao::carregar_assinaturas(pasta).empty());  // no file

  // 1.0f and -2.5f: 00 00 80 3F, 00 00 20 C0.
  const Assinaturas duas{{"0123456789abcdef", {1.0f, -2.5f}}, {"x", {1.0f}}};
  EXPECT_EQ(carregar(R"({"0123456789abcdef":"AACAPwAAIMA=","x":"AACAPw=="})"), duas);
  // Whitespace between tokens is accepted, as in JSON.
  EXPECT_EQ(carregar(" \n{ \"x\" : \"AACAPw==\" }\n"), (Assinaturas{{"x", {1.0f}}}));

  struct Caso {
    std::string valor;
    bool fica;
  };
  // Each value is placed next to a good entry "ok"; `fica` says whether "k" survives. In this
  // table only full four-character groups with exact padding, or the empty text, are kept.
  const Caso casos[] = {
      {"AACAPw==", true},   {"", true},            // empty: an empty signature
      {"AACA", false},                             // three bytes
      {"AACAPw", false},                           // padding missing
      {"AACAPw=", false},   {"AACAPw===", false},  // padding wrong
      {"AACAPx==", false},                         // stray bits before the padding
      {"AACA Pw==", false}, {"AACAP\\nw==", false},
      {"AAC-Pw==", false},  {"AACAPwAAIMAB", false},  // nine bytes
  };
  for (const auto& c : casos) {
    auto mapa = carregar("{\"k\":\"" + c.valor + "\",\"ok\":\"AACAPw==\"}");
    EXPECT_EQ(mapa.contains("k"), c.fica) << c.valor;
    EXPECT_TRUE(mapa.contains("ok")) << c.valor;  // one bad entry leaves the others
  }
  // An empty text decodes to zero floats: the key is present with an empty vector, not missing.
  EXPECT_EQ(carregar(R"({"k":""})").at("k"), std::vector<float>{});
  // A repeated key: the later value counts.
  EXPECT_EQ(carregar(R"({"k":"AACAPw==","k":"AAAgwA=="})").at("k"), std::vector<float>{-2.5f});
}

TEST_F(Assinaturas_, AnythingButAnObjectOfTextsIsIgnoredWhole) {
  // Each whole text gives an empty map: a non-object, a non-text value, trailing or missing text,
  // a key with a raw 0xFF byte, a leading byte-order mark, and a repeated key whose first value is
  // not a text.
  for (std::string texto : {"[]", R"({"a":"AACAPw==","b":1})", R"({"a":null})", R"({"a":["x"]})",
                            R"({"a":"AACAPw=="} x)", R"({"a":"AACAPw==")", "", "\"AACAPw==\"",
                            "{\"a\":\"AACAPw==\",\"\xff\":\"\"}",
                            "\xef\xbb\xbf{\"a\":\"AACAPw==\"}",  // a byte-order mark
                            R"({"a":1,"a":"AACAPw=="})"}) {      // replaced, still not a text
    EXPECT_TRUE(carregar(texto).empty()) << texto;
  }
  fs::remove(pasta / "assinaturas.json");
  // A folder with the file's name must not make the read fail; it yields an empty map.
  fs::create_directories(pasta / "assinaturas.json");  // a folder where the file should be
  EXPECT_TRUE(visao::carregar_assinaturas(pasta).empty());
}

// Both '/' and '\\' separate; trailing separators and "." components are skipped, ".." gives an
// empty key, and only the last dot starts the extension, so "..." keeps "..".
TEST(ChaveDaFoto, IsTheStemOfTheLastNamedComponent) {
  const std::pair<std::string, std::string> casos[] = {
      {"fotos/0123456789abcdef.jpg", "0123456789abcdef"},
      {"x/.hidden", ".hidden"},
      {"x/a.b.jpg", "a.b"},
      {"sub\\Peca", "Peca"},
      {"fotos\\0123456789abcdef.jpg", "0123456789abcdef"},
      {"", ""},
      {"a/..", ""},
      {".", ""},
      {"/", ""},
      {"a/b/", "b"},
      {"x/./", "x"},
      {"...", ".."},
      {"a.", "a"},
      {".a.b", ".a"},
  };
  for (const auto& [arquivo, chave] : casos)
    EXPECT_EQ(visao::chave_da_foto(arquivo), chave) << arquivo;
}

TEST(Semelhanca, AddsInIndexOrderOverTheShorterLength) {
  // In index order 1e8 + 1 - 1e8 is 0 in 32-bit arithmetic; any other order gives 1.
  EXPECT_EQ(visao::semelhanca(std::vector<float>{1e8f, 1, -1e8f}, std::vector<float>{1, 1, 1}), 0);
  // Only the shorter length is paired: 2 × 5 = 10, and the 3 is ignored.
  EXPECT_EQ(visao::semelhanca(std::vector<float>{2, 3}, std::vector<float>{5}), 10);
  const float vazio = visao::semelhanca({}, std::vector<float>{1});
  EXPECT_TRUE(vazio == 0 && std::signbit(vazio));  // nothing added to -0
}

TEST_F(Assinaturas_, WritesCompactSortedBase64ThatReadsBackByteForByte) {
  EXPECT_EQ(visao::assinaturas_para_json({}), "{}");
  // Byte order: uppercase "B" sorts before lowercase, and "a" before "a0" as its prefix.
  const Assinaturas ordem{{"b", {}}, {"B", {}}, {"a0", {}}, {"a", {}}};
  EXPECT_EQ(visao::assinaturas_para_json(ordem), R"({"B":"","a":"","a0":"","b":""})");
  // A quote and a backslash inside a key are escaped in the written JSON.
  EXPECT_EQ(visao::assinaturas_para_json({{"x\"\\", {1.0f, -2.5f}}}),
            R"({"x\"\\":"AACAPwAAIMA="})");

  // A model's 768 values: 3,072 bytes, 4,096 characters; every bit pattern survives.
  std::vector<float> longa(768);
  // Sine values give many distinct bit patterns; -0.0f and the smallest subnormal then check that
  // bits are kept, not rounded through decimal.
  for (std::size_t i = 0; i < longa.size(); ++i) longa[i] = std::sin(static_cast<float>(i)) / 27.7f;
  longa[1] = -0.0f;
  longa[2] = std::numeric_limits<float>::denorm_min();
  Colecao colecao{pasta, "C", "BRL", 1, {}, {{"0123456789abcdef", longa}, {"k", {1.0f}}}};
  ASSERT_TRUE(visao::gravar_assinaturas(colecao));
  const std::string texto = teste::ler(pasta / "assinaturas.json");
  EXPECT_EQ(texto, visao::assinaturas_para_json(colecao.assinaturas));
  // "0" sorts before "k", so the long key comes right after the opening brace, at index 1.
  EXPECT_EQ(texto.find("\"0123456789abcdef\":\""), 1u);
  // 21 = 1 for "{" + 18 for the quoted key + 1 for ":" + 1 for the opening quote; 3,072 bytes are
  // 1,024 groups of three bytes, so 4,096 characters with no padding.
  EXPECT_EQ(texto.find('"', 21) - 21, 4096u);  // after {"0123456789abcdef":"
  const auto lidas = visao::carregar_assinaturas(pasta);
  ASSERT_EQ(lidas.size(), 2u);
  ASSERT_EQ(lidas.at("0123456789abcdef").size(), 768u);
  // memcmp compares raw bits, so the -0.0f and the subnormal must come back exactly.
  EXPECT_EQ(std::memcmp(lidas.at("0123456789abcdef").data(), longa.data(), 768 * sizeof(float)), 0);
  EXPECT_EQ(visao::assinaturas_para_json(lidas), texto);

  // A value that is not a number is kept as its bits, not as null.
  colecao.assinaturas = {{"n", {std::numeric_limits<float>::quiet_NaN()}}};
  ASSERT_TRUE(visao::gravar_assinaturas(colecao));
  EXPECT_TRUE(std::isnan(visao::carregar_assinaturas(pasta).at("n").at(0)));
}

// A non-empty folder under the writer's temporary name blocks the write; the result is an error of
// type gravacao, and the earlier "{}" stays in place.
TEST_F(Assinaturas_, AFailedWriteIsAnErrorAndLeavesTheFileAsItWas) {
  teste::escrever(pasta / "assinaturas.json", "{}");
  fs::create_directories(pasta / ".assinaturas.json.gravando" / "x");  // a folder in the way
  Colecao colecao{pasta, "C", "BRL", 1, {}, {{"k", {1.0f}}}};
  const auto r = visao::gravar_assinaturas(colecao);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().tipo, Erro::Tipo::gravacao);
  EXPECT_EQ(teste::ler(pasta / "assinaturas.json"), "{}");
}

}  // namespace
