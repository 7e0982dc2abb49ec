/*
 * Covers the settings module: where the settings folder comes from in the environment, how the
 * settings text is written and read back strictly, when the remembered collection is reported, and
 * the suggested folder for a new collection. `teste::Ambiente` sets or clears variables for one
 * scope, and `PerfilTemporario` gives a throwaway home and app.json.
 */
#include "app/configuracao.hpp"

#include <gtest/gtest.h>

#include "apoio.hpp"
#include "colecao/idioma.hpp"

namespace {

namespace fs = std::filesystem;
using teste::Ambiente;

TEST(Configuracao, SettingsFolderFromTheEnvironment) {
  struct Caso {
    std::optional<std::string> appdata, xdg, home;
    fs::path esperado;
  };
  // APPDATA wins when set, even when empty, which yields a relative path; then XDG_CONFIG_HOME;
  // then HOME/.config; otherwise the current folder.
  const Caso casos[] = {
      {"/r/Roaming", "/x", "/h", "/r/Roaming/Tamberly/Orbisle"},
      {"", "/x", "/h", "Tamberly/Orbisle"},
      {std::nullopt, "/x", "/h", "/x/Tamberly/Orbisle"},
      {std::nullopt, std::nullopt, "/home/usuario", "/home/usuario/.config/Tamberly/Orbisle"},
      {std::nullopt, std::nullopt, std::nullopt, "./Tamberly/Orbisle"},
  };
  for (const auto& c : casos) {
    Ambiente a;
    a.definir("APPDATA", c.appdata);
    a.definir("XDG_CONFIG_HOME", c.xdg);
    a.definir("HOME", c.home);
    EXPECT_EQ(app::pasta_de_configuracao(), c.esperado);
  }
}

TEST(Configuracao, SettingsText) {
  const std::string texto = app::config_para_json({"D:\\Moedas"});
  EXPECT_EQ(texto, R"({"ultima":"D:\\Moedas"})");
  // Worked count: the backslash is written as two characters, so {"ultima":"D:\\Moedas"} is 23
  // bytes.
  EXPECT_EQ(texto.size(), 23u);
  // Quotes and the newline are escaped, while non-ASCII text is written as raw UTF-8.
  EXPECT_EQ(app::config_para_json({"/a \"b\"\n/Coleção"}), R"({"ultima":"/a \"b\"\n/Coleção"})");

  struct Caso {
    std::string texto;
    std::optional<std::string> ultima;
  };
  // Reading is strict: only one object, only a string "ultima", no trailing text, no byte-order
  // mark, and valid UTF-8 throughout; other keys are skipped at any depth, and only a repeated
  // "ultima" is refused.
  const Caso casos[] = {
      {R"({"ultima":"D:\\Moedas"})", "D:\\Moedas"},
      {" \n{\"ultima\" : \"/a\"}\t\n", "/a"},
      {R"({"ultima":"/a","x":1})", "/a"},
      {R"({"x":{"ultima":5,"y":[1,{"z":null}]},"ultima":"/a"})", "/a"},
      {R"({})", std::nullopt},
      {R"({"ultima":5})", std::nullopt},
      {R"({"ultima":null})", std::nullopt},
      {R"({"ultima":["/a"]})", std::nullopt},
      {R"({"ultima":{"a":"/a"}})", std::nullopt},
      {R"({"ultima":"/a","ultima":"/a"})", std::nullopt},
      {R"({"ultima":"/a"} x)", std::nullopt},
      {R"({"ultima":"/a"}{})", std::nullopt},
      {R"(["/a"])", std::nullopt},
      {R"("/a")", std::nullopt},
      {"", std::nullopt},
      {"{\"ultima\":\"\xff\"}", std::nullopt},
      {"{\"ultima\":\"/a\",\"x\":\"\xff\"}", std::nullopt},  // not UTF-8, even where skipped
      {"\xef\xbb\xbf{\"ultima\":\"/a\"}", std::nullopt},     // a byte-order mark is no white space
      {R"({"x":1,"x":2,"ultima":"/a"})", "/a"},
  };
  for (const auto& c : casos) {
    auto config = app::config_de_json(c.texto);
    EXPECT_EQ(config ? std::optional(config->ultima) : std::nullopt, c.ultima) << c.texto;
  }
}

TEST(Configuracao, RemembersOnlyAFolderThatStillHoldsACollection) {
  teste::PerfilTemporario perfil;
  EXPECT_EQ(app::ultima_colecao(), std::nullopt);  // first run: no app.json

  const fs::path pasta = perfil.casa() / "Moedas";
  // The path is stored even though no collection exists there yet; `ultima_colecao` checks
  // afterwards.
  app::lembrar_colecao(pasta.string());
  EXPECT_EQ(teste::ler(perfil.app_json()), app::config_para_json({pasta.string()}));
  EXPECT_EQ(app::ultima_colecao(), std::nullopt);  // no collection file there

  fs::create_directories(pasta / "colecao.json");  // a folder of that name does not count
  EXPECT_EQ(app::ultima_colecao(), std::nullopt);
  fs::remove(pasta / "colecao.json");
  // A regular file is required; even one holding just {} counts.
  teste::escrever(pasta / "colecao.json", "{}");
  EXPECT_EQ(app::ultima_colecao(), pasta.string());

  const std::string antes = teste::ler(perfil.app_json());
  fs::remove_all(pasta);
  EXPECT_EQ(app::ultima_colecao(), std::nullopt);
  EXPECT_EQ(teste::ler(perfil.app_json()), antes);  // reading never changes the file
}

TEST(Configuracao, UnwritableSettingsAreIgnored) {
  teste::PerfilTemporario perfil;
  // A file where the settings folder must be.
  teste::escrever(perfil.casa() / ".config" / "Tamberly", "not a folder");
  app::lembrar_colecao("/somewhere");
  EXPECT_EQ(app::ultima_colecao(), std::nullopt);
}

TEST(Configuracao, SuggestedFolder) {
  Ambiente a;
  // USERPROFILE is preferred over HOME, and the last folder name follows the current language;
  // with neither variable the path is relative.
  a.definir("USERPROFILE", "/perfil/usuario");
  a.definir("HOME", "/home/outro");
  idioma::IDIOMA_ATUAL.definir("pt-BR");
  EXPECT_EQ(app::pasta_sugerida(), "/perfil/usuario/Documents/Minha coleção");
  idioma::IDIOMA_ATUAL.definir("en");
  EXPECT_EQ(app::pasta_sugerida(), "/perfil/usuario/Documents/My collection");
  idioma::IDIOMA_ATUAL.definir("pt-BR");
  a.definir("USERPROFILE", std::nullopt);
  EXPECT_EQ(app::pasta_sugerida(), "/home/outro/Documents/Minha coleção");
  a.definir("HOME", std::nullopt);
  EXPECT_EQ(app::pasta_sugerida(), "Documents/Minha coleção");
}

}  // namespace
