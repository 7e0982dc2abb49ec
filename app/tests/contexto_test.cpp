/*
 * Checks the fixed values of the application context: semantic-version parsing, the name and
 * version, pointers to the shared tables, the content policy and the main window's geometry. It
 * also checks the web view's data and cache folders taken from the environment. contexto is built
 * from app::ativos() and returns either the context or an error text.
 */
#include "app/contexto.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

TEST(Versao, LeituraSemantica) {
  EXPECT_EQ(app::ler_versao("0.1.2"), (app::Versao{0, 1, 2, "", ""}));
  EXPECT_EQ(app::ler_versao("10.20.30-rc.1+build-5"), (app::Versao{10, 20, 30, "rc.1", "build-5"}));
  // Rejected inputs: too few or too many parts, a leading zero, non-digits, an empty part, an
  // empty pre-release or build, a sign, a trailing space, and a number too large to hold.
  for (const char* ruim : {"", "1", "1.2", "1.2.3.4", "01.2.3", "1.2.x", "1..3", "1.2.3-", "1.2.3+",
                           "1.2.3-a..b", "-1.2.3", "1.2.3 ", "99999999999999999999.0.0"}) {
    EXPECT_FALSE(app::ler_versao(ruim)) << ruim;
  }
  // The error text is the input after "invalid version: ".
  EXPECT_EQ(app::ler_versao("1.2").error(), "invalid version: 1.2");
}

TEST(Contexto, ValoresFixos) {
  auto c = app::contexto(app::ativos());
  ASSERT_TRUE(c) << c.error();
  EXPECT_EQ(c->nome, "Orbisle");
  EXPECT_EQ(c->versao, (app::Versao{0, 1, 2, "", ""}));
  // Addresses are compared, so the context must point at the same shared objects these functions
  // return.
  EXPECT_EQ(c->ativos, &app::ativos());
  EXPECT_EQ(c->icones, &app::icones());
  EXPECT_EQ(c->permissoes, &app::permissoes());
  EXPECT_EQ(c->politica,
            "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; "
            "font-src 'self' data:");
  // 97 is the length of the policy string above, pinned so any edit to it is noticed.
  EXPECT_EQ(c->politica.size(), 97u);

  // The identifier names the web view's data folder: reverse domain, letters and dots only.
  EXPECT_EQ(c->identificador.size(), 27u);
  EXPECT_TRUE(std::ranges::all_of(c->identificador, [](char ch) {
    return ch == '.' || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
  }));

  const auto& j = c->janela;
  EXPECT_EQ(j.rotulo, "main");
  EXPECT_EQ(j.titulo, "Orbisle");
  EXPECT_EQ(std::pair(j.largura, j.altura), std::pair(1280, 800));
  EXPECT_EQ(std::pair(j.largura_minima, j.altura_minima), std::pair(1024, 560));
  EXPECT_TRUE(j.centralizada && j.sombra && j.redimensionavel);
  EXPECT_FALSE(j.decoracoes);
}

// Each folder is the absolute XDG variable, else HOME plus .local/share or .cache, else "."; the
// identifier is then appended in every case.
TEST(Contexto, PastasDaWebview) {
  using V = std::map<std::string, std::string>;
  struct Caso {
    V variaveis;
    const char* dados;
    const char* cache;
  };
  const Caso casos[] = {
      {{{"XDG_DATA_HOME", "/x/dados"}, {"XDG_CACHE_HOME", "/x/cache"}, {"HOME", "/h"}},
       "/x/dados/br.com.tamberly.orbisle.app",
       "/x/cache/br.com.tamberly.orbisle.app"},
      // A relative XDG folder is invalid and ignored.
      {{{"XDG_DATA_HOME", "rel"}, {"XDG_CACHE_HOME", ""}, {"HOME", "/h"}},
       "/h/.local/share/br.com.tamberly.orbisle.app",
       "/h/.cache/br.com.tamberly.orbisle.app"},
      {{}, "./br.com.tamberly.orbisle.app", "./br.com.tamberly.orbisle.app"},
  };
  for (const auto& c : casos) {
    const auto amb = [&](const char* nome) -> const char* {
      auto i = c.variaveis.find(nome);
      return i == c.variaveis.end() ? nullptr : i->second.c_str();
    };
    EXPECT_EQ(app::pasta_de_dados(amb), c.dados);
    EXPECT_EQ(app::pasta_de_cache(amb), c.cache);
  }
}

}  // namespace
