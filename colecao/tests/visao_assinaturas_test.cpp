#include <gtest/gtest.h>

#include "colecao/tests/teste.hpp"
#include "colecao/visao.hpp"

namespace {

namespace fs = std::filesystem;

class Assinaturas_ : public ::testing::Test {
 protected:
  Assinaturas carregar(const std::string& texto) {
    teste::escrever(pasta / "assinaturas.json", texto);
    return visao::carregar_assinaturas(pasta);
  }
  teste::PastaTemporaria temporaria;
  const fs::path& pasta = temporaria();
};

TEST_F(Assinaturas_, ReadsCanonicalBase64OfLittleEndianFloats) {
  EXPECT_TRUE(visao::carregar_assinaturas(pasta).empty());  // no file

  // 1.0f and -2.5f: 00 00 80 3F, 00 00 20 C0.
  const Assinaturas duas{{"0123456789abcdef", {1.0f, -2.5f}}, {"x", {1.0f}}};
  EXPECT_EQ(carregar(R"({"0123456789abcdef":"AACAPwAAIMA=","x":"AACAPw=="})"), duas);
  EXPECT_EQ(carregar(" \n{ \"x\" : \"AACAPw==\" }\n"), (Assinaturas{{"x", {1.0f}}}));

  struct Caso {
    std::string valor;
    bool fica;
  };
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
  EXPECT_EQ(carregar(R"({"k":""})").at("k"), std::vector<float>{});
  // A repeated key: the later value counts.
  EXPECT_EQ(carregar(R"({"k":"AACAPw==","k":"AAAgwA=="})").at("k"), std::vector<float>{-2.5f});
}

TEST_F(Assinaturas_, AnythingButAnObjectOfTextsIsIgnoredWhole) {
  for (std::string texto : {"[]", R"({"a":"AACAPw==","b":1})", R"({"a":null})", R"({"a":["x"]})",
                            R"({"a":"AACAPw=="} x)", R"({"a":"AACAPw==")", "", "\"AACAPw==\"",
                            "{\"a\":\"AACAPw==\",\"\xff\":\"\"}",
                            "\xef\xbb\xbf{\"a\":\"AACAPw==\"}",  // a byte-order mark
                            R"({"a":1,"a":"AACAPw=="})"}) {      // replaced, still not a text
    EXPECT_TRUE(carregar(texto).empty()) << texto;
  }
  fs::remove(pasta / "assinaturas.json");
  fs::create_directories(pasta / "assinaturas.json");  // a folder where the file should be
  EXPECT_TRUE(visao::carregar_assinaturas(pasta).empty());
}

}  // namespace
