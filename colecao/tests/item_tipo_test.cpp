// The piece type named by free text, and the folding it compares with.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "colecao/idioma.hpp"
#include "colecao/item.hpp"

namespace {

// Runs with a current language and puts pt-BR back.
struct ComIdioma {
  // Sets the global IDIOMA_ATUAL. The destructor always resets it to pt-BR, not to whatever was
  // set before.
  explicit ComIdioma(std::string_view codigo) { idioma::IDIOMA_ATUAL.definir(codigo); }
  ~ComIdioma() { idioma::IDIOMA_ATUAL.definir("pt-BR"); }
};

TEST(ItemTipo, FromFreeTextInEachLanguage) {
  struct Caso {
    std::string idioma;
    std::string texto;
    std::optional<Tipo> esperado;
  };
  // Matching folds case, accents and surrounding blanks, including no-break and em spaces.
  // Portuguese names match in every language, while English and German names match only in their
  // own. Plurals and inner spacing do not match.
  const Caso casos[] = {
      {"pt-BR", "Cédula", Tipo::cedula},
      {"pt-BR", "CÉDULA", Tipo::cedula},
      {"pt-BR", "CEDULA", Tipo::cedula},
      {"pt-BR", "  cédula\t", Tipo::cedula},
      {"pt-BR", "\u00a0cedula\u2003", Tipo::cedula},
      {"pt-BR", "cedula", Tipo::cedula},
      {"pt-BR", "Carta ou figurinha", Tipo::carta},
      {"en", "Carta ou figurinha", Tipo::carta},
      {"ja", "carta ou figurinha", Tipo::carta},
      {"pt-BR", "Card or sticker", std::nullopt},
      {"en", "Card or sticker", Tipo::carta},
      {"en", "Banknote", Tipo::cedula},
      {"de", "Banknote", Tipo::cedula},
      {"pt-BR", "Banknote", std::nullopt},
      {"de", "MÜNZE", Tipo::moeda},
      {"de", "Munze", Tipo::moeda},
      {"de", "münze", Tipo::moeda},
      {"pt-BR", "Münze", std::nullopt},
      {"pt-BR", "moedas", std::nullopt},
      {"pt-BR", "", std::nullopt},
      {"pt-BR", "   ", std::nullopt},
      {"pt-BR", "MEDALHA OU FICHA", Tipo::medalha},
      {"pt-BR", "outro", Tipo::outro},
      {"pt-BR", "m o e d a", std::nullopt},
  };
  for (const auto& c : casos) {
    // Recreated each iteration, so each case runs in its own language, and pt-BR is restored at
    // the end of every iteration.
    ComIdioma em(c.idioma);
    EXPECT_EQ(item::tipo_do_texto(c.texto), c.esperado) << c.idioma << ": " << c.texto;
  }
}

TEST(ItemTipo, FoldingKeepsWhatItDoesNotName) {
  struct Caso {
    std::string texto, esperado;
  };
  // Only the listed Latin letters lose their accents. Letters like Æ, Ø, Ð and ß are kept, only
  // lower-cased.
  const Caso casos[] = {
      {"ÀÁÂÃÄÅ Ç ÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÚÛÜ", "aaaaaa c eeee iiii n ooooo uuuu"},
      {"Æ æ Ø ø Ð ð ÷ ý þ ÿ", "æ æ ø ø ð ð ÷ ý þ ÿ"},
      {"Straße 12, N.º", "straße 12, n.º"},
      {"ΟΔΟΣ", "οδοσ"},  // no final-sigma rule: each character alone
      {"İ", "i\u0307"},  // one character may lower-case to two
      {" Mixed\tCase ", " mixed\tcase "},
  };
  for (const auto& c : casos) EXPECT_EQ(item::normalizar_texto(c.texto), c.esperado) << c.texto;
  // Æ is not expanded to "ae", so these two stay distinct.
  EXPECT_NE(item::normalizar_texto("Ærø"), item::normalizar_texto("Aero"));
}

TEST(ItemTipo, NamesAndLabels) {
  EXPECT_EQ(item::nome_do_tipo(Tipo::carta, "pt-BR"), "Carta ou figurinha");
  EXPECT_EQ(item::nome_do_tipo(Tipo::cedula, "en"), "Banknote");
  // Every code in TIPOS round-trips. This lookup is exact, so the capitalised "Moeda" fails with
  // the reader's unknown-variant message.
  for (Tipo t : item::TIPOS) EXPECT_EQ(*item::identificar_tipo_texto(item::codigo_do_tipo(t)), t);
  EXPECT_EQ(item::identificar_tipo_texto("Moeda").error(),
            "unknown variant `Moeda`, expected one of `moeda`, `cedula`, `selo`, `carta`, "
            "`medalha`, `outro`");
}

}  // namespace
