// Condition scales: fixed codes and international labels per type, texts per language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colecao/idioma.hpp"
#include "colecao/item.hpp"

namespace {

// One scale step as shown in pt-BR: fixed code, international label, abbreviation and name.
struct Linha {
  std::string codigo, internacional, sigla, nome;
};

// Every scale as the collector sees it in pt-BR and in English.
struct Caso {
  // The item type whose scale is checked.
  Tipo tipo;
  // The expected pt-BR steps, in scale order.
  std::vector<Linha> pt_br;
  // The English abbreviation and name of each step, in the same order as pt_br.
  std::vector<std::pair<std::string, std::string>> en;  // sigla, nome
};

// Built once on first call and returned by reference, so every test shares one table.
const std::vector<Caso>& casos() {
  static const std::vector<Caso> todos = {
      {Tipo::moeda,
       {{"ut", "AG/G (3–6)", "UTG", "Um tanto gasta"},
        {"r", "VG (8–10)", "R", "Regular"},
        {"bc", "F (12–15)", "BC", "Bem conservada"},
        {"mbc", "VF (20–35)", "MBC", "Muito bem conservada"},
        {"sob", "XF/AU (40–58)", "SOB", "Soberba"},
        {"fc", "UNC/MS (60–70)", "FC", "Flor de cunho"}},
       {{"G", "Good"},
        {"VG", "Very Good"},
        {"F", "Fine"},
        {"VF", "Very Fine"},
        {"XF", "Extremely Fine"},
        {"UNC", "Uncirculated"}}},
      {Tipo::cedula,
       {{"ut", "G/VG (4–10)", "UTG", "Um tanto gasta"},
        {"bc", "F (12–15)", "BC", "Bem conservada"},
        {"mbc", "VF (20–35)", "MBC", "Muito bem conservada"},
        {"sob", "XF (40–45)", "SOB", "Soberba"},
        {"fe", "UNC (60–70)", "FE", "Flor de estampa"}},
       {{"G", "Good"},
        {"F", "Fine"},
        {"VF", "Very Fine"},
        {"XF", "Extremely Fine"},
        {"UNC", "Uncirculated"}}},
      {Tipo::selo,
       {{"danificado", "Damaged / faulty", "D", "Danificado"},
        {"usado", "Used", "U", "Usado (carimbado)"},
        {"sem_goma", "MNG / No gum", "(*)", "Novo sem goma"},
        {"com_charneira", "MH / Mint hinged", "*", "Novo com charneira"},
        {"perfeito", "MNH / Mint never hinged", "**", "Novo perfeito"}},
       {{"DMG", "Damaged"},
        {"U", "Used (canceled)"},
        {"(*)", "Unused, no gum"},
        {"*", "Mint hinged"},
        {"**", "Mint never hinged"}}},
      {Tipo::carta,
       {{"ruim", "Poor (1)", "P", "Ruim"},
        {"jogada", "Played / Good (2–4)", "PL", "Muito jogada"},
        {"leve", "Excellent (5–6)", "LP", "Pouco jogada"},
        {"quase", "Near Mint (7–8)", "NM", "Quase nova"},
        {"nova", "Mint (9–10)", "M", "Nova"}},
       {{"P", "Poor"},
        {"PL", "Played"},
        {"LP", "Lightly Played"},
        {"NM", "Near Mint"},
        {"M", "Mint"}}},
      {Tipo::outro,
       {{"ruim", "Poor", "R", "Ruim"},
        {"usada", "Used", "U", "Usada"},
        {"boa", "Fine", "B", "Boa"},
        {"nova", "Mint", "N", "Como nova"}},
       {{"P", "Poor"}, {"U", "Used"}, {"G", "Good"}, {"LN", "Like new"}}},
  };
  return todos;
}

// For each type the scale is read in pt-BR and in en. The code and the international label must
// match between the two, while the texts differ. A description starting with "grau-" would be an
// id returned in place of a text.
TEST(ItemEscalas, EveryScaleInPortugueseAndEnglish) {
  for (const auto& c : casos()) {
    const auto pt = item::escala_do_tipo("pt-BR", c.tipo);
    const auto en = item::escala_do_tipo("en", c.tipo);
    ASSERT_EQ(pt.size(), c.pt_br.size()) << item::codigo_do_tipo(c.tipo);
    ASSERT_EQ(en.size(), c.en.size());
    for (std::size_t i = 0; i < pt.size(); ++i) {
      const auto& e = c.pt_br[i];
      EXPECT_EQ(pt[i].codigo, e.codigo);
      EXPECT_EQ(pt[i].internacional, e.internacional);
      EXPECT_EQ(pt[i].sigla, e.sigla) << e.codigo;
      EXPECT_EQ(pt[i].nome, e.nome) << e.codigo;
      EXPECT_FALSE(pt[i].desc.empty() || pt[i].desc.starts_with("grau-")) << e.codigo;
      // The language changes the texts, never the code or the international label.
      EXPECT_EQ(en[i].codigo, pt[i].codigo);
      EXPECT_EQ(en[i].internacional, pt[i].internacional);
      EXPECT_EQ(en[i].sigla, c.en[i].first) << e.codigo;
      EXPECT_EQ(en[i].nome, c.en[i].second) << e.codigo;
      EXPECT_NE(en[i].desc, pt[i].desc) << e.codigo;
    }
  }
  EXPECT_EQ(item::escala_do_tipo("pt-BR", Tipo::selo)[0].desc,
            "Rasgo, dente faltando, mancha, fino no verso ou carimbo que estraga o desenho.");
}

// A medal gets exactly the coin steps, through the same "moedas" group.
TEST(ItemEscalas, MedalsShareTheCoinScale) {
  EXPECT_EQ(item::escala_do_tipo("pt-BR", Tipo::medalha),
            item::escala_do_tipo("pt-BR", Tipo::moeda));
  EXPECT_EQ(item::escala_de(Tipo::medalha).grupo, "moedas");
}

// estados formats in the current language. That language is put back to pt-BR right after reading,
// so the checks below and later tests see the default.
TEST(ItemEscalas, CurrentLanguageAndJsonForm) {
  idioma::IDIOMA_ATUAL.definir("de");
  const auto de = item::estados(Tipo::moeda);
  idioma::IDIOMA_ATUAL.definir("pt-BR");
  EXPECT_EQ(de[3].sigla, "ss");
  EXPECT_EQ(de[0].nome, "Gut erhalten");
  EXPECT_EQ(item::estados(Tipo::moeda)[3].sigla, "MBC");

  // A language without the message falls back to pt-BR, then to the id.
  EXPECT_EQ(item::texto_do_grau("xx", "selos", "sem_goma", "nome"), "Novo sem goma");
  // The id is "grau-" + group + "-" + code + "-" + field, with "_" turned into "-". So nao_existe
  // becomes "grau-selos-nao-existe-nome", returned unchanged since no file has it.
  EXPECT_EQ(item::texto_do_grau("pt-BR", "selos", "nao_existe", "nome"),
            "grau-selos-nao-existe-nome");

  const auto selos = item::estados(Tipo::selo);
  std::string s;
  auto e = json::Escritor::compacto(s);
  // subspan(2, 1) passes only the third stamp step, sem_goma. The JSON keys come out in the order
  // codigo, sigla, nome, internacional, descricao.
  item::graus_para_json(std::span(selos).subspan(2, 1), e);
  EXPECT_EQ(s,
            R"j([{"codigo":"sem_goma","sigla":"(*)","nome":"Novo sem goma",)j"
            R"j("internacional":"MNG / No gum","descricao":"Não foi usado, mas a cola do verso )j"
            R"j(saiu ou nunca existiu."}])j");
}

}  // namespace
