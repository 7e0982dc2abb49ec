#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/contexto.hpp"

namespace {

using Variaveis = std::map<std::string, std::string>;

app::Ambiente ambiente(const Variaveis& v) {
  return [&v](const char* nome) -> const char* {
    auto i = v.find(nome);
    return i == v.end() ? nullptr : i->second.c_str();
  };
}

TEST(IdiomaDePartida, Matriz) {
  struct Caso {
    Variaveis variaveis;
    const char* esperado;
  };
  const Caso casos[] = {
      // ORBISLE_IDIOMA decides when it is set and not blank.
      {{{"ORBISLE_IDIOMA", " fr "}}, "fr"},
      {{{"ORBISLE_IDIOMA", "pt_br"}}, "pt-BR"},
      {{{"ORBISLE_IDIOMA", "pt-AO"}}, "pt-PT"},
      {{{"ORBISLE_IDIOMA", "xx"}}, "en"},
      {{{"ORBISLE_IDIOMA", "ja"}, {"LANGUAGE", "de"}, {"LC_ALL", "es_ES.UTF-8"}}, "ja"},
      // Blank or not UTF-8: the system's languages decide.
      {{{"ORBISLE_IDIOMA", "   "}, {"LANG", "de_CH.UTF-8"}}, "de"},
      {{{"ORBISLE_IDIOMA", ""}, {"LANG", "it_IT.UTF-8"}}, "it"},
      {{{"ORBISLE_IDIOMA", "\xC2\xA0\t"}, {"LANG", "es_MX.UTF-8"}}, "es"},
      {{{"ORBISLE_IDIOMA", "fr\xFF"}, {"LANG", "ar_EG.UTF-8"}}, "ar"},
      // The first preferred language, in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
      {{{"LANGUAGE", "pt_PT:en"}, {"LANG", "de_DE.UTF-8"}}, "pt-PT"},
      {{{"LANGUAGE", ":fr_FR:en"}}, "fr"},
      {{{"LANGUAGE", ""}, {"LC_ALL", "it_IT@euro"}}, "it"},
      {{{"LC_ALL", "pt_PT.UTF-8"}, {"LC_MESSAGES", "en_US"}, {"LANG", "de_DE"}}, "pt-PT"},
      {{{"LC_MESSAGES", "ar_EG.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ar"},
      {{{"LANG", "ja_JP.eucJP"}}, "ja"},
      {{{"LANG", "sr_RS@latin"}}, "en"},
      {{{"LANG", "pt_BR"}}, "pt-BR"},
      // "C" and "POSIX" name no language; with none at all the default is pt-BR.
      {{{"LC_ALL", "C.UTF-8"}, {"LANG", "es_ES.UTF-8"}}, "es"},
      {{{"LANG", "C.UTF-8"}}, "pt-BR"},
      {{{"LANGUAGE", "POSIX"}, {"LANG", "C"}}, "pt-BR"},
      {{}, "pt-BR"},
  };
  for (const auto& c : casos) {
    std::string rotulo;
    for (const auto& [k, v] : c.variaveis) rotulo += k + "=" + v + " ";
    EXPECT_EQ(app::idioma_de_partida(ambiente(c.variaveis)), c.esperado) << rotulo;
  }
}

TEST(IdiomaDePartida, EtiquetaDoAmbienteVaiSemAparar) {
  const Variaveis v = {{"ORBISLE_IDIOMA", " fr "}, {"LANG", "de_DE"}};
  EXPECT_EQ(app::etiqueta_de_partida(ambiente(v)), " fr ");
  const Variaveis sistema = {{"LANG", "de_CH.UTF-8@euro"}};
  EXPECT_EQ(app::etiqueta_de_partida(ambiente(sistema)), "de_CH");
  EXPECT_EQ(app::etiqueta_de_partida(ambiente({})), "");
}

// The web view's language follows the system, not ORBISLE_IDIOMA.
TEST(IdiomaDePartida, IdiomaDoSistemaIgnoraAVariavelDoPrograma) {
  const Variaveis v = {{"ORBISLE_IDIOMA", "fr"}, {"LANGUAGE", "C:pt_PT:en"}, {"LANG", "de_DE"}};
  EXPECT_EQ(app::idioma_do_sistema(ambiente(v)), "pt_PT");
  EXPECT_EQ(app::idioma_do_sistema(ambiente({{"ORBISLE_IDIOMA", "fr"}})), "");
}

}  // namespace
