// Search links: the query, its encoding, the services per type and the texts.

#include "colecao/links.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colecao/idioma.hpp"

namespace {

// Builds an Item with only the fields that search links read; the fields not given are left empty.
Item peca(Tipo tipo, std::string titulo, std::string pais = "", std::string ano = "",
          std::string valor_facial = "", std::string catalogo = "") {
  Item item;
  item.tipo = tipo;
  item.titulo = std::move(titulo);
  item.pais = std::move(pais);
  item.ano = std::move(ano);
  item.valor_facial = std::move(valor_facial);
  item.catalogo = std::move(catalogo);
  return item;
}

class Links : public ::testing::Test {
 protected:
  // The links' texts and one site name depend on the current language, so each test starts in
  // pt-BR and the earlier language is restored afterwards.
  void SetUp() override {
    anterior_ = idioma::IDIOMA_ATUAL.ler();
    idioma::IDIOMA_ATUAL.definir("pt-BR");
  }
  void TearDown() override { idioma::IDIOMA_ATUAL.definir(anterior_); }

 private:
  std::string_view anterior_;
};

// Returns the address of the first link for site. When there is none it returns a marker text, so
// the failure message names the missing link instead of showing an empty string.
std::string url_de(const std::vector<LinkPesquisa>& lista, std::string_view site) {
  for (const LinkPesquisa& l : lista) {
    if (l.site == site) return l.url;
  }
  return "(no link for " + std::string(site) + ")";
}

TEST_F(Links, BanknoteGetsFiveLinksWithTheDeduplicatedQuery) {
  // The face value "10 reais" repeats words of the title, so the query drops it whole, ignoring
  // case.
  const auto lista = links::links_de_pesquisa(
      peca(Tipo::cedula, "10 Reais", "Brasil", "2010", "10 reais", "P-253"));
  // The order of the list is part of the expectation, since whole vectors are compared. Mercado
  // Livre joins the words with hyphens in the path instead of using a query parameter.
  const std::vector<LinkPesquisa> esperado = {
      {"Numista", "catalogo", "identificar e ver o catálogo",
       "https://en.numista.com/catalogue/index.php?r=10+Reais+Brasil+2010+P-253&ct=banknote"},
      {"Colnect", "catalogo", "identificar e ver o catálogo",
       "https://colnect.com/en/banknotes/list/q/10+Reais+Brasil+2010+P-253"},
      {"eBay", "vendidas", "vendas concluídas (preço pago de verdade)",
       "https://www.ebay.com/sch/i.html?_nkw=10+Reais+Brasil+2010+P-253&LH_Sold=1&LH_Complete=1"},
      {"Mercado Livre", "anuncios", "anúncios no Brasil (preço pedido)",
       "https://lista.mercadolivre.com.br/10-Reais-Brasil-2010-P-253"},
      {"Google Imagens", "imagens", "comparar com fotos de outras peças",
       "https://www.google.com/search?tbm=isch&q=10+Reais+Brasil+2010+P-253"},
  };
  EXPECT_EQ(lista, esperado);
}

TEST_F(Links, ServicesAndCategoriesPerType) {
  struct Caso {
    Tipo tipo;
    std::vector<std::string> sites;
    std::string numista;  // category filter, when Numista is offered
    std::string colnect;  // category, when Colnect is offered
  };
  // Stamps and cards get no Numista link, and outro gets only the three general services.
  const Caso casos[] = {
      {Tipo::moeda,
       {"Numista", "Colnect", "eBay", "Mercado Livre", "Google Imagens"},
       "&ct=coin",
       "/en/coins/"},
      {Tipo::cedula,
       {"Numista", "Colnect", "eBay", "Mercado Livre", "Google Imagens"},
       "&ct=banknote",
       "/en/banknotes/"},
      {Tipo::medalha,
       {"Numista", "Colnect", "eBay", "Mercado Livre", "Google Imagens"},
       "&ct=exonumia",
       "/en/medals/"},
      {Tipo::selo, {"Colnect", "eBay", "Mercado Livre", "Google Imagens"}, "", "/en/stamps/"},
      {Tipo::carta,
       {"Colnect", "eBay", "Mercado Livre", "Google Imagens"},
       "",
       "/en/sports_cards/"},
      {Tipo::outro, {"eBay", "Mercado Livre", "Google Imagens"}, "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.tipo));
    const auto lista = links::links_de_pesquisa(peca(c.tipo, "x"));
    std::vector<std::string> sites;
    for (const LinkPesquisa& l : lista) {
      sites.push_back(l.site);
      // Every address is one of the services' origins followed by "/".
      bool de_um_servico = false;
      // An address passes if it starts with any of the services' origins followed by "/".
      for (std::string_view origem : links::ORIGENS) {
        de_um_servico |= l.url.starts_with(std::string(origem) + "/");
      }
      EXPECT_TRUE(de_um_servico) << l.url;
    }
    EXPECT_EQ(sites, c.sites);
    if (!c.numista.empty()) {
      EXPECT_TRUE(url_de(lista, "Numista").ends_with(c.numista));
    }
    if (!c.colnect.empty()) {
      // Colnect's address is the category path, then "list/q/", then the query, here just "x".
      EXPECT_EQ(url_de(lista, "Colnect"), "https://colnect.com" + c.colnect + "list/q/x");
    }
  }
}

TEST_F(Links, QueryWordsAndEncoding) {
  struct Caso {
    Item item;
    std::string q;         // as in the eBay and image links
    std::string hifenada;  // as in the Mercado Livre link
  };
  // UTF-8 bytes are percent-encoded in uppercase hex, and `+` as %2B, so it is not taken for a
  // space. A word repeated in another case keeps its first spelling. Only -._~ among the
  // punctuation stay as they are.
  const Caso casos[] = {
      {peca(Tipo::outro, "São Paulo"), "S%C3%A3o+Paulo", "S%C3%A3o-Paulo"},
      {peca(Tipo::outro, "1+1"), "1%2B1", "1%2B1"},
      {peca(Tipo::outro, "REAL Real real"), "REAL", "REAL"},
      {peca(Tipo::outro, "é É"), "%C3%A9+%C3%89", "%C3%A9-%C3%89"},
      // Runs of any Unicode white space are one gap; ends are dropped.
      {peca(Tipo::outro, " \t a\u00A0\u3000 b\n", "\u2003c  "), "a+b+c", "a-b-c"},
      {peca(Tipo::outro, "-._~!*'();:@&=$,/?#[]\"%"),
       "-._~%21%2A%27%28%29%3B%3A%40%26%3D%24%2C%2F%3F%23%5B%5D%22%25",
       "-._~%21%2A%27%28%29%3B%3A%40%26%3D%24%2C%2F%3F%23%5B%5D%22%25"},
      // A duplicate in a later field is dropped too; field order is kept.
      {peca(Tipo::outro, "Peso", "Chile", "1895", "1 peso", "KM#152"), "Peso+Chile+1895+1+KM%23152",
       "Peso-Chile-1895-1-KM%23152"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item.titulo);
    const auto lista = links::links_de_pesquisa(c.item);
    EXPECT_EQ(url_de(lista, "eBay"),
              "https://www.ebay.com/sch/i.html?_nkw=" + c.q + "&LH_Sold=1&LH_Complete=1");
    EXPECT_EQ(url_de(lista, "Mercado Livre"), "https://lista.mercadolivre.com.br/" + c.hifenada);
    EXPECT_EQ(url_de(lista, "Google Imagens"), "https://www.google.com/search?tbm=isch&q=" + c.q);
  }
}

TEST_F(Links, EmptyFieldsGiveAnEmptyQuery) {
  // A blank title leaves the query empty, while each address keeps its fixed parameters.
  const auto lista = links::links_de_pesquisa(peca(Tipo::moeda, "  "));
  EXPECT_EQ(url_de(lista, "Numista"), "https://en.numista.com/catalogue/index.php?r=&ct=coin");
  EXPECT_EQ(url_de(lista, "eBay"), "https://www.ebay.com/sch/i.html?_nkw=&LH_Sold=1&LH_Complete=1");
  EXPECT_EQ(url_de(lista, "Mercado Livre"), "https://lista.mercadolivre.com.br/");
}

TEST_F(Links, TextsFollowTheCurrentLanguage) {
  const Item selo = peca(Tipo::selo, "Olho de boi");
  // Under "en" the image service is named in English, and the texts change with it; the query
  // stays the same.
  idioma::IDIOMA_ATUAL.definir("en");
  const auto ingles = links::links_de_pesquisa(selo);
  EXPECT_EQ(ingles.back(),
            (LinkPesquisa{"Google Images", "imagens", "compare with photos of other pieces",
                          "https://www.google.com/search?tbm=isch&q=Olho+de+boi"}));
  EXPECT_EQ(ingles.front().para, "identify and see the catalog");
  // Setting pt-BR again brings back the Portuguese name at once, with no state carried from the
  // English call.
  idioma::IDIOMA_ATUAL.definir("pt-BR");
  EXPECT_EQ(links::links_de_pesquisa(selo).back().site, "Google Imagens");
}

TEST_F(Links, MontarLinkNamesTheImageSearchInTheCurrentLanguage) {
  // The "imagens" category names the image search in the current language and fills in its text,
  // whatever site was passed. Other sites keep the name they were given.
  EXPECT_EQ(links::montar_link("Qualquer", "imagens", "u"),
            (LinkPesquisa{"Google Imagens", "imagens", "comparar com fotos de outras peças", "u"}));
  EXPECT_EQ(links::montar_link("eBay", "vendidas", "u").site, "eBay");
}

}  // namespace
