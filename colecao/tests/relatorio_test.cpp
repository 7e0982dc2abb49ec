// The inventory report against committed pages, byte for byte, and its rules one by one.

#include "colecao/relatorio.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "colecao/idioma.hpp"
#include "colecao/tests/teste.hpp"

namespace {

namespace fs = std::filesystem;

// A fixed date keeps the pages byte for byte comparable; it shows up in the subtitle after the
// collection name.
constexpr std::string_view HOJE = "2025-03-07";

// Restores the current language after each test.
class Relatorio : public ::testing::Test {
 protected:
  void SetUp() override { idioma::IDIOMA_ATUAL.definir("pt-BR"); }
  void TearDown() override { idioma::IDIOMA_ATUAL.definir("pt-BR"); }
  teste::PastaTemporaria pasta;
};

// Only the amount, the currency and the last flag vary. The other fields are fixed.
Referencia ref(double valor, std::string moeda, bool vendido = true) {
  return Referencia{"loja", "", "2024-06-01", valor, std::move(moeda), std::nullopt, vendido};
}

// The id starts out as the title. Callers that need distinct ids overwrite it.
Item peca(Tipo tipo, std::string titulo, std::string pais, std::string ano) {
  Item item;
  item.id = titulo;
  item.tipo = tipo;
  item.titulo = std::move(titulo);
  item.pais = std::move(pais);
  item.ano = std::move(ano);
  return item;
}

// Three purchase currencies, a piece with one reference, a missing thumbnail, a grade its scale
// lacks, and texts holding every character the page escapes (and an apostrophe, which it keeps).
Colecao fixture(const fs::path& pasta) {
  // Only a1 gets a thumbnail file, so the thumbnail for `real` is the missing one.
  teste::escrever(pasta / "miniaturas" / "a1.jpg", std::string("\xff\xd8\xff\xe0", 4));

  Colecao c;
  c.pasta = pasta;
  c.nome = "Moedas & \"Cédulas\" <da vó> d'Ouro";
  c.moeda = "BRL";

  Item cedula = peca(Tipo::cedula, "10 mil réis", "Brasil", "1907");
  cedula.valor_facial = "10 mil réis";
  cedula.catalogo = "P-1";
  cedula.estado = "mbc";
  cedula.quantidade = 2;
  cedula.compra = Compra{150, "BRL", "", ""};
  cedula.referencias = {ref(100, "BRL"), ref(120, "BRL"), ref(140, "BRL")};
  cedula.fotos = {Foto{"fotos/a1.jpg", "miniaturas/a1.jpg", "frente", 10, 10}};
  cedula.guardado_em = "Álbum 1 <p. 3>";

  // "xx" is a grade outside the coin scale. Its one reference has the flag set to false, and it is
  // paid in USD, a second purchase currency.
  Item real = peca(Tipo::moeda, "1 real & 'cia'", "", "1994");
  real.valor_facial = "1 real";
  real.estado = "xx";
  real.quantidade = 1234;
  real.compra = Compra{0.5, "USD", "", ""};
  real.referencias = {ref(7.25, "USD", false)};
  real.fotos = {Foto{"fotos/sumiu.jpg", "miniaturas/sumiu.jpg", "frente", 10, 10}};
  real.guardado_em = "gaveta \"A\"";

  Item dobrao = peca(Tipo::moeda, "Dobrão", "Brasil", "1900");
  // Same title and country as `dobrao`. Years compare as text, so "1900" comes before "200". The
  // id is changed because `peca` would give both items the same one.
  Item dobrao_200 = peca(Tipo::moeda, "Dobrão", "Brasil", "200");
  dobrao_200.id = "Dobrão 200";
  dobrao_200.estado = "fc";

  // A lowercase "brasil" sorts after "Brasil" by bytes. Its references mix a true flag and a false
  // one in EUR, the third currency.
  Item selo = peca(Tipo::selo, "Olho-de-boi", "brasil", "1843");
  selo.estado = "perfeito";
  selo.compra = Compra{1234567.891, "EUR", "", ""};
  selo.referencias = {ref(80, "EUR"), ref(120, "EUR", false)};

  // Collection order is not the report's order.
  c.itens = {selo, dobrao_200, cedula, real, dobrao};
  return c;
}

TEST_F(Relatorio, PageMatchesTheCommittedPage) {
  const Colecao c = fixture(pasta());
  const std::string titulo = "Inventário <2025> & \"cofre\" d'água";
  // The responsible name is padded so the committed page also pins the trimming.
  EXPECT_EQ(relatorio::montar_relatorio(c, titulo, "  Ana Lúcia  ", HOJE),
            teste::dado("relatorio_pt-BR.html"));
  // TearDown puts pt-BR back after this switch.
  idioma::IDIOMA_ATUAL.definir("ar");
  EXPECT_EQ(relatorio::montar_relatorio(c, titulo, "", HOJE), teste::dado("relatorio_ar.html"));
}

TEST_F(Relatorio, EmptyCollection) {
  Colecao c;
  c.pasta = pasta();
  c.nome = "Vazia";
  const std::string pagina = relatorio::montar_relatorio(c, "T", "", HOJE);
  EXPECT_TRUE(
      pagina.starts_with("<!doctype html><html lang=\"pt-BR\" dir=\"ltr\"><head><meta "
                         "charset=\"utf-8\"><title>T</title><style>\nbody{"));
  // The page is compared only from <body> onward, so the stylesheet is not pinned here.
  const auto corpo = pagina.substr(pagina.find("<body>"));
  EXPECT_EQ(corpo,
            "<body><h1>T</h1><p class=\"sub\">Coleção “Vazia” · 2025-03-07</p>"
            "<div class=\"tot\"><div><b>0</b> itens · <b>0</b> peças</div></div>"
            "<table><thead><tr><th>Foto</th><th>Peça</th><th>Estado</th><th>Qtd.</th>"
            "<th>Pago</th><th>Faixa estimada</th><th>Onde está</th></tr></thead><tbody></tbody>"
            "</table><p class=\"aviso\">" +
                idioma::traduzir("pt-BR", "rel-aviso") + "</p></body></html>");
}

TEST_F(Relatorio, DirectionAndLanguageFollowTheCurrentLanguage) {
  Colecao c;
  c.pasta = pasta();
  for (const char* codigo : {"pt-BR", "pt-PT", "en", "es", "fr", "de", "it", "ja", "ar"}) {
    idioma::IDIOMA_ATUAL.definir(codigo);
    // Of the codes listed, only "ar" gives a right-to-left page.
    const std::string dir = std::string_view(codigo) == "ar" ? "rtl" : "ltr";
    EXPECT_TRUE(relatorio::montar_relatorio(c, "", "", HOJE)
                    .starts_with("<!doctype html><html lang=\"" + std::string(codigo) +
                                 "\" dir=\"" + dir + "\">"))
        << codigo;
  }
}

TEST_F(Relatorio, ResponsiblePersonIsTrimmedAndEscaped) {
  Colecao c;
  c.pasta = pasta();
  c.nome = "n";
  // Blank names, including a no-break space, leave out the " · " separator. Other names are
  // trimmed, then escaped.
  const std::pair<std::string, std::string> casos[] = {
      {"", "</p>"},
      {" \t\u00A0 ", "</p>"},
      {"  Ana  ", " · Ana</p>"},
      {"<Zé & \"Lia\">", " · &lt;Zé &amp; &quot;Lia&quot;&gt;</p>"},
  };
  for (const auto& [responsavel, fim] : casos) {
    const std::string pagina = relatorio::montar_relatorio(c, "", responsavel, HOJE);
    EXPECT_NE(pagina.find("Coleção “n” · 2025-03-07" + fim), std::string::npos) << responsavel;
  }
}

TEST(EscaparHtml, EscapesInOrderWithoutEscapingTwice) {
  // "&amp;" becomes "&amp;amp;", so existing entities are not recognised. Apostrophes and
  // non-ASCII text pass through unchanged.
  const std::pair<std::string_view, std::string_view> casos[] = {
      {"", ""},
      {"a'b", "a'b"},
      {"&", "&amp;"},
      {"&amp;", "&amp;amp;"},
      {"<b>\"x\" & y</b>", "&lt;b&gt;&quot;x&quot; &amp; y&lt;/b&gt;"},
      {"ção ٣", "ção ٣"},
  };
  for (const auto& [texto, esperado] : casos) EXPECT_EQ(relatorio::escapar_html(texto), esperado);
}

// Titles carry the collection position so the stable order can be checked.
std::vector<Item> para_ordenar(std::size_t n) {
  // The arrays have lengths 4, 3, 5 and 4, so combinations repeat and many items tie on all four
  // keys. Only a stable sort keeps ties in position order.
  const Tipo tipos[] = {Tipo::cedula, Tipo::moeda, Tipo::outro, Tipo::selo};
  const char* paises[] = {"brasil", "", "Brasil", "Égypte", "Brasil"};
  const char* anos[] = {"200", "1900", "1900", ""};
  std::vector<Item> itens;
  for (std::size_t i = 0; i < n; ++i) {
    Item item = peca(tipos[i % 4], i % 3 == 0 ? "B" : "A", paises[i % 5], anos[i % 4]);
    // The id is the collection position, so the result can be checked against the reference order.
    item.id = std::to_string(i);
    itens.push_back(item);
  }
  return itens;
}

std::vector<std::string> ids(const std::vector<const Item*>& itens) {
  std::vector<std::string> r;
  for (const Item* i : itens) r.push_back(i->id);
  return r;
}

TEST(OrdenarItens, TypeThenCountryYearAndTitleByBytesStably) {
  for (std::size_t n : {0, 1, 2, 7, 20, 21, 64}) {
    const std::vector<Item> itens = para_ordenar(n);
    std::vector<const Item*> ordem;
    for (const Item& i : itens) ordem.push_back(&i);
    relatorio::ordenar_itens(ordem);

    // The reference order: the four keys as byte strings, then the collection position.
    std::vector<std::size_t> esperado(n);
    std::iota(esperado.begin(), esperado.end(), 0);
    // Ending the tuple with the position makes the reference order total, which equals a stable
    // sort. std::string compares chars as unsigned bytes, so "É" sorts after every ASCII letter.
    std::ranges::sort(esperado, [&](std::size_t a, std::size_t b) {
      const Item& x = itens[a];
      const Item& y = itens[b];
      return std::tie(x.tipo, x.pais, x.ano, x.titulo, a) <
             std::tie(y.tipo, y.pais, y.ano, y.titulo, b);
    });
    std::vector<std::string> esperados;
    for (std::size_t i : esperado) esperados.push_back(itens[i].id);
    EXPECT_EQ(ids(ordem), esperados) << n;
  }
  // The edges by name: an empty country first, capitals before small letters, accents last,
  // years as text.
  std::vector<Item> itens = {
      peca(Tipo::moeda, "t", "Égypte", ""), peca(Tipo::moeda, "t", "b", ""),
      peca(Tipo::moeda, "t", "B", "200"),   peca(Tipo::moeda, "t", "B", "1900"),
      peca(Tipo::moeda, "t", "", ""),       peca(Tipo::cedula, "t", "", "")};
  for (std::size_t i = 0; i < itens.size(); ++i) itens[i].id = std::to_string(i);
  std::vector<const Item*> ordem;
  for (const Item& i : itens) ordem.push_back(&i);
  relatorio::ordenar_itens(ordem);
  // Trace: the moeda with the empty country (4) comes first, then "B" 1900 (3), "B" 200 (2), "b"
  // (1) and "Égypte" (0). The cedula (5) comes last despite its empty country, because type is the
  // first key and moeda sorts before it.
  EXPECT_EQ(ids(ordem), (std::vector<std::string>{"4", "3", "2", "1", "0", "5"}));
}

// Only the last element is out of place. It moves left past both equal "c" items, which keep their
// relative order.
TEST(OrdenarItens, InsertionStepMovesTheLastElementLeft) {
  std::vector<Item> itens = {peca(Tipo::moeda, "a", "", ""), peca(Tipo::moeda, "c", "", ""),
                             peca(Tipo::moeda, "c", "", ""), peca(Tipo::moeda, "b", "", "")};
  std::vector<const Item*> ordem;
  for (const Item& i : itens) ordem.push_back(&i);
  relatorio::ordenar_itens_insercao(ordem);
  EXPECT_EQ(ordem, (std::vector<const Item*>{&itens[0], &itens[3], &itens[1], &itens[2]}));
}

TEST_F(Relatorio, AThumbnailThatCannotBeReadLeavesAnEmptyCell) {
  teste::escrever(pasta() / "fora.jpg", "x");
  fs::create_directories(pasta() / "miniaturas" / "pasta.jpg");
  fs::create_symlink(pasta() / "fora.jpg", pasta() / "miniaturas" / "ligada.jpg");
  Colecao c;
  c.pasta = pasta();
  // A directory, a symlink out of the folder, a ".." path, a path outside miniaturas, an absolute
  // path and an empty one each leave the photo cell empty. The title is still written right after
  // it.
  for (const char* miniatura : {"miniaturas/pasta.jpg", "miniaturas/ligada.jpg",
                                "miniaturas/../fora.jpg", "fora.jpg", "/etc/hostname", ""}) {
    Item item = peca(Tipo::moeda, "t", "", "");
    item.fotos = {Foto{"fotos/x.jpg", miniatura, "", 1, 1}};
    c.itens = {item};
    const std::string pagina = relatorio::montar_relatorio(c, "", "", HOJE);
    EXPECT_NE(pagina.find("<tr><td></td><td><b>t</b>"), std::string::npos) << miniatura;
  }
}

}  // namespace
