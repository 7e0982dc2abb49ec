// The collection view and its compact JSON, against golden texts.

#include "colecao/visao.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "colecao/tests/teste.hpp"

namespace {

// Golden files end in a newline that compact output lacks, so one is removed.
std::string ler_dado(const std::string& nome) {
  std::string texto = teste::dado(nome);
  if (texto.ends_with('\n')) texto.pop_back();
  return texto;
}

std::string em_json(const VisaoColecao& visao) {
  std::string saida;
  auto escritor = json::Escritor::compacto(saida);
  visao::visao_para_json(visao, escritor);
  return saida;
}

// Arguments come in a different order from the fields: fonte, url, data, valor, moeda, estado,
// vendido. url defaults to empty.
Referencia ref(std::string fonte, double valor, std::string moeda, bool vendido,
               std::optional<std::string> estado, std::string data, std::string url = "") {
  return Referencia{std::move(fonte), std::move(url),    std::move(data), valor,
                    std::move(moeda), std::move(estado), vendido};
}

// Three pieces in two currencies; every reference of a piece shares one date, so the
// recency step cannot change the summary as the calendar moves on.
Colecao tres_pecas() {
  Colecao c;
  // A backslash path and a quoted name exercise JSON escaping in the golden text.
  c.pasta = "C:\\Pecas\\Moedas";
  c.nome = "Pratas \"do avô\"";
  c.moeda = "BRL";
  c.versao = 1;

  Item cedula;
  cedula.id = "a1b2c3d4e5f6";
  cedula.tipo = Tipo::cedula;
  cedula.titulo = "5 Dollars";
  cedula.pais = "Estados Unidos";
  cedula.ano = "1934";
  cedula.valor_facial = "5 dollars";
  cedula.catalogo = "P-1";
  cedula.material = "papel";
  // The bill was bought in USD while the collection counts in BRL, which gives the summary a
  // second currency.
  cedula.compra = Compra{5.5, "USD", "2023-04-01", "feira"};
  cedula.referencias = {
      ref("leilão", 8, "USD", true, std::nullopt, "2024-03-01", "https://example.com/1"),
      ref("loja", 12, "USD", false, std::nullopt, "2024-03-01")};
  cedula.criado = cedula.alterado = "2025-01-02T10:00:00-03:00";

  Item moeda;
  moeda.id = "0123456789ab";
  moeda.tipo = Tipo::moeda;
  moeda.titulo = "1 Real";
  moeda.pais = "Brasil";
  moeda.ano = "1994";
  moeda.valor_facial = "1 real";
  moeda.material = "aço";
  moeda.estado = "mbc";
  moeda.quantidade = 2;
  moeda.compra = Compra{10, "BRL", "", ""};
  moeda.guardado_em = "álbum 1";
  moeda.notas = "linha 1\nlinha 2";
  moeda.fotos = {
      Foto{"fotos/00112233aabbccdd.jpg", "miniaturas/00112233aabbccdd.jpg", "frente", 1600, 1200}};
  // Three sold BRL references: two in the coin's own grade "mbc" and one in "sob".
  moeda.referencias = {ref("a", 50, "BRL", true, "mbc", ""), ref("b", 60, "BRL", true, "mbc", ""),
                       ref("c", 70, "BRL", true, "sob", "")};
  moeda.sugestao = Sugestao{Tipo::moeda, 0.93f, std::nullopt};
  moeda.criado = "2025-01-03T11:30:00-03:00";
  moeda.alterado = "2025-02-03T08:15:00-03:00";

  Item selo;
  selo.id = "zzzzzzzzzzzz";
  selo.tipo = Tipo::selo;
  selo.titulo = "Olho de boi";
  selo.estado = "usado";
  selo.criado = selo.alterado = "2025-01-04T09:00:00-03:00";

  c.itens = {cedula, moeda, selo};
  // Only the coin's photo has a signature, keyed by the hex name of its file.
  c.assinaturas["00112233aabbccdd"] = {1.0f, 0.0f};
  return c;
}

TEST(VisaoColecao, EmptyCollectionMatchesGoldenText) {
  Colecao c;
  c.pasta = "/home/ana/Coleção";
  c.nome = "Minha coleção";
  c.moeda = "BRL";
  EXPECT_EQ(em_json(visao::montar_visao(c)), ler_dado("visao_vazia.json"));
}

TEST(VisaoColecao, ThreePiecesInTwoCurrenciesMatchGoldenText) {
  const Colecao c = tres_pecas();
  const VisaoColecao visao = visao::montar_visao(c);
  // Items pass into the view unchanged, and building the view twice gives an equal view.
  EXPECT_EQ(visao.itens, c.itens);
  EXPECT_EQ(em_json(visao), ler_dado("visao_tres_pecas.json"));
  // Same collection, same day: the same view.
  EXPECT_EQ(visao::montar_visao(c), visao);
}

// A default piece counts as a coin here. Its 10 BRL purchase shows in pago as 10.0, nothing is
// estimated without references, and it counts once each as lacking a reference, a photo and a
// grade.
TEST(VisaoColecao, OneCoinBoughtWithoutReferencesPhotoOrGrade) {
  Colecao c;
  c.pasta = "/c";
  c.nome = "n";
  c.moeda = "BRL";
  Item moeda;
  moeda.id = "x";
  moeda.titulo = "t";
  moeda.compra = Compra{10, "BRL", "", ""};
  c.itens = {moeda};
  const std::string texto = em_json(visao::montar_visao(c));
  // resumo is the last key, so everything from it to the end is compared.
  const std::string resumo = texto.substr(texto.find("\"resumo\":"));
  EXPECT_EQ(
      resumo,
      "\"resumo\":{\"itens\":1,\"pecas\":1,\"por_tipo\":{\"moeda\":1},\"pago\":{\"BRL\":10.0},"
      "\"estimado\":{},\"sem_referencia\":1,\"sem_foto\":1,\"sem_estado\":1}}");
}

// The answers that hold the view are written into a buffer of this size: it must hold the view
// whole (no growth, which would copy the text and hold it twice), without wasting much beside it.
TEST(VisaoColecao, SizeOfTheViewIsKnownBeforeItIsWritten) {
  const Colecao pequena = tres_pecas();
  // The estimate may exceed the written text but must never fall short of it.
  EXPECT_GE(visao::tamanho_da_visao(pequena), em_json(visao::montar_visao(pequena)).size());

  Colecao grande = tres_pecas();
  // A thousand copies of the three pieces, with 12-digit ids, numbered titles and suggestions on
  // the odd ones.
  for (int i = 0; i < 1000; ++i) {
    Item peca = grande.itens[static_cast<std::size_t>(i) % 3];
    peca.id = std::to_string(100000000000 + i);
    peca.titulo += " número " + std::to_string(i);
    if (i % 2) peca.sugestao = Sugestao{Tipo::carta, 0.5f, "pokemon"};
    grande.itens.push_back(std::move(peca));
  }
  const std::size_t escrito = em_json(visao::montar_visao(grande)).size();
  const std::size_t previsto = visao::tamanho_da_visao(grande);
  EXPECT_GE(previsto, escrito);
  // The estimate may be at most a fifth over: if 500000 bytes are written, up to 600000 may be
  // predicted.
  EXPECT_LE(previsto, escrito + escrito / 5);
}

TEST(VisaoColecao, FolderThatIsNotUtf8IsShownWithReplacementCharacters) {
  Colecao c;
  // The bytes E7 and E3 do not form valid UTF-8 here.
  c.pasta = std::string("/tmp/cole\xE7\xE3o");  // Latin-1 bytes, not UTF-8
  const VisaoColecao visao = visao::montar_visao(c);
  // Each bad byte becomes one U+FFFD, in the view and in its JSON.
  EXPECT_EQ(visao.pasta, "/tmp/cole\uFFFD\uFFFDo");
  EXPECT_TRUE(em_json(visao).starts_with("{\"pasta\":\"/tmp/cole\uFFFD\uFFFDo\","));
}

}  // namespace
