// Lookup over the nine message files carried in the program, the current language and the
// matching of language tags.

#include "colecao/idioma.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

using idioma::Argumentos;
using idioma::traduzir;

// The Unicode isolation marks FSI (first strong isolate) and PDI (pop directional isolate), as
// UTF-8.
constexpr std::string_view FSI = "\u2068";
constexpr std::string_view PDI = "\u2069";

// The message ids of a file and the argument names its placeables use, read line by line.
struct Ids {
  // Message ids in the order they appear in the file.
  std::vector<std::string> ids;
  // Every argument name seen anywhere in the file, without duplicates.
  std::set<std::string> argumentos;
};

// A line scan rather than a parser. An id line starts with a lowercase ASCII letter and contains "
// = ", so comments and indented variant lines are skipped. For example, "a = { $qtd_x }" yields id
// "a" and argument "qtd_x". A "$" followed by no name character adds an empty name.
Ids ler_ids(std::string_view texto) {
  Ids r;
  std::size_t i = 0;
  while (i < texto.size()) {
    auto fim = texto.find('\n', i);
    if (fim == std::string_view::npos) fim = texto.size();
    const auto linha = texto.substr(i, fim - i);
    const auto igual = linha.find(" = ");
    if (!linha.empty() && linha[0] >= 'a' && linha[0] <= 'z' && igual != std::string_view::npos) {
      r.ids.emplace_back(linha.substr(0, igual));
    }
    // Each "$" starts a name made of letters, digits, '_' or '-'. The scan then resumes one byte
    // past that "$".
    for (auto p = linha.find("$"); p != std::string_view::npos; p = linha.find("$", p + 1)) {
      auto q = p + 1;
      while (q < linha.size() && (std::isalnum(static_cast<unsigned char>(linha[q])) ||
                                  linha[q] == '_' || linha[q] == '-')) {
        ++q;
      }
      r.argumentos.emplace(linha.substr(p + 1, q - p - 1));
    }
    // Moves past the newline. When the last line has no newline, fim is the text size and the loop
    // ends.
    i = fim + 1;
  }
  return r;
}

// IDIOMA_ATUAL is shared by the whole process, so each test restores pt-BR after it runs.
class Idioma : public ::testing::Test {
 protected:
  void TearDown() override { idioma::IDIOMA_ATUAL.definir("pt-BR"); }
};

TEST_F(Idioma, NoveArquivosNaOrdemDaTabela) {
  std::vector<std::string_view> codigos;
  for (const auto& a : idioma::ARQUIVOS_FTL) {
    codigos.push_back(a.codigo);
    EXPECT_FALSE(a.texto.empty()) << a.codigo;
  }
  // The table order is part of what is checked, not only which codes are present.
  EXPECT_EQ(codigos, (std::vector<std::string_view>{"pt-BR", "pt-PT", "en", "es", "fr", "de", "it",
                                                    "ja", "ar"}));
}

TEST_F(Idioma, TextosPtBr) {
  struct Caso {
    std::string_view id;
    Argumentos args;
    std::string esperado;
  };
  // erro-invalido gets its arguments from two other pt-BR lookups. campo-linha with 12.0 prints
  // "12", without a fraction. rel-referencias selects on n and displays qtd.
  const std::vector<Caso> casos = {
      {"erro-item-nao-encontrado", {{"id", "k3f9"}}, "não existe item k3f9 na coleção"},
      {"erro-invalido",
       {{"campo", traduzir("pt-BR", "campo-titulo")},
        {"mensagem", traduzir("pt-BR", "inv-titulo")}},
       "nome: dê um nome à peça (ex.: 1 cruzeiro 1945)"},
      {"campo-linha", {{"n", 3}}, "linha 3"},
      {"campo-linha", {{"n", 12.0}}, "linha 12"},
      {"rel-referencias", {{"n", 1}, {"qtd", "1"}}, "1 referência"},
      {"rel-referencias", {{"n", 3}, {"qtd", "3"}}, "3 referências"},
      // A missing argument shows the placeholder, never a fallback.
      {"erro-leitura", {{"caminho", "/x"}}, "não foi possível ler /x: {$mensagem}"},
      {"msg-nenhuma-aberta", {}, "nenhuma coleção aberta"},
  };
  for (const auto& c : casos) EXPECT_EQ(traduzir("pt-BR", c.id, c.args), c.esperado) << c.id;
}

// An unknown code ("xx") and an empty code both fall to pt-BR. An id with no text in any file
// comes back unchanged.
TEST_F(Idioma, FallbackParaPtBrEDepoisParaOId) {
  const Argumentos args{{"caminho", "/c"}, {"mensagem", "m"}};
  EXPECT_EQ(traduzir("xx", "erro-leitura", args), traduzir("pt-BR", "erro-leitura", args));
  EXPECT_EQ(traduzir("", "tipo-moeda"), "Moeda");
  EXPECT_EQ(traduzir("en", "grau-moedas-zz-nome"), "grau-moedas-zz-nome");
  EXPECT_EQ(traduzir("xx", "nada-disso"), "nada-disso");
  EXPECT_NE(traduzir("en", "tipo-moeda"), "Moeda");
}

// The lambda passes the same n to both selectors, so the item word and the piece word are checked
// together.
TEST_F(Idioma, SelecaoDeItensEPecas) {
  const auto itens = [](std::string_view codigo, double n) {
    return traduzir(codigo, "rel-itens-pecas",
                    {{"qtd_itens", "Q"}, {"itens", n}, {"qtd_pecas", "P"}, {"pecas", n}});
  };
  // pt-BR keys the singular by the exact number 1: zero is plural.
  EXPECT_EQ(itens("pt-BR", 0), "Q itens · P peças");
  EXPECT_EQ(itens("pt-BR", 1), "Q item · P peça");
  EXPECT_EQ(itens("pt-BR", 2), "Q itens · P peças");
  // en by plural category: only 1 is "one".
  EXPECT_NE(itens("en", 1), itens("en", 0));
  EXPECT_EQ(itens("en", 0), itens("en", 2));
  // fr by plural category: 0 is "one" too.
  EXPECT_EQ(itens("fr", 0), itens("fr", 1));
  EXPECT_NE(itens("fr", 1), itens("fr", 2));
  // ja has only the counted form.
  EXPECT_EQ(itens("ja", 0), itens("ja", 1));
  EXPECT_EQ(itens("ja", 1), itens("ja", 2));
  // No "{" in the output means every placeable in these messages was filled by the four arguments
  // given.
  for (const auto* codigo : {"en", "fr", "ja"}) {
    EXPECT_EQ(itens(codigo, 1).find('{'), std::string::npos) << codigo;
  }
}

// Only the Arabic file wraps arguments in isolation marks, as its erro-leitura output shows.
TEST_F(Idioma, SoOArabeTemMarcasDeIsolamento) {
  const auto ar = traduzir("ar", "erro-leitura", {{"caminho", "/c"}, {"mensagem", "m"}});
  EXPECT_NE(ar.find(std::string(FSI) + "/c" + std::string(PDI)), std::string::npos) << ar;
  EXPECT_NE(ar.find(std::string(FSI) + "m" + std::string(PDI)), std::string::npos) << ar;

  // Every message of the other eight, formatted with every argument, carries no mark.
  for (const auto& arquivo : idioma::ARQUIVOS_FTL) {
    if (arquivo.codigo == "ar") continue;
    const auto ids = ler_ids(arquivo.texto);
    ASSERT_FALSE(ids.ids.empty()) << arquivo.codigo;
    Argumentos args;
    // Every argument name found in the file is set to "v". Each message then formats without
    // placeholders, and unused arguments are ignored.
    for (const auto& nome : ids.argumentos) args.push_back({nome, "v"});
    for (const auto& id : ids.ids) {
      const auto texto = traduzir(arquivo.codigo, id, args);
      EXPECT_EQ(texto.find(FSI), std::string::npos) << arquivo.codigo << " " << id;
      EXPECT_EQ(texto.find(PDI), std::string::npos) << arquivo.codigo << " " << id;
    }
  }
}

