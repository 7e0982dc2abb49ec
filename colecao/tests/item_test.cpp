// Reading pieces in the file form (text) and the command form (a parsed value), writing them in
// both layouts, and making new pieces and ids.
#include "colecao/item.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

namespace {

// A read through each form, as the outcome text: "ok" or the reader's message.
struct Lido {
  // Result of the streaming reader. A successful item read also requires that nothing but the end
  // of the text follows it, so extra elements or text turn into a failure here.
  std::expected<Item, json::Falha> arquivo;
  std::expected<Item, json::Falha> comando;
};

// Reads the same text twice, independently. The file form runs json::Leitor and then checks
// l.fim(). The command form first parses with nlohmann::json and then converts the value, so every
// text handed here must be well-formed JSON: parse throws on anything else.
Lido ler_nas_duas_formas(const std::string& texto) {
  json::Leitor l(texto);
  auto arquivo = item::item_de_json(l);
  if (arquivo) {
    // fim is checked only after a successful item read, so an item error wins over trailing text.
    // For a 20-element array the item read stops after 19 elements, and fim then yields "trailing
    // characters".
    if (auto fim = l.fim(); !fim) arquivo = std::unexpected(fim.error());
  }
  // nlohmann keeps one value per key, so a repeated key never reaches item_de_valor_json. That is
  // why the duplicate-key cases read "ok" in the command form, and why the last value wins (see
  // the "notas" check below).
  return {std::move(arquivo), item::item_de_valor_json(nlohmann::json::parse(texto))};
}

// Keeps only the message, so these comparisons ignore any line or column the file form records.
std::string desfecho(const std::expected<Item, json::Falha>& r) {
  return r ? "ok" : r.error().mensagem;
}

// The three required members, so that any peca() is a valid minimal piece until extra members are
// added.
const std::string kBase = R"("id":"a1","tipo":"moeda","titulo":"1 cruzeiro")";

// The extra members go after the required ones. For example, peca(R"("pais":7)") gives
// {"id":"a1","tipo":"moeda","titulo":"1 cruzeiro","pais":7}.
std::string peca(const std::string& membros) {
  return "{" + kBase + (membros.empty() ? "" : "," + membros) + "}";
}

// Each text goes through both readers. Where the comando outcome is left empty, both forms must
// give the same outcome.
TEST(ItemLeitura, RulesOfBothForms) {
  struct Caso {
    std::string texto;
    std::string arquivo;  // outcome of the file form
    std::string comando;  // outcome of the command form; empty: the same as the file form
  };
  // quantidade is a u32 and accepts 0 through 4294967295. 4294967296 and -1 are wrong values,
  // while floats (even 2.0, and 1e2 shown as `100.0`), strings and null are wrong types.
  const std::string u32 = ", expected u32";
  // null is rejected for plain-text members such as notas, criado and titulo, but accepted for
  // estado, compra and sugestao. The array form needs at least the three required elements and at
  // most 19. A short array's message always names 19.
  const Caso casos[] = {
      {peca(""), "ok", ""},
      {"{}", "missing field `id`", ""},
      {R"({"id":"a"})", "missing field `tipo`", ""},
      {R"({"titulo":"t","id":"a","tipo":"moeda"})", "ok", ""},
      {R"({"id":"a","tipo":"moeda"})", "missing field `titulo`", ""},
      {R"({"id":"a","tipo":"moeda","titulo":null})", "invalid type: null, expected a string", ""},
      {peca(R"("notas":null)"), "invalid type: null, expected a string", ""},
      {peca(R"("criado":null)"), "invalid type: null, expected a string", ""},
      {peca(R"("pais":7)"), "invalid type: integer `7`, expected a string", ""},
      {peca(R"("estado":5)"), "invalid type: integer `5`, expected a string", ""},
      {peca(R"("quantidade":0)"), "ok", ""},
      {peca(R"("quantidade":4294967295)"), "ok", ""},
      {peca(R"("quantidade":4294967296)"), "invalid value: integer `4294967296`" + u32, ""},
      {peca(R"("quantidade":-1)"), "invalid value: integer `-1`" + u32, ""},
      {peca(R"("quantidade":2.0)"), "invalid type: floating point `2.0`" + u32, ""},
      {peca(R"("quantidade":1e2)"), "invalid type: floating point `100.0`" + u32, ""},
      {peca(R"("quantidade":"3")"), "invalid type: string \"3\"" + u32, ""},
      {peca(R"("quantidade":null)"), "invalid type: null" + u32, ""},
      {peca(R"("compra":null,"sugestao":null,"estado":null)"), "ok", ""},
      {peca(R"("fotos":null)"), "invalid type: null, expected a sequence", ""},
      {peca(R"("referencias":{})"), "invalid type: map, expected a sequence", ""},
      {peca(R"("fotos":[])"), "ok", ""},
      // Keys that are not the record's are skipped whatever they hold, also near-misses in case.
      {peca(R"("Titulo":5,"extra":{"a":[1,{"b":null}]},"x":null)"), "ok", ""},
      // A repeated key fails only in the file form, even with the same value.
      {peca(R"("notas":"n","notas":"n")"), "duplicate field `notas`", "ok"},
      {peca(R"("estado":null,"estado":null)"), "duplicate field `estado`", "ok"},
      {R"({"id":"a","id":"a","tipo":"moeda","titulo":"t"})", "duplicate field `id`", "ok"},
      // Two bad members: the file form reports the first in the text, the command form the one
      // whose key sorts first.
      {R"({"id":"a","tipo":"moeda","titulo":5,"ano":6})",
       "invalid type: integer `5`, expected a string",
       "invalid type: integer `6`, expected a string"},
      // A bad member is reported before a missing required field.
      {R"({"pais":1})", "invalid type: integer `1`, expected a string", ""},
      // The array form.
      {R"(["a","moeda","t"])", "ok", ""},
      {R"([])", "invalid length 0, expected struct Item with 19 elements", ""},
      {R"(["a"])", "invalid length 1, expected struct Item with 19 elements", ""},
      {R"(["a","moeda"])", "invalid length 2, expected struct Item with 19 elements", ""},
      {R"(["a","moeda","t","p","1945","1","s","c","m",null,2,null,"g","n",[],[],null,"c","a"])",
       "ok", ""},
      {R"(["a","moeda","t","p","1945","1","s","c","m",null,2,null,"g","n",[],[],null,"c","a",0])",
       "trailing characters", "invalid length 20, expected fewer elements in array"},
      {R"(["a","moeda","t","p",1])", "invalid type: integer `1`, expected a string", ""},
      {"null", "invalid type: null, expected struct Item", ""},
      {"\"x\"", "invalid type: string \"x\", expected struct Item", ""},
      {"3.5", "invalid type: floating point `3.5`, expected struct Item", ""},
      {"true", "invalid type: boolean `true`, expected struct Item", ""},
  };
  for (const auto& c : casos) {
    auto lido = ler_nas_duas_formas(c.texto);
    EXPECT_EQ(desfecho(lido.arquivo), c.arquivo) << "file form: " << c.texto;
    // An empty expected command outcome falls back to the file outcome.
    EXPECT_EQ(desfecho(lido.comando), c.comando.empty() ? c.arquivo : c.comando)
        << "command form: " << c.texto;
  }
}

TEST(ItemLeitura, DefaultsOfAMinimalPiece) {
  // Built from a default Item plus the three required fields, so equality proves that every other
  // member read as its default.
  Item esperado;
  esperado.id = "a";
  esperado.tipo = Tipo::selo;
  esperado.titulo = "t";
  // The object and array spellings of the same three fields must give the same piece.
  for (const std::string texto :
       {R"({"id":"a","tipo":"selo","titulo":"t"})", R"(["a","selo","t"])"}) {
    auto lido = ler_nas_duas_formas(texto);
    ASSERT_TRUE(lido.arquivo) << texto;
    ASSERT_TRUE(lido.comando) << texto;
    EXPECT_EQ(*lido.arquivo, esperado);
    EXPECT_EQ(*lido.comando, esperado);
    // The default quantity is 1, not 0, and estado is absent.
    EXPECT_EQ(lido.arquivo->quantidade, 1u);
    EXPECT_FALSE(lido.arquivo->estado);
  }
  // The command form keeps the last of a repeated key.
  auto lido = ler_nas_duas_formas(peca(R"("notas":"a","notas":"b")"));
  // The file form rejects this text as a duplicate, so only the command result is read.
  EXPECT_EQ(lido.comando->notas, "b");
  // The empty string is a text, not none.
  lido = ler_nas_duas_formas(peca(R"("estado":"")"));
  // A present empty string gives an engaged optional holding "", unlike null, which leaves estado
  // disengaged.
  EXPECT_EQ(lido.arquivo->estado, std::optional<std::string>(""));
  EXPECT_EQ(lido.comando->estado, std::optional<std::string>(""));
}

TEST(ItemLeitura, PartsOfAPiece) {
  struct Caso {
    std::string membro;
    std::string arquivo;
    std::string comando;  // empty: as the file form
  };
  // Nested records follow the piece's rules: object or array form, required members, and bounded
  // integer types. With two bad members the file form names the first in the text (valor), while
  // the command form names moeda, whose key sorts first.
  const Caso casos[] = {
      {R"("compra":{"valor":10,"moeda":"BRL"})", "ok", ""},
      {R"("compra":{"moeda":"BRL"})", "missing field `valor`", ""},
      {R"("compra":{"valor":10})", "missing field `moeda`", ""},
      {R"("compra":{})", "missing field `valor`", ""},
      {R"("compra":[12.5,"BRL"])", "ok", ""},
      {R"("compra":[])", "invalid length 0, expected struct Compra with 4 elements", ""},
      {R"("compra":[12.5])", "invalid length 1, expected struct Compra with 4 elements", ""},
      {R"("compra":[12.5,"BRL","","",1])", "trailing characters",
       "invalid length 5, expected fewer elements in array"},
      {R"("compra":{"valor":1,"valor":1,"moeda":"BRL"})", "duplicate field `valor`", "ok"},
      {R"("compra":{"valor":1,"x":{"y":[]},"z":[null],"w":null,"moeda":"BRL"})", "ok", ""},
      {R"("compra":{"valor":"x","moeda":5})", "invalid type: string \"x\", expected f64",
       "invalid type: integer `5`, expected a string"},
      {R"("compra":"x")", "invalid type: string \"x\", expected struct Compra", ""},
      {R"("compra":{"valor":"12","moeda":"BRL"})", "invalid type: string \"12\", expected f64", ""},
      {R"("fotos":[{"arquivo":"fotos/a.jpg","miniatura":"miniaturas/a.jpg","largura":7,"altura":5}])",
       "ok", ""},
      {R"("fotos":[{"arquivo":"a","miniatura":"b","altura":5}])", "missing field `largura`", ""},
      {R"("fotos":[{"arquivo":"a","miniatura":"b","largura":-1,"altura":5}])",
       "invalid value: integer `-1`, expected u32", ""},
      {R"("fotos":[{"arquivo":"a","miniatura":"b","largura":4294967296,"altura":5}])",
       "invalid value: integer `4294967296`, expected u32", ""},
      {R"("fotos":[{"arquivo":"a","miniatura":"b","largura":1.5,"altura":5}])",
       "invalid type: floating point `1.5`, expected u32", ""},
      {R"("fotos":[["a","b"]])", "invalid length 3, expected struct Foto with 5 elements", ""},
      {R"("fotos":[["a","b","frente",1,2]])", "ok", ""},
      {R"("fotos":[{"arquivo":"a","miniatura":"b","largura":1,"altura":2},null])",
       "invalid type: null, expected struct Foto", ""},
      {R"("referencias":[{"fonte":"f","valor":3,"moeda":"USD"}])", "ok", ""},
      {R"("referencias":[{"fonte":"f","valor":3,"moeda":"USD","vendido":null}])",
       "invalid type: null, expected a boolean", ""},
      {R"("referencias":[["f"]])", "invalid length 3, expected struct Referencia with 7 elements",
       ""},
      {R"("referencias":[{"fonte":"f","valor":3}])", "missing field `moeda`", ""},
      {R"("sugestao":{"tipo":"carta","confianca":1})", "ok", ""},
      {R"("sugestao":{"tipo":"carta"})", "missing field `confianca`", ""},
      {R"("sugestao":["carta",0.5,"pokemon",1])", "trailing characters",
       "invalid length 4, expected fewer elements in array"},
      {R"("sugestao":{"tipo":"carta","confianca":null})", "invalid type: null, expected f32", ""},
  };
  for (const auto& c : casos) {
    auto lido = ler_nas_duas_formas(peca(c.membro));
    EXPECT_EQ(desfecho(lido.arquivo), c.arquivo) << "file form: " << c.membro;
    EXPECT_EQ(desfecho(lido.comando), c.comando.empty() ? c.arquivo : c.comando)
        << "command form: " << c.membro;
  }

  // compra as a two-element array leaves data and origem empty. The referencia object omits url,
  // data, estado and vendido, which default to "", "", nullopt and false. sugestao uses the
  // single-key map form of tipo, and the integer 1 becomes 1.0f.
  auto lido = ler_nas_duas_formas(
      peca(R"("compra":[12.5,"BRL"],"referencias":[{"fonte":"f","valor":3,"moeda":"USD"}],)"
           R"("sugestao":{"tipo":{"carta":null},"confianca":1})"));
  // Pointers to both results, so the same expectations check each form.
  for (const auto* p : {&lido.arquivo, &lido.comando}) {
    ASSERT_TRUE(*p);
    EXPECT_EQ((*p)->compra, (Compra{12.5, "BRL", "", ""}));
    EXPECT_EQ((*p)->referencias,
              (std::vector<Referencia>{{"f", "", "", 3, "USD", std::nullopt, false}}));
    EXPECT_EQ((*p)->sugestao, (Sugestao{Tipo::carta, 1.0f, std::nullopt}));
  }
}

// tipo is either an exact lower-case code or a map with exactly one key holding null. Case and
// blanks count. For shapes other than string or map, and for maps with zero or two keys, the file
// form only says "expected value", while the command form describes the shape.
TEST(ItemLeitura, TypeByNameOrSingleKeyMap) {
  struct Caso {
    std::string tipo;
    std::string arquivo;
    std::string comando;  // empty: as the file form
  };
  const std::string seis =
      ", expected one of `moeda`, `cedula`, `selo`, `carta`, `medalha`, `outro`";
  const Caso casos[] = {
      {R"("carta")", "ok", ""},
      {R"({"carta":null})", "ok", ""},
      {R"({ "medalha" : null })", "ok", ""},
      {R"({"carta":1})", "invalid type: integer `1`, expected unit", ""},
      {R"("Carta")", "unknown variant `Carta`" + seis, ""},
      {R"(" carta")", "unknown variant ` carta`" + seis, ""},
      {R"({"xyz":5})", "unknown variant `xyz`" + seis, ""},
      {R"({})", "expected value", "invalid value: map, expected map with a single key"},
      {R"({"carta":null,"selo":null})", "expected value",
       "invalid value: map, expected map with a single key"},
      {"3", "expected value", "invalid type: integer `3`, expected string or map"},
      {"null", "expected value", "invalid type: null, expected string or map"},
      {"[\"carta\"]", "expected value", "invalid type: sequence, expected string or map"},
  };
  for (const auto& c : casos) {
    // tipo comes last, after the required members it needs, so its outcome is the only one
    // possible.
    auto lido = ler_nas_duas_formas(R"({"id":"a","titulo":"t","tipo":)" + c.tipo + "}");
    EXPECT_EQ(desfecho(lido.arquivo), c.arquivo) << "file form: " << c.tipo;
    EXPECT_EQ(desfecho(lido.comando), c.comando.empty() ? c.arquivo : c.comando)
        << "command form: " << c.tipo;
    // Every accepted case names carta or medalha, so a read that silently fell back to the default
    // type would show up as moeda.
    if (lido.arquivo) {
      EXPECT_NE(lido.arquivo->tipo, Tipo::moeda);
    }
  }
  // A numeric key is not valid JSON for nlohmann, so tipo_de_json is called directly on a Leitor.
  json::Leitor chave_numero(R"({5:null})");
  EXPECT_EQ(item::tipo_de_json(chave_numero).error().mensagem, "key must be a string");
  EXPECT_EQ(*item::tipo_de_valor_json("outro"), Tipo::outro);
}

TEST(ItemLeitura, FileFormReportsLineAndColumn) {
  const std::string texto =
      "[\n"
      "  {\"id\": \"a\", \"tipo\": \"moeda\", \"titulo\": \"t\"},\n"
      "  {\"id\": \"b\", \"tipo\": \"moeda\", \"titulo\": \"t\",\n"
      "   \"quantidade\": -3}\n"
      "]";
  json::Leitor l(texto);
  auto r = item::itens_de_json(l);
  ASSERT_FALSE(r);
  EXPECT_EQ(json::descrever(r.error()),
            "invalid value: integer `-3`, expected u32 at line 4 column 18");
  // The command form has no position.
  auto c = item::item_de_valor_json(
      nlohmann::json::parse(R"({"id":"b","tipo":"moeda","titulo":"t","quantidade":-3})"));
  ASSERT_FALSE(c);
  // linha 0 is how the command form marks an error with no position.
  EXPECT_EQ(c.error().linha, 0u);
}

// ---- writing ----

Item peca_completa() {
  // Every member is set, with values chosen to strain the writer: quotes, backslash, tab, newline,
  // control bytes, multi-byte UTF-8 and an emoji, the largest u32, 1e16, 0.1, -0.0, and a float
  // confidence of 1/6.
  Item p = Item{};
  p.id = "0123456789ab";
  p.tipo = Tipo::cedula;
  p.titulo = "10 \"mil\" réis \\ 1907\ttab";
  p.pais = "Brasil";
  p.ano = "1907";
  p.valor_facial = "10$000";
  p.serie = "2ª";
  p.catalogo = "P-1\n2";
  p.material = "papel \x01\x7f";
  p.estado = "mbc";
  p.quantidade = 3;
  p.compra = Compra{1234.5, "BRL", "2024-02-29", "leilão"};
  p.guardado_em = "álbum 2";
  p.notas = "😀";
  p.fotos = {{"fotos/0123456789abcdef.jpg", "miniaturas/0123456789abcdef.jpg", "frente", 1600, 900},
             {"fotos/fedcba9876543210.jpg", "miniaturas/fedcba9876543210.jpg", "", 0, 4294967295u}};
  p.referencias = {
      {"Leilão", "https://exemplo.com/x?a=1&b=2", "2023-01-05", 0.1, "USD", "sob", true},
      {"loja", "", "", 1e16, "EUR", std::nullopt, false},
      {"x", "", "", -0.0, "EUR", "", false}};
  // 1.0f/6 is written as 0.16666667, enough float digits to read back the same float.
  p.sugestao = Sugestao{Tipo::carta, 1.0f / 6, "pokemon"};
  p.criado = "2026-03-14T09:26:53-03:00";
  p.alterado = "2026-03-15T10:00:00+00:00";
  return p;
}

// The pretty layout starts at the given indent level. The compact layout takes no depth.
std::string escrever(std::span<const Item> itens, bool formatado, std::size_t profundidade = 0) {
  std::string s;
  auto e = formatado ? json::Escritor::formatado(s, profundidade) : json::Escritor::compacto(s);
  item::itens_para_json(itens, e);
  return s;
}

// Every key is written in a fixed order even when empty, with absent optionals as null. An empty
// list stays "[]" in any layout and depth, with no line break inside.
TEST(ItemEscrita, EveryKeyAlwaysInOrder) {
  Item p;
  p.id = "a";
  p.titulo = "t";
  const std::vector<Item> um{p};
  EXPECT_EQ(escrever(um, false),
            R"([{"id":"a","tipo":"moeda","titulo":"t","pais":"","ano":"","valor_facial":"",)"
            R"("serie":"","catalogo":"","material":"","estado":null,"quantidade":1,"compra":null,)"
            R"("guardado_em":"","notas":"","fotos":[],"referencias":[],"sugestao":null,)"
            R"("criado":"","alterado":""}])");
  EXPECT_EQ(escrever({}, false), "[]");
  EXPECT_EQ(escrever({}, true), "[]");
  EXPECT_EQ(escrever({}, true, 1), "[]");
}

TEST(ItemEscrita, PrettyLayoutOfAFullPiece) {
  Item p = peca_completa();
  // The title is shortened and each list cut to its first entry, so the expected text stays small
  // while every nested record still appears.
  p.titulo = "t";
  p.fotos.resize(1);
  p.referencias.resize(1);
  const std::vector<Item> um{p};
  // Two spaces per level and ": " after each key. Non-ASCII text is written raw, not escaped.
  EXPECT_EQ(escrever(um, true),
            "[\n"
            "  {\n"
            "    \"id\": \"0123456789ab\",\n"
            "    \"tipo\": \"cedula\",\n"
            "    \"titulo\": \"t\",\n"
            "    \"pais\": \"Brasil\",\n"
            "    \"ano\": \"1907\",\n"
            "    \"valor_facial\": \"10$000\",\n"
            "    \"serie\": \"2ª\",\n"
            "    \"catalogo\": \"P-1\\n2\",\n"
            "    \"material\": \"papel \\u0001\x7f\",\n"
            "    \"estado\": \"mbc\",\n"
            "    \"quantidade\": 3,\n"
            "    \"compra\": {\n"
            "      \"valor\": 1234.5,\n"
            "      \"moeda\": \"BRL\",\n"
            "      \"data\": \"2024-02-29\",\n"
            "      \"origem\": \"leilão\"\n"
            "    },\n"
            "    \"guardado_em\": \"álbum 2\",\n"
            "    \"notas\": \"😀\",\n"
            "    \"fotos\": [\n"
            "      {\n"
            "        \"arquivo\": \"fotos/0123456789abcdef.jpg\",\n"
            "        \"miniatura\": \"miniaturas/0123456789abcdef.jpg\",\n"
            "        \"lado\": \"frente\",\n"
            "        \"largura\": 1600,\n"
            "        \"altura\": 900\n"
            "      }\n"
            "    ],\n"
            "    \"referencias\": [\n"
            "      {\n"
            "        \"fonte\": \"Leilão\",\n"
            "        \"url\": \"https://exemplo.com/x?a=1&b=2\",\n"
            "        \"data\": \"2023-01-05\",\n"
            "        \"valor\": 0.1,\n"
            "        \"moeda\": \"USD\",\n"
            "        \"estado\": \"sob\",\n"
            "        \"vendido\": true\n"
            "      }\n"
            "    ],\n"
            "    \"sugestao\": {\n"
            "      \"tipo\": \"carta\",\n"
            "      \"confianca\": 0.16666667,\n"
            "      \"linha\": \"pokemon\"\n"
            "    },\n"
            "    \"criado\": \"2026-03-14T09:26:53-03:00\",\n"
            "    \"alterado\": \"2026-03-15T10:00:00+00:00\"\n"
            "  }\n"
            "]");
  // Inside the collection file's object the list starts one level deeper.
  const std::string fundo = escrever(um, true, 1);
  // At depth 1 every inner line gains two spaces and the closing bracket sits at two. The opening
  // bracket has no indent because it follows a key on the same line.
  EXPECT_TRUE(fundo.starts_with("[\n    {\n      \"id\": ")) << fundo;
  EXPECT_TRUE(fundo.ends_with("\n    }\n  ]")) << fundo;
}

TEST(ItemEscrita, SuggestionAndNumberLayouts) {
  std::string s;
  auto e = json::Escritor::compacto(s);
  // An absent linha is written as null, and 0.93f prints as 0.93 rather than its double expansion.
  item::sugestao_para_json(Sugestao{Tipo::carta, 0.93f, std::nullopt}, e);
  EXPECT_EQ(s, R"({"tipo":"carta","confianca":0.93,"linha":null})");

  Item p;
  // A NaN amount is written as null.
  p.compra = Compra{std::numeric_limits<double>::quiet_NaN(), "BRL", "", ""};
  const std::vector<Item> um{p};
  const std::string texto = escrever(um, false);
  EXPECT_NE(texto.find(R"("compra":{"valor":null,)"), std::string::npos) << texto;
  // A value that was not finite does not come back.
  json::Leitor l(texto);
  auto r = item::itens_de_json(l);
  ASSERT_FALSE(r);
  // The written null cannot be read back, because valor requires an f64.
  EXPECT_EQ(r.error().mensagem, "invalid type: null, expected f64");
}

TEST(ItemEscrita, RoundTripInEveryLayoutAndForm) {
  // A full piece, a new piece whose padded title novo trims, and a default Item, so defaults
  // survive the trip too.
  const std::vector<Item> itens{peca_completa(), Item::novo(Tipo::outro, " x "), Item{}};
  for (bool formatado : {true, false}) {
    const std::string texto = escrever(itens, formatado);
    json::Leitor l(texto);
    auto arquivo = item::itens_de_json(l);
    ASSERT_TRUE(arquivo) << json::descrever(arquivo.error());
    // fim succeeds only if the reader consumed the whole text after the list.
    EXPECT_TRUE(l.fim());
    EXPECT_EQ(*arquivo, itens);

    std::vector<Item> comando;
    // Iterating the parsed array yields each piece's value for the command reader.
    for (const auto& v : nlohmann::json::parse(texto)) {
      auto p = item::item_de_valor_json(v);
      ASSERT_TRUE(p) << p.error().mensagem;
      comando.push_back(std::move(*p));
    }
    EXPECT_EQ(comando, itens);
    // Negative zero keeps its sign both ways.
    EXPECT_TRUE(std::signbit((*arquivo)[0].referencias[2].valor));
    EXPECT_TRUE(std::signbit(comando[0].referencias[2].valor));
  }
}

// A long list is written in runs on several processors: inside any writer, in either layout and
// at any depth, it is byte for byte the list one writer makes; so is a short one, written in one go.
TEST(ItemEscrita, ListWrittenInRunsIsTheListWrittenInOneGo) {
  std::vector<Item> itens;
  // 3001 pieces alternating full and new ones, with notes of i % 97 bytes, so entries differ in
  // size and content.
  for (int i = 0; i < 3001; ++i) {
    Item p = i % 2 == 0 ? peca_completa() : Item::novo(Tipo::moeda, " peça " + std::to_string(i));
    p.id = std::to_string(i);
    p.notas.append(static_cast<std::size_t>(i % 97), 'n');
    itens.push_back(std::move(p));
  }
  // The list sits between two other members, so after the list the writer must be in the same
  // state for the comma and indent of "depois" as after a single-call write.
  const auto no_objeto = [](std::span<const Item> lista, bool formatado, bool em_partes) {
    std::string s;
    auto e = formatado ? json::Escritor::formatado(s) : json::Escritor::compacto(s);
    e.abrir_objeto();
    e.chave("antes");
    e.nulo();
    e.chave("itens");
    if (em_partes) {
      item::itens_para_json_em_partes(lista, e);
    } else {
      item::itens_para_json(lista, e);
    }
    e.chave("depois");
    e.booleano(true);
    e.fechar_objeto();
    return s;
  };
  // 0, 5, 600 and all 3001 pieces, each compared in both layouts.
  for (const std::size_t n : {std::size_t{0}, std::size_t{5}, std::size_t{600}, itens.size()}) {
    const std::span<const Item> lista(itens.data(), n);
    for (bool formatado : {true, false}) {
      EXPECT_TRUE(no_objeto(lista, formatado, true) == no_objeto(lista, formatado, false))
          << n << " pieces, formatado " << formatado;
    }
  }
}

// ---- new pieces ----

TEST(ItemNovo, IdsUseTheAlphabetOnly) {
  // A 12-character id drawn from 32 symbols that leave out i, l, o and u.
  std::set<std::string> vistos;
  for (int i = 0; i < 2000; ++i) {
    const std::string id = item::novo_id();
    ASSERT_EQ(id.size(), 12u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdefghjkmnpqrstvwxyz"), std::string::npos) << id;
    vistos.insert(id);
  }
  // The set size equals the count only if all 2000 ids differ.
  EXPECT_EQ(vistos.size(), 2000u);
}

TEST(ItemNovo, NewPieceIsTrimmedAndStampedOnce) {
  // Leading no-break space and trailing ideographic space plus newline are trimmed too, not just
  // ASCII blanks.
  const Item p = Item::novo(Tipo::medalha, "\u00a0 Medalha da Independência \u3000\n");
  EXPECT_EQ(p.titulo, "Medalha da Independência");
  EXPECT_EQ(p.tipo, Tipo::medalha);
  EXPECT_EQ(p.id.size(), 12u);
  // criado and alterado come from a single stamp, so they are equal.
  EXPECT_EQ(p.criado, p.alterado);
  // Seconds precision, and the offset is always written with a colon.
  EXPECT_TRUE(std::regex_match(p.criado,
                               std::regex(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}[+-]\d{2}:\d{2})")))
      << p.criado;
  EXPECT_EQ(p.quantidade, 1u);
  EXPECT_FALSE(p.estado || p.compra || p.sugestao);
  EXPECT_TRUE(p.fotos.empty() && p.referencias.empty() && p.pais.empty() && p.notas.empty());
}

TEST(ItemNovo, LocalTimeCarriesItsOffset) {
  const char* antes = std::getenv("TZ");
  // The value is copied because the pointer getenv returns may be invalidated by the setenv calls
  // below.
  const std::string guardado = antes ? antes : "";
  // The offset comes from the local zone. tzset after each setenv makes the C library reread TZ.
  setenv("TZ", "UTC0", 1);
  tzset();
  EXPECT_TRUE(item::agora().ends_with("+00:00"));
  // In POSIX TZ syntax the sign is inverted: "<-03>3" is three hours west, so the stamp ends in
  // -03:00. Likewise "<+0530>-5:30" ends in +05:30.
  setenv("TZ", "<-03>3", 1);
  tzset();
  EXPECT_TRUE(item::agora().ends_with("-03:00"));
  setenv("TZ", "<+0530>-5:30", 1);
  tzset();
  EXPECT_TRUE(item::agora().ends_with("+05:30"));
  // Restores the previous TZ, or removes it if it was unset, so later tests see the original zone.
  if (antes)
    setenv("TZ", guardado.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace
