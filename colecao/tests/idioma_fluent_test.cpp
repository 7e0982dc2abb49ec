// The message syntax and formatting, on small message files built for each case.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colecao/idioma.hpp"

namespace {

using idioma::Argumentos;
using idioma::ArquivoFtl;

// If the table does not build, EXPECT_TRUE records the error text so the failing case shows why.
idioma::Idiomas montar(std::vector<ArquivoFtl> tabela) {
  auto idiomas = idioma::montar_pacotes(tabela);
  EXPECT_TRUE(idiomas.has_value()) << (idiomas ? "" : idiomas.error());
  return std::move(*idiomas);
}

// Builds a bundle from a single file and formats one id in that file's code.
std::string formatar(std::string_view codigo, std::string_view texto, std::string_view id,
                     const Argumentos& args = {}) {
  return idioma::traduzir(montar({{codigo, texto}}), codigo, id, args);
}

// One row of the table: a name shown on failure, the message source, the arguments and the
// expected output.
struct Caso {
  const char* nome;
  std::string_view texto;
  Argumentos args;
  std::string esperado;
};

// Some rows need a closer look. 1e21 is printed in full digits, without an exponent. A missing
// argument prints as "{$x}", with no inner spaces. For a repeated argument name, the first value
// wins. Continuation lines drop the common indentation: "três" is indented 6 against 4 for the
// others, so it keeps two spaces. A lone CR stays as text, while CR LF counts as a line end. A
// selection whose selector is missing falls to the *[...] variant.
TEST(Fluent, FormataOsPadroes) {
  const std::vector<Caso> casos = {
      {"texto simples", "m = olá mundo\n", {}, "olá mundo"},
      {"espaços antes e depois do texto", "m =    olá   \n", {}, "olá"},
      {"argumento de texto", "m = a { $x } b\n", {{"x", "X"}}, "a X b"},
      {"placeable sem espaços", "m = a {$x}b\n", {{"x", "X"}}, "a Xb"},
      {"argumento numérico inteiro", "m = linha { $n }\n", {{"n", 3}}, "linha 3"},
      {"argumento numérico com fração", "m = { $n }\n", {{"n", 2.5}}, "2.5"},
      {"número grande sem expoente", "m = { $n }\n", {{"n", 1e21}}, "1000000000000000000000"},
      {"número negativo", "m = { $n }\n", {{"n", -7}}, "-7"},
      {"argumento ausente vira marcador", "m = a { $x } b\n", {}, "a {$x} b"},
      {"o primeiro de um nome repetido vale", "m = { $x }\n", {{"x", "1"}, {"x", "2"}}, "1"},
      {"continuação em várias linhas", "m = um\n    dois\n      três\n", {}, "um\ndois\n  três"},
      {"linha em branco dentro do texto", "m = um\n\n    dois\n", {}, "um\n\ndois"},
      {"texto começando na linha de baixo", "m =\n    um\n    dois\n", {}, "um\ndois"},
      {"placeable sem recuo continua o texto", "m = a\n{ $x }\n", {{"x", "X"}}, "a\nX"},
      {"CR LF como LF", "m = um\r\n    dois\r\n", {}, "um\ndois"},
      {"CR sozinho é texto", "m = a\rb\n", {}, "a\rb"},
      {"sem fim de linha no fim do arquivo", "m = fim", {}, "fim"},
      {"comentários de todos os níveis", "# a\n## b\n### c\n#\n\nm = ok\n# depois\n", {}, "ok"},
      {"texto depois de uma seleção",
       "m = { $n ->\n    [1] um\n   *[other] vários\n} e mais\n",
       {{"n", 1}},
       "um e mais"},
      {"placeable dentro de uma variante",
       "m = { $n ->\n    [1] 1 coisa\n   *[other] { $qtd } coisas\n}\n",
       {{"n", 5}, {"qtd", "cinco"}},
       "cinco coisas"},
      {"seletor ausente escolhe a variante padrão",
       "m = { $n ->\n   *[other] padrão\n    [1] um\n}\n",
       {},
       "padrão"},
      {"seletor de texto escolhe a chave de mesmo nome",
       "m = { $g ->\n    [f] ela\n   *[m] ele\n}\n",
       {{"g", "f"}},
       "ela"},
      {"texto que não é chave escolhe a padrão",
       "m = { $g ->\n    [f] ela\n   *[m] ele\n}\n",
       {{"g", "1"}},
       "ele"},
  };
  // Every case is formatted as pt-BR, and its name is printed on failure to locate it.
  for (const auto& c : casos) {
    EXPECT_EQ(formatar("pt-BR", c.texto, "m", c.args), c.esperado) << c.nome;
  }
}

// The exact key [1] comes before the category key in the file, yet it still wins. For en with n =
// 1 the result is "exato", n = 0 gives "zero", and n = 2 falls to "outro". With n = 1.5, fr gives
// "categoria" while en gives "outro".
TEST(Fluent, NumeroExatoAntesDaCategoriaPlural) {
  // The category key comes first in the file; the exact key still wins.
  const std::string_view texto =
      "m = { $n ->\n    [one] categoria\n    [1] exato\n    [0] zero\n   *[other] outro\n}\n";
  const auto en = montar({{"en", texto}});
  EXPECT_EQ(idioma::traduzir(en, "en", "m", {{"n", 1}}), "exato");
  EXPECT_EQ(idioma::traduzir(en, "en", "m", {{"n", 0}}), "zero");
  EXPECT_EQ(idioma::traduzir(en, "en", "m", {{"n", 2}}), "outro");
  // French puts 0 to 1.99 in "one"; English only 1.
  const auto fr = montar({{"fr", texto}});
  EXPECT_EQ(idioma::traduzir(fr, "fr", "m", {{"n", 1.5}}), "categoria");
  EXPECT_EQ(idioma::traduzir(en, "en", "m", {{"n", 1.5}}), "outro");
}

// The only isolation marks in the output are the ones written in the source. The formatter adds
// none around placeables, so the output is the source with x and y replaced.
TEST(Fluent, NaoInsereMarcasDeIsolamento) {
  const std::string s =
      formatar("ar", "m = \u2068{ $x }\u2069 و { $y }\n", "m", {{"x", "a"}, {"y", "b"}});
  EXPECT_EQ(s, "\u2068a\u2069 و b");
}

// Lookup tries the requested code, then pt-BR, then returns the id itself. Here "b" exists only in
// pt-BR, and "c" exists nowhere, so it comes back as "c".
TEST(Fluent, BuscaCaiParaPtBrEDepoisParaOId) {
  const auto idiomas =
      montar({{"pt-BR", "a = A em pt-BR\nb = B em pt-BR\n"}, {"en", "a = A in en\n"}});
  EXPECT_EQ(idioma::traduzir(idiomas, "en", "a"), "A in en");
  EXPECT_EQ(idioma::traduzir(idiomas, "en", "b"), "B em pt-BR");
  EXPECT_EQ(idioma::traduzir(idiomas, "xx", "a"), "A em pt-BR");
  // "EN" matches no file and falls to pt-BR, because codes are not normalized here.
  EXPECT_EQ(idioma::traduzir(idiomas, "EN", "a"), "A em pt-BR");  // codes compare byte for byte
  EXPECT_EQ(idioma::traduzir(idiomas, "en", "c"), "c");
  // A missing argument is not a reason to fall back.
  const auto com_arg = montar({{"pt-BR", "a = pt { $x }\n"}, {"en", "a = en { $x }\n"}});
  // The en message is found but lacks $x. It is still used, and shows the placeholder instead of
  // falling back to pt-BR.
  EXPECT_EQ(idioma::traduzir(com_arg, "en", "a"), "en {$x}");
}

// montar_pacotes rejects the whole table with one error string. Syntax errors are prefixed by
// "erro em locales/<code>:", and every error of that file is listed in brackets, joined by "; ".
TEST(Fluent, ErrosFatais) {
  struct Fatal {
    const char* nome;
    std::vector<ArquivoFtl> tabela;
    std::string esperado;
  };
  const std::vector<Fatal> casos = {
      {"código que não é um idioma",
       {{"pt-BR", "a = A\n"}, {"não é código", "a = A\n"}},
       "código de idioma válido"},
      {"código vazio", {{"", "a = A\n"}}, "código de idioma válido"},
      {"id repetido", {{"pt-BR", "a = A\nb = B\na = C\n"}}, "frases repetidas no .ftl"},
      {"sem \"=\"",
       {{"en", "a = A\nb B\n"}},
       "erro em locales/en: [linha 2, coluna 3: esperado \"=\" depois do id]"},
      {"erros de várias entradas, todos listados",
       {{"fr", "a = { $x y }\nb = ok\n!\nc = }\nd = D\n"}},
       "erro em locales/fr: [linha 1, coluna 10: esperado \"}\"; linha 3, coluna 1: esperado o id "
       "de uma mensagem ou um comentário; linha 4, coluna 5: \"}\" sem \"{\"]"},
      {"mensagem sem texto",
       {{"de", "a =\nb = B\n"}},
       "erro em locales/de: [linha 1, coluna 4: a mensagem não tem texto]"},
      {"comentário sem espaço",
       {{"it", "#x\n"}},
       "erro em locales/it: [linha 1, coluna 2: esperado um espaço depois de \"#\"]"},
      {"referência a outra mensagem",
       {{"ja", "a = { b }\n"}},
       "erro em locales/ja: [linha 1, coluna 7: só { $variável } e seleções são usadas aqui]"},
      {"atributo",
       {{"es", "a = A\n    .t = T\n"}},
       "erro em locales/es: [linha 2, coluna 5: atributos não são usados]"},
      {"seleção sem variante padrão",
       {{"en", "a = { $n ->\n    [1] um\n}\n"}},
       "erro em locales/en: [linha 3, coluna 1: falta a variante padrão *[...]]"},
      {"duas variantes padrão",
       {{"en", "a = { $n ->\n   *[1] um\n   *[other] x\n}\n"}},
       "erro em locales/en: [linha 3, coluna 4: mais de uma variante padrão]"},
      {"marca de ordem de bytes no início",
       {{"en",
         "\xEF\xBB\xBF"
         "a = A\n"}},
       "erro em locales/en: [linha 1, coluna 1: esperado o id de uma mensagem ou um comentário]"},
      {"erro de sintaxe antes de id repetido",
       {{"en", "a = A\na = B\nc\n"}},
       "erro em locales/en: [linha 3, coluna 2: esperado \"=\" depois do id]"},
  };
  // Every case must fail, and its whole error text is compared.
  for (const auto& c : casos) {
    const auto r = idioma::montar_pacotes(c.tabela);
    ASSERT_FALSE(r.has_value()) << c.nome;
    EXPECT_EQ(r.error(), c.esperado) << c.nome;
  }
}

}  // namespace
