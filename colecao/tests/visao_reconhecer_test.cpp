// Similar pieces and the walks over the collection's photos.

#include <gtest/gtest.h>

#include <cmath>

#include "colecao/tests/visao_teste.hpp"
#include "colecao/visao.hpp"

namespace {

using visao_teste::colecao;
using visao_teste::peca;

// Against the query {1}, a one-value signature's similarity is the value itself.
const std::vector<float> CONSULTA{1};

// Reduces each match to its piece id and similarity, in list order, so a comparison ignores title,
// thumbnail and the repeated flag.
std::vector<std::pair<std::string, float>> resumo(const std::vector<Parecida>& lista) {
  std::vector<std::pair<std::string, float>> r;
  for (const auto& p : lista) r.emplace_back(p.item, p.semelhanca);
  return r;
}

// Each threshold is met by its own 32-bit value and missed by the float just below it. a at 0.7 is
// kept while b, one step under, is not. c at 0.9 is flagged as a possible duplicate while d, one
// step under, is kept unflagged. The list comes highest first.
TEST(Parecidas, ThresholdsAreExactIn32Bits) {
  const float abaixo_de_07 = std::nextafter(0.7f, 0.0f);
  const float abaixo_de_09 = std::nextafter(0.9f, 0.0f);
  const auto c = colecao(
      {peca("eu", {"eu"}), peca("a", {"a"}), peca("b", {"b"}), peca("c", {"c"}), peca("d", {"d"})},
      {{"eu", {1}}, {"a", {0.7f}}, {"b", {abaixo_de_07}}, {"c", {0.9f}}, {"d", {abaixo_de_09}}});
  // The third argument names the recognised piece, which is left out even though its similarity of
  // 1 is the highest.
  const auto lista = visao::parecidas(c, CONSULTA, "eu");
  ASSERT_EQ(lista.size(), 3u);  // never itself, never below 0.7
  EXPECT_EQ(lista[0], (Parecida{"c", "Peça c", "miniaturas/c.jpg", 0.9f, true}));
  EXPECT_EQ(lista[1], (Parecida{"d", "Peça d", "miniaturas/d.jpg", abaixo_de_09, false}));
  EXPECT_EQ(lista[2], (Parecida{"a", "Peça a", "miniaturas/a.jpg", 0.7f, false}));
}

// Seven pieces compete for six places and equal similarities stay in collection order, so among
// the three at 0.75 p1 and p4 are kept and p6 falls off.
TEST(Parecidas, KeepsTheSixBestWithTiesInCollectionOrder) {
  std::vector<Item> itens;
  Assinaturas a;
  const float valores[] = {0.8f, 0.75f, 0.8f, 0.95f, 0.75f, 0.8f, 0.75f};
  for (int i = 0; i < 7; ++i) {
    const std::string id = "p" + std::to_string(i);
    itens.push_back(peca(id, {id}));
    a[id] = {valores[i]};
  }
  const auto lista = visao::parecidas(colecao(itens, a), CONSULTA, "");
  const std::vector<std::pair<std::string, float>> esperado{
      {"p3", 0.95f}, {"p0", 0.8f}, {"p2", 0.8f}, {"p5", 0.8f}, {"p1", 0.75f}, {"p4", 0.75f}};
  EXPECT_EQ(resumo(lista), esperado);  // p6, the last of the equal ones, is dropped
}

// A piece is scored by its best photo. For varias, 0.71 loses to the two 0.8 photos, and the
// unsigned and NaN photos are skipped. Of the equal 0.8 pair, forte2, met later, supplies the
// thumbnail.
TEST(Parecidas, ThePiecesBestPhotoCountsAndTheLaterOfEqualOnesWins) {
  const auto c = colecao(
      {
          peca("eu", {"eu"}), peca("varias", {"fraca", "sem", "forte1", "forte2", "nan"}),
          peca("sem_assinatura", {"sem"}), peca("sem_foto"),
          peca("mesma_foto", {"eu"}),  // shares the recognised piece's photo file
      },
      {{"eu", {1}}, {"fraca", {0.71f}}, {"forte1", {0.8f}}, {"forte2", {0.8f}}, {"nan", {NAN}}});
  const auto lista = visao::parecidas(c, CONSULTA, "eu");
  ASSERT_EQ(lista.size(), 2u);
  // Exclusion goes by id, not by photo, so a piece sharing the recognised photo still appears, at
  // similarity 1 and flagged.
  EXPECT_EQ(lista[0], (Parecida{"mesma_foto", "Peça mesma_foto", "miniaturas/eu.jpg", 1, true}));
  EXPECT_EQ(lista[1].item, "varias");
  EXPECT_EQ(lista[1].miniatura, "miniaturas/forte2.jpg");

  // A piece whose every signature is damaged is passed over.
  EXPECT_TRUE(
      visao::parecidas(colecao({peca("n", {"nan"})}, {{"nan", {NAN}}}), CONSULTA, "").empty());
  EXPECT_TRUE(
      visao::parecidas(colecao({peca("eu", {"eu"})}, {{"eu", {1}}}), CONSULTA, "eu").empty());
}

// The result points at the photo inside the collection itself, checked by address, and is empty
// for a photo whose signature is missing.
TEST(Parecidas, MelhorSemelhancaOnlyForPhotosWithASignature) {
  const auto c = colecao({peca("p", {"com", "sem"})}, {{"com", {0.5f}}});
  const auto com = visao::melhor_semelhanca(c, CONSULTA, c.itens[0].fotos[0]);
  ASSERT_TRUE(com);
  EXPECT_EQ(com->foto, &c.itens[0].fotos[0]);
  EXPECT_EQ(com->semelhanca, 0.5f);
  EXPECT_FALSE(visao::melhor_semelhanca(c, CONSULTA, c.itens[0].fotos[1]));
}

// Photos are listed one entry at a time, so p3's two "d" photos both appear.
TEST(Fotos, WithoutSignatureInCollectionOrderAndTheStoredVectorsOfAPiece) {
  const auto c = colecao({peca("p1", {"a", "b"}), peca("p2"), peca("p3", {"c", "a", "d", "d"})},
                         {{"a", {1}}, {"c", {3}}});
  std::vector<const Foto*> esperadas{&c.itens[0].fotos[1], &c.itens[2].fotos[2],
                                     &c.itens[2].fotos[3]};
  EXPECT_EQ(visao::fotos_sem_assinatura(c), esperadas);

  // Vectors follow the piece's photo order and skip unsigned photos: c gives 3, then a gives 1.
  const auto vetores = visao::vetores_das_fotos(c, c.itens[2]);
  ASSERT_EQ(vetores.size(), 2u);
  EXPECT_EQ(vetores[0][0], 3);
  EXPECT_EQ(vetores[1][0], 1);
  EXPECT_TRUE(visao::vetores_das_fotos(c, c.itens[1]).empty());
}

// Keys come in a fixed order, a NaN probability is written as null, and quotes in a title are
// escaped. Floats use the shortest digits that read back as the same 32-bit value, so 0.9f shows
// as 0.9.
TEST(Respostas, CompactJsonWithTheKeysInOrder) {
  Reconhecimento r;
  r.sugestao = Sugestao{Tipo::carta, 0.16666667f, "esporte"};
  r.segura = false;
  r.tipos = {{"carta", 0.16666667f}, {"moeda", NAN}};
  r.parecidas = {Parecida{"abc", "Um \"x\"", "miniaturas/a.jpg", 0.9f, true}};
  std::string saida;
  auto e = json::Escritor::compacto(saida);
  visao::reconhecimento_para_json(r, e);
  EXPECT_EQ(
      saida,
      R"({"sugestao":{"tipo":"carta","confianca":0.16666667,"linha":"esporte"},"segura":false,)"
      R"("tipos":[["carta",0.16666667],["moeda",null]],"parecidas":[{"item":"abc",)"
      R"("titulo":"Um \"x\"","miniatura":"miniaturas/a.jpg","semelhanca":0.9,)"
      R"("possivel_repetida":true}]})");

  saida.clear();
  auto e2 = json::Escritor::compacto(saida);
  const std::vector<ParRepetido> pares{{"a", "b", 0.95f}};
  visao::repetidas_para_json(pares, e2);
  EXPECT_EQ(saida, R"([{"a":"a","b":"b","semelhanca":0.95}])");
}

}  // namespace
