// The JSON machinery on its own: syntax errors and where they are reported, strict UTF-8,
// escapes, skipping of deep values, the typed reads of both forms, and the writer's layouts.
#include "colecao/json.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// Skips one value and requires the end of the text: the outcome as text, "ok" or the failure.
std::string pular_tudo(std::string_view texto) {
  json::Leitor l(texto);
  auto r = l.pular();
  // fim is asked only after a successful skip, so the first failure met is the one reported; it is
  // fim that turns leftover text such as "[1] x" into a trailing-characters failure.
  if (r) r = l.fim();
  // descrever adds " at line L column C" to the message, as FileFormFailuresPointAtTheBadValue
  // shows, so each expectation below carries its place too.
  return r ? "ok" : json::descrever(r.error());
}

// Lines and columns start at 1. A syntax failure points at the character that broke the rule, as
// with "[1 2]" at the `2` in column 4. An end of text points one past the last character, as with
// "[1,2" at column 5. An out-of-range number points at its first character.
TEST(JsonLeitor, SyntaxErrorsSayWhatAndWhere) {
  struct Caso {
    std::string texto;
    std::string esperado;
  };
  const Caso casos[] = {
      {"", "EOF while parsing a value at line 1 column 1"},
      {"  \n ", "EOF while parsing a value at line 2 column 2"},
      {"[1,2", "EOF while parsing a list at line 1 column 5"},
      {"[1 2]", "expected `,` or `]` at line 1 column 4"},
      {"[1,]", "trailing comma at line 1 column 4"},
      {"{\"a\":1,}", "trailing comma at line 1 column 8"},
      {"{\"a\" 1}", "expected `:` at line 1 column 6"},
      {"{\"a\":1 \"b\":2}", "expected `,` or `}` at line 1 column 8"},
      {"{1:2}", "key must be a string at line 1 column 2"},
      {"{\"a\":1", "EOF while parsing an object at line 1 column 7"},
      {"\"abc", "EOF while parsing a string at line 1 column 5"},
      {"\"a\\qb\"", "invalid escape at line 1 column 4"},
      {"\"a\tb\"",
       "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
      {"01", "invalid number at line 1 column 2"},
      {"-x", "invalid number at line 1 column 2"},
      {"1.", "EOF while parsing a value at line 1 column 3"},
      {"1.e3", "invalid number at line 1 column 3"},
      {"1e400", "number out of range at line 1 column 1"},
      {"nul", "EOF while parsing a value at line 1 column 4"},
      {"nulo", "expected ident at line 1 column 4"},
      {"[1] x", "trailing characters at line 1 column 5"},
      {"x", "expected value at line 1 column 1"},
      {"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},  // a byte-order mark is no JSON
      // Columns count characters, not bytes.
      {"[\"é\",\n \"ção\", ?]", "expected value at line 2 column 9"},
  };
  // Streaming the text after the expectation names the failing case, since one loop runs the whole
  // table.
  for (const auto& c : casos) EXPECT_EQ(pular_tudo(c.texto), c.esperado) << c.texto;
}

TEST(JsonLeitor, StringsAreStrictUtf8WithEscapes) {
  struct Caso {
    std::string texto;
    std::string esperado;  // the decoded text, or the failure's message
  };
  // A leading surrogate fails as lone when nothing follows it, when a plain character follows it,
  // or when a non-trailing escape follows it. A trailing surrogate on its own fails as an invalid
  // code point. Raw bytes are checked too: overlong forms, encoded surrogates, values past the
  // last code point and cut sequences are all refused.
  const Caso casos[] = {
      {"\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"", "a\"b\\c/d\b\f\n\r\t"},
      {"\"\\u00e9\\u00E9\"", "éé"},
      {"\"\\ud83d\\ude00\"", "😀"},
      {"\"\\u0000\"", std::string(1, '\0')},
      {"\"ação 😀 \x7f\"", "ação 😀 \x7f"},
      {"\"\\ud83d\"", "lone leading surrogate in hex escape"},
      {"\"\\ud83dx\"", "lone leading surrogate in hex escape"},
      {"\"\\ud83d\\u0041\"", "lone leading surrogate in hex escape"},
      {"\"\\ude00\"", "invalid unicode code point"},
      {"\"\\u12g4\"", "invalid escape"},
      {"\"\xff\"", "invalid unicode code point"},
      {"\"\xc0\x80\"", "invalid unicode code point"},          // overlong NUL
      {"\"\xe0\x80\xaf\"", "invalid unicode code point"},      // overlong slash
      {"\"\xed\xa0\x80\"", "invalid unicode code point"},      // encoded surrogate
      {"\"\xf4\x90\x80\x80\"", "invalid unicode code point"},  // beyond U+10FFFF
      {"\"\xc3\"", "invalid unicode code point"},              // cut before its end
      {"\"abc\xc3", "EOF while parsing a string"},
      // A long plain run crosses the eight-byte scanning with a bad byte deep inside.
      {"\"0123456789abcdef0123456789\x80\"", "invalid unicode code point"},
  };
  for (const auto& c : casos) {
    // Only the message is compared here, not its place; texto reads exactly one string value and
    // yields its decoded bytes.
    json::Leitor l(c.texto);
    auto t = l.texto();
    // Success and failure share one column of the table. This works because no decoded text in the
    // table equals one of the messages.
    EXPECT_EQ(t ? *t : t.error().mensagem, c.esperado) << c.texto;
  }
}

// With n openers and nothing else, the end is reported at column n + 1, one past the last
// character. Nesting this deep is what checks that the skipper keeps its depth without recursing.
TEST(JsonLeitor, SkipsValuesOfAnyDepthWithoutRecursion) {
  const std::size_t n = 100000;
  EXPECT_EQ(pular_tudo(std::string(n, '[')),
            "EOF while parsing a value at line 1 column " + std::to_string(n + 1));
  // Each "{\"a\":" opens an object and gives a key, so the text always ends where a value is
  // awaited.
  std::string objetos;
  for (std::size_t i = 0; i < n; ++i) objetos += "{\"a\":";
  EXPECT_EQ(pular_tudo(objetos),
            "EOF while parsing a value at line 1 column " + std::to_string(objetos.size() + 1));
  // Balanced and deep: skipped whole.
  EXPECT_EQ(pular_tudo(std::string(n, '[') + std::string(n, ']')), "ok");
  // The n openers and n - 1 closers take 2n - 1 columns, so the stray `}` sits at column 2n. It
  // sits inside the outermost list, which only accepts `,` or `]`.
  EXPECT_EQ(pular_tudo(std::string(n, '[') + std::string(n - 1, ']') + "}"),
            "expected `,` or `]` at line 1 column " + std::to_string(2 * n));
  // Mixed nesting of objects, lists and every scalar kind, skipped as one value.
  EXPECT_EQ(pular_tudo("{\"a\":[1,{\"b\":null,\"c\":[true,false,\"x\",-1.5e3]}],\"d\":{}}"), "ok");
}

TEST(JsonLeitor, PullInterfaceWalksObjectsAndLists) {
  // The raw text has blanks around it, and the first key is spelt with an escape.
  json::Leitor l(R"( {"a\u0062": [1, "x"], "c": {}, "d": null } )");
  ASSERT_TRUE(l.abrir_objeto());
  // outra_chave yields a failure, an empty optional when the object closes, or the next decoded
  // key, with the reader then placed on its value. Hence the double check and the double
  // dereference.
  auto k = l.outra_chave();
  ASSERT_TRUE(k && *k);
  EXPECT_EQ(**k, "ab");  // a key with an escape is decoded
  ASSERT_TRUE(l.abrir_lista());
  // outro_elemento yields true when another element follows, and false once the list closes.
  ASSERT_TRUE(*l.outro_elemento());
  EXPECT_EQ(*l.u32(), 1u);
  ASSERT_TRUE(*l.outro_elemento());
  EXPECT_EQ(*l.texto(), "x");
  // The false answer consumes the `]`, so the next call continues in the enclosing object.
  EXPECT_FALSE(*l.outro_elemento());
  k = l.outra_chave();
  EXPECT_EQ(**k, "c");
  // pular skips the value of "c", the empty object, without it being read.
  ASSERT_TRUE(l.pular());
  k = l.outra_chave();
  EXPECT_EQ(**k, "d");
  EXPECT_TRUE(*l.nulo());
  // At the `}` no key remains; fim then succeeds past the trailing blanks.
  EXPECT_FALSE(*l.outra_chave());
  EXPECT_TRUE(l.fim());
}

// The typed reads answer the same in both forms: the text through the pull reader, and the same
// text parsed by nlohmann through the cursor.
TEST(JsonLeitura, TypedReadsAgreeInBothForms) {
  struct Caso {
    std::string texto;
    char tipo;  // 'u' u32, 'd' f64, 'f' f32, 'b' boolean, 's' string
    std::string esperado;
  };
  // The u32 cases show that any number written with a fraction, an exponent or as "-0" counts as
  // floating point, even when it is whole. 18446744073709551616 is read as floating point, and
  // 4294967296 and -1 stay integers. For f64 an underflow such as 1e-400 reads as 0, and an f32
  // out of range fails as a value, not a type.
  const Caso casos[] = {
      {"7", 'u', "7"},
      {"0", 'u', "0"},
      {"4294967295", 'u', "4294967295"},
      {"4294967296", 'u', "invalid value: integer `4294967296`, expected u32"},
      {"-1", 'u', "invalid value: integer `-1`, expected u32"},
      {"-0", 'u', "invalid type: floating point `-0.0`, expected u32"},
      {"2.0", 'u', "invalid type: floating point `2.0`, expected u32"},
      {"1e2", 'u', "invalid type: floating point `100.0`, expected u32"},
      {"1.25e-7", 'u', "invalid type: floating point `0.000000125`, expected u32"},
      {"18446744073709551616", 'u',
       "invalid type: floating point `18446744073709552000.0`, expected u32"},
      {"\"5\"", 'u', "invalid type: string \"5\", expected u32"},
      {"null", 'u', "invalid type: null, expected u32"},
      {"true", 'u', "invalid type: boolean `true`, expected u32"},
      {"[]", 'u', "invalid type: sequence, expected u32"},
      {"{}", 'u', "invalid type: map, expected u32"},
      {"12", 'd', "12"},
      {"-3", 'd', "-3"},
      {"0.1", 'd', "0.1"},
      {"-0", 'd', "-0"},
      {"1e-400", 'd', "0"},
      {"\"12\"", 'd', "invalid type: string \"12\", expected f64"},
      {"null", 'd', "invalid type: null, expected f64"},
      {"1", 'f', "1"},
      {"0.93", 'f', "0.93"},
      {"3.5e38", 'f',
       "invalid value: floating point `350000000000000000000000000000000000000.0`, expected f32"},
      {"null", 'f', "invalid type: null, expected f32"},
      {"true", 'b', "true"},
      {"null", 'b', "invalid type: null, expected a boolean"},
      {"\"a\\\"b\"", 's', "a\"b"},
      {"1.5", 's', "invalid type: floating point `1.5`, expected a string"},
      {"\"x\\ny\"", 'u', "invalid type: string \"x\\ny\", expected u32"},
  };
  // Folds either kind of result into one string: the failure's message, or the value as the table
  // spells it.
  auto como_texto = [](auto&& r) -> std::string {
    if (!r) return r.error().mensagem;
    using T = std::decay_t<decltype(*r)>;
    // if constexpr picks the branch from the value type at compile time, so each branch only has
    // to compile for its own type.
    if constexpr (std::is_same_v<T, std::string>) {
      return *r;
    } else if constexpr (std::is_same_v<T, bool>) {
      return *r ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
      // Floats go through the writer's own layouts, so this table also exercises escrever_f32 and
      // escrever_f64.
      std::string s;
      if constexpr (std::is_same_v<T, float>)
        json::escrever_f32(s, *r);
      else
        json::escrever_f64(s, *r);
      // The writer marks whole numbers with ".0", as in 25.0 written as "25.0". Stripping it lets
      // "12" and "-0" in the table stand for 12.0 and -0.0.
      if (s.ends_with(".0")) s.resize(s.size() - 2);
      return s;
    } else {
      // What is left is the integer read, u32.
      return std::to_string(*r);
    }
  };
  for (const auto& c : casos) {
    json::Leitor l(c.texto);
    // The same text is parsed by nlohmann into a tree, which the Cursor then reads; both forms
    // must give the same answer or the same message.
    const auto dom = nlohmann::json::parse(c.texto);
    json::Cursor cur(dom);
    std::string arquivo, comando;
    // Any tipo other than the four letters falls to the string read.
    switch (c.tipo) {
      case 'u':
        arquivo = como_texto(l.u32());
        comando = como_texto(cur.u32());
        break;
      case 'd':
        arquivo = como_texto(l.f64());
        comando = como_texto(cur.f64());
        break;
      case 'f':
        arquivo = como_texto(l.f32());
        comando = como_texto(cur.f32());
        break;
      case 'b':
        arquivo = como_texto(l.booleano());
        comando = como_texto(cur.booleano());
        break;
      default:
        arquivo = como_texto(l.texto());
        comando = como_texto(cur.texto());
        break;
    }
    // Two expectations, so a failure names the form that differs.
    EXPECT_EQ(arquivo, c.esperado) << "file form: " << c.texto;
    EXPECT_EQ(comando, c.esperado) << "command form: " << c.texto;
  }
}

TEST(JsonLeitura, NegativeZeroStaysNegativeInBothForms) {
  for (const char* t : {"-0", "-0.0", "-0e5"}) {
    json::Leitor l(t);
    const auto dom = nlohmann::json::parse(t);
    auto a = l.f64();
    auto b = json::Cursor(dom).f64();
    ASSERT_TRUE(a && b) << t;
    // The signbit check is needed because -0.0 == 0 holds: equality alone cannot tell a negative
    // zero from a positive one.
    EXPECT_TRUE(*a == 0 && std::signbit(*a)) << t;
    EXPECT_TRUE(*b == 0 && std::signbit(*b)) << t;
  }
}

TEST(JsonLeitura, FileFormFailuresPointAtTheBadValue) {
  json::Leitor l("{\n  \"a\": [1,\n    true]\n}");
  ASSERT_TRUE(l.abrir_objeto());
  ASSERT_TRUE(l.outra_chave());
  ASSERT_TRUE(l.abrir_lista());
  ASSERT_TRUE(*l.outro_elemento());
  ASSERT_TRUE(l.u32());
  ASSERT_TRUE(*l.outro_elemento());
  // A type failure points at the start of the bad value, not at where the reader stopped.
  auto r = l.u32();
  ASSERT_FALSE(r);
  EXPECT_EQ(json::descrever(r.error()),
            "invalid type: boolean `true`, expected u32 at line 3 column 5");
  // A Falha whose line and column are both 0 is described by its message alone.
  EXPECT_EQ(json::descrever(json::Falha{"sem lugar", 0, 0}), "sem lugar");
}

TEST(JsonEscritor, NumberLayouts) {
  struct Caso64 {
    double v;
    std::string texto;
  };
  // Shortest digits that read back. Whole values up to 1e15 are written in full with ".0", and
  // from 1e16 an exponent with "+" is used. Small values are written plainly down to 0.00001, and
  // 1e-6 takes an exponent. NaN and both infinities become null.
  const Caso64 f64[] = {
      {25.0, "25.0"},
      {0.1, "0.1"},
      {1e15, "1000000000000000.0"},
      {1e16, "1e+16"},
      {0.00001, "0.00001"},
      {1e-6, "1e-6"},
      {1.5e-7, "1.5e-7"},
      {-0.0, "-0.0"},
      {0.0, "0.0"},
      {-12.75, "-12.75"},
      {123456789.125, "123456789.125"},
      {1.2345e300, "1.2345e+300"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
      {-std::numeric_limits<double>::infinity(), "null"},
  };
  for (const auto& c : f64) {
    std::string s;
    json::escrever_f64(s, c.v);
    EXPECT_EQ(s, c.texto);
  }
  struct Caso32 {
    float v;
    std::string texto;
  };
  // The float layout uses its own digits: 1.0f/6 gives eight of them. Its thresholds also differ
  // from the double ones, with 1e-6 still plain and 1e12 still in full.
  const Caso32 f32[] = {
      {0.93f, "0.93"},
      {1.0f / 6, "0.16666667"},
      {0.0f, "0.0"},
      {1.0f, "1.0"},
      {1e-6f, "0.000001"},
      {1e-7f, "1e-7"},
      {1e12f, "1000000000000.0"},
      {1e13f, "1e+13"},
      {std::numeric_limits<float>::quiet_NaN(), "null"},
  };
  for (const auto& c : f32) {
    std::string s;
    json::escrever_f32(s, c.v);
    EXPECT_EQ(s, c.texto);
  }
}

TEST(JsonEscritor, WrittenFloatsReadBackExactly) {
  // The values include the smallest subnormal, the largest double, and a literal that is not
  // exactly representable, so the written digits must land on the very same double.
  const double valores[] = {0.1,
                            1.0 / 3,
                            2.0 / 3 * 1e-5,
                            123456.789e10,
                            1e16,
                            9007199254740993.0,
                            4.9e-324,
                            1.7976931348623157e308,
                            1e-5,
                            99999999999999.99};
  for (double v : valores) {
    std::string s;
    json::escrever_f64(s, v);
    json::Leitor l(s);
    auto lido = l.f64();
    ASSERT_TRUE(lido) << s;
    // Exact equality, not a tolerance: the writer must give digits that read back to the same
    // bits.
    EXPECT_EQ(*lido, v) << s;
  }
  // The floats are read back as f32, so the digits need only be enough for a float.
  const float valores32[] = {0.93f, 1.0f / 6, 1.0f / 3, 3.4028235e38f, 1e-45f, 0.1f};
  for (float v : valores32) {
    std::string s;
    json::escrever_f32(s, v);
    json::Leitor l(s);
    auto lido = l.f32();
    ASSERT_TRUE(lido) << s;
    EXPECT_EQ(*lido, v) << s;
  }
}

TEST(JsonEscritor, StringsEscapeOnlyWhatJsonRequires) {
  std::string s;
  // The NUL is appended on its own, because building a std::string from a char pointer stops at
  // the first NUL.
  json::escrever_texto(s, std::string("a\"b\\c\b\t\n\f\r\x01\x1f\x7f é/😀") + '\0');
  EXPECT_EQ(s, "\"a\\\"b\\\\c\\b\\t\\n\\f\\r\\u0001\\u001f\x7f é/😀\\u0000\"");
}

TEST(JsonEscritor, PrettyAndCompactLayouts) {
  // The Escritor is taken by value, so each layout gets the very same call sequence over its own
  // string.
  auto escrever = [](json::Escritor e) {
    e.abrir_objeto();
    e.chave("a");
    e.abrir_lista();
    e.inteiro(1);
    e.abrir_objeto();
    e.fechar_objeto();
    e.abrir_lista();
    e.fechar_lista();
    e.fechar_lista();
    e.chave("b");
    e.abrir_objeto();
    e.chave("c");
    e.nulo();
    e.chave("d");
    e.booleano(false);
    e.fechar_objeto();
    e.chave("e");
    e.inteiro_com_sinal(-4);
    e.fechar_objeto();
  };
  std::string compacto, formatado, fundo;
  escrever(json::Escritor::compacto(compacto));
  escrever(json::Escritor::formatado(formatado));
  // The compact form has no blanks at all.
  EXPECT_EQ(compacto, R"({"a":[1,{},[]],"b":{"c":null,"d":false},"e":-4})");
  // The pretty form indents by two blanks and puts ": " after a key. Empty containers stay on one
  // line as {} and [], and there is no final line break.
  EXPECT_EQ(formatado,
            "{\n"
            "  \"a\": [\n"
            "    1,\n"
            "    {},\n"
            "    []\n"
            "  ],\n"
            "  \"b\": {\n"
            "    \"c\": null,\n"
            "    \"d\": false\n"
            "  },\n"
            "  \"e\": -4\n"
            "}");
  // Starting deeper indents every line by the extra depth, but not the first "{".
  escrever(json::Escritor::formatado(fundo, 1));
  // At depth 1 each inner line gains two blanks, and the closing `}` sits at two blanks.
  EXPECT_TRUE(fundo.starts_with("{\n    \"a\": [\n      1,")) << fundo;
  EXPECT_TRUE(fundo.ends_with("\n    \"e\": -4\n  }")) << fundo;
}

// The record reader expects the keys in field order and takes the expected one without a scan:
// it must still tell that key from a longer one, from the same key spelt with an escape, from a
// repeat, and from keys in another order.
TEST(JsonRegistro, ExpectedKeysAreToldApartFromTheirLookAlikes) {
  constexpr std::string_view chaves[] = {"id", "nome"};
  // In the cases below a missing id fails and a missing nome does not, which matches the single
  // set bit of 0b01 for the first key.
  const json::Registro registro{"struct T", chaves, 0b01};
  struct Caso {
    std::string texto;
    std::string esperado;  // the fields met in order, then "ok" or the failure
  };
  // Keys that merely start like a known one, such as idx and nomes, are passed over and never
  // reported. Escaped spellings still match, and the reverse order still finds both fields. A
  // repeat or a missing id fails, the missing one at the close of the object. Cut texts give the
  // reader's own EOF failures.
  const Caso casos[] = {
      {R"({"id": 1, "nome": 2})", "0 1 ok"},
      {R"({"idx": 1, "id": 2, "nomes": 3})", "0 ok"},
      {R"({"\u0069d": 1, "nom\u0065": 2})", "0 1 ok"},
      {R"({"nome": 1, "id": 2})", "1 0 ok"},
      {R"({"id": 1, "id": 2})", "0 duplicate field `id` at line 1 column 16"},
      {R"({"nome": 1})", "1 missing field `id` at line 1 column 12"},
      {R"({"id)", "EOF while parsing a string at line 1 column 5"},
      {R"({"id")", "EOF while parsing an object at line 1 column 6"},
  };
  for (const auto& c : casos) {
    json::Leitor leitor(c.texto);
    // Campos walks the object's keys with the same leitor, so the leitor is left on each field's
    // value.
    json::Campos campos(leitor, registro);
    std::string achado;
    for (;;) {
      // proximo yields a failure, an empty optional at the end of the object, or the index of a
      // key in chaves.
      auto i = campos.proximo();
      if (!i) {
        achado += json::descrever(i.error());
        break;
      }
      if (!*i) {
        achado += "ok";
        break;
      }
      achado += std::to_string(**i) + " ";
      // The caller must consume each field's value before asking for the next key; the loop does
      // that here with pular.
      ASSERT_TRUE(leitor.pular()) << c.texto;
    }
    EXPECT_EQ(achado, c.esperado) << c.texto;
  }
}

// Runs of blanks of every length, mixed with tabs and line breaks, are skipped and counted in the
// columns of a failure.
TEST(JsonLeitor, BlankRunsOfAnyLength) {
  for (std::size_t n = 0; n < 20; ++n) {
    const std::string brancos(n, ' ');
    // Spaces, a tab and a CR LF break, each run n long, sit in every gap, including after the last
    // `]`.
    const std::string texto = "[" + brancos + "1," + brancos + "\t" + brancos + "\r\n" + brancos +
                              "2" + brancos + "]" + brancos;
    EXPECT_EQ(pular_tudo(texto), "ok") << n;
    // After the break, n blanks come before `x`, so its column is n + 1.
    EXPECT_EQ(pular_tudo("[1,\n" + brancos + "x]"),
              "expected value at line 2 column " + std::to_string(n + 1))
        << n;
  }
}

// Texts of every length up to past the writer's short-text path, with a character that needs an
// escape at every place (or none), are written as the plain rule says.
TEST(JsonEscritor, EscapesAtEveryPlaceOfTextsOfEveryLength) {
  // The reference escaping, which covers only the four special characters used in the loop.
  const auto esperado = [](std::string_view t) {
    std::string s = "\"";
    for (char c : t) {
      if (c == '"')
        s += "\\\"";
      else if (c == '\\')
        s += "\\\\";
      else if (c == '\n')
        s += "\\n";
      else if (c == '\x01')
        s += "\\u0001";
      else
        s += c;
    }
    return s + "\"";
  };
  // Lengths up to 79 cover the empty text, short texts and texts past the short-text path.
  for (std::size_t n = 0; n < 80; ++n) {
    for (char especial : {'"', '\\', '\n', '\x01'}) {
      // When onde == n no character is replaced, which gives the case with no escape.
      for (std::size_t onde = 0; onde <= n; ++onde) {
        std::string t(n, 'a');
        if (onde < n) t[onde] = especial;
        std::string s;
        json::escrever_texto(s, t);
        ASSERT_EQ(s, esperado(t)) << n << " " << onde;
        // Keys take the same escaping as values. "x" comes first so that t is written after a
        // comma, in the middle of the object.
        std::string c;
        auto e = json::Escritor::compacto(c);
        e.abrir_objeto();
        e.chave("x");
        e.nulo();
        e.chave(t);
        e.nulo();
        e.fechar_objeto();
        ASSERT_EQ(c, "{\"x\":null," + esperado(t) + ":null}") << n << " " << onde;
      }
    }
  }
}

TEST(JsonRegistro, DescribesFoundValuesLikeTheFileForm) {
  // 1e3 is held as floating point, so it is described as `1000.0`, and -0 likewise as `-0.0`. A
  // small float is written in plain decimal, and a string is shown with its JSON escapes.
  EXPECT_EQ(json::descrever_valor(nlohmann::json::parse("1e3")), "floating point `1000.0`");
  EXPECT_EQ(json::descrever_valor(nlohmann::json::parse("-0")), "floating point `-0.0`");
  EXPECT_EQ(json::descrever_valor(nlohmann::json::parse("-7")), "integer `-7`");
  EXPECT_EQ(json::descrever_valor(nlohmann::json::parse("1e-7")), "floating point `0.0000001`");
  EXPECT_EQ(json::descrever_valor(nlohmann::json::parse("\"a\\u0001\"")), "string \"a\\u0001\"");
}

// What the page's bridge sends: characters beyond ASCII as \u escapes, broken bytes as U+FFFD.
TEST(JsonAscii, CharactersBeyondAsciiAreEscapedAndBrokenBytesReplaced) {
  struct Caso {
    std::string texto;
    std::string esperado;
  };
  const Caso casos[] = {
      {"", ""},
      {"{\"a\":[1,\"b\"]}", "{\"a\":[1,\"b\"]}"},
      {"Coleção", "Cole\\u00e7\\u00e3o"},
      {"日本", "\\u65e5\\u672c"},
      {"😀!", "\\ud83d\\ude00!"},
      {"a\xff\xc3" "b", "a\\ufffd\\ufffdb"},
      {"\xe2\x82", "\\ufffd"},
      {"\x80\x80x", "\\ufffd\\ufffdx"},
  };
  for (const Caso& caso : casos) {
    // The leading "<" checks that the call appends to saida rather than replacing it.
    std::string saida = "<";
    json::acrescentar_em_ascii(saida, caso.texto);
    EXPECT_EQ(saida, "<" + caso.esperado) << caso.texto;
  }
}

// A long text is cut into parts done on several processors: it reads as its lines done one by
// one, long runs beyond ASCII and broken bytes at the ends of lines included.
TEST(JsonAscii, ALongTextReadsAsItsLinesDoneOneByOne) {
  std::string texto;
  std::string esperado;
  for (int i = 0; texto.size() < 6'000'000; ++i) {
    std::string linha = "\"Peça " + std::to_string(i) + " 😀\"";
    // Every fifth line ends in a stray byte and every seventh in a cut sequence, right before the
    // line break. This is where the parts may be cut.
    if (i % 5 == 0) linha += "\xff";
    if (i % 7 == 0) linha += "\xe2\x82";
    // Every 9000th line carries 200,000 é, a run beyond ASCII far longer than one line.
    if (i % 9000 == 0) {
      for (int j = 0; j < 200'000; ++j) linha += "é";
    }
    linha += '\n';
    texto += linha;
    // The expectation is built line by line, so it cannot depend on how the long text is split.
    json::acrescentar_em_ascii(esperado, linha);
  }
  std::string saida;
  json::acrescentar_em_ascii(saida, texto);
  // EXPECT_TRUE on == keeps a failure from printing megabytes of text.
  EXPECT_TRUE(saida == esperado);
}

}  // namespace