// Matching ignores case and accepts "_" for "-". pt with AO, MZ, CV, GW, ST or TL maps to pt-PT,
// and any other pt tag maps to pt-BR. Unsupported tags map to en. Empty, blank or separator-first
// tags map to pt-BR. Surrounding white space, including Unicode spaces, is trimmed first.
TEST_F(Idioma, NormalizarIdioma) {
  struct Caso {
    std::string_view etiqueta;
    std::string_view codigo;
  };
  const std::vector<Caso> casos = {
      {"pt_br", "pt-BR"},
      {"PT-br", "pt-BR"},
      {"pt-BR", "pt-BR"},
      {"pt", "pt-BR"},
      {"pt-", "pt-BR"},
      {"pt_", "pt-BR"},
      {"pt-Latn-PT", "pt-BR"},
      {"pt-ptx", "pt-BR"},
      {"pt-US", "pt-BR"},
      {"pt-PT", "pt-PT"},
      {"pt_pt", "pt-PT"},
      {"PT-PT", "pt-PT"},
      {"pt-AO", "pt-PT"},
      {"pt_mz", "pt-PT"},
      {"pt-Cv", "pt-PT"},
      {"pt-GW", "pt-PT"},
      {"pt-st", "pt-PT"},
      {"pt_TL", "pt-PT"},
      {"pt-PT-x-y", "pt-PT"},
      {"en-US", "en"},
      {"EN", "en"},
      {"es", "es"},
      {"es-MX", "es"},
      {"es_419", "es"},
      {"fr-CA", "fr"},
      {"de_CH", "de"},
      {"it-IT", "it"},
      {"ja", "ja"},
      {"ar-EG", "ar"},
      {"zh-Hans-CN", "en"},
      {"por", "en"},
      {"x", "en"},
      {"ptx", "en"},
      {"", "pt-BR"},
      {"   ", "pt-BR"},
      {"-pt", "pt-BR"},
      {"_pt", "pt-BR"},
      {" ja-JP ", "ja"},
      {"\tfr\r\n", "fr"},
      // Unicode white space: no-break space, ideographic space, em space.
      {"\u00a0\u3000ja-JP\u2003", "ja"},
      // Not white space: a zero-width space is part of the tag.
      {"\u200bja", "en"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(idioma::normalizar_idioma(c.etiqueta), c.codigo) << "[" << c.etiqueta << "]";
  }
}

// Normalizing a table code returns that code, as a view of the table's own string.
TEST_F(Idioma, CodigosNormalizadosSaoOsDaTabela) {
  for (const auto& a : idioma::ARQUIVOS_FTL) {
    const auto codigo = idioma::normalizar_idioma(a.codigo);
    EXPECT_EQ(codigo, a.codigo);
    EXPECT_EQ(codigo.data(), a.codigo.data()) << "a reference to the table, not a copy";
  }
}

// definir returns the normalized code it stored. A blank tag stores pt-BR.
TEST_F(Idioma, IdiomaAtual) {
  EXPECT_EQ(idioma::IDIOMA_ATUAL.ler(), "pt-BR");
  EXPECT_EQ(idioma::frase("tipo-moeda"), "Moeda");

  EXPECT_EQ(idioma::IDIOMA_ATUAL.definir("fr-CA"), "fr");
  EXPECT_EQ(idioma::IDIOMA_ATUAL.ler(), "fr");
  EXPECT_EQ(idioma::frase("tipo-moeda"), traduzir("fr", "tipo-moeda"));
  EXPECT_NE(idioma::frase("tipo-moeda"), "Moeda");

  EXPECT_EQ(idioma::IDIOMA_ATUAL.definir("  "), "pt-BR");
  EXPECT_EQ(idioma::frase("campo-linha", {{"n", 7}}), "linha 7");
}

}  // namespace
