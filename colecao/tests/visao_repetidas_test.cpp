// The duplicate search against its plain definition, on every processor path this machine has.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "colecao/tests/visao_teste.hpp"
#include "colecao/visao.hpp"

namespace {

using visao_teste::colecao;
using visao_teste::peca;

// The definition, written out plainly: every pair of pieces, every pair of their signatures,
// each summed in index order in 32-bit from -0; values that are not numbers passed over.
std::vector<ParRepetido> definicao(const Colecao& c) {
  auto vetores = [&](const Item& item) {
    std::vector<const std::vector<float>*> v;
    for (const auto& foto : item.fotos) {
      auto achada = c.assinaturas.find(visao::chave_da_foto(foto.arquivo));
      if (achada != c.assinaturas.end()) v.push_back(&achada->second);
    }
    return v;
  };
  std::vector<ParRepetido> pares;
  for (std::size_t i = 0; i < c.itens.size(); ++i) {
    for (std::size_t j = i + 1; j < c.itens.size(); ++j) {
      const auto vi = vetores(c.itens[i]);
      const auto vj = vetores(c.itens[j]);
      if (vi.empty() || vj.empty()) continue;
      float melhor = std::numeric_limits<float>::lowest();
      for (const auto* x : vi) {
        for (const auto* y : vj) {
          float s = -0.0f;
          for (std::size_t k = 0; k < std::min(x->size(), y->size()); ++k) s += (*x)[k] * (*y)[k];
          if (!std::isnan(s) && s > melhor) melhor = s;
        }
      }
      if (melhor >= 0.9f) pares.push_back({c.itens[i].id, c.itens[j].id, melhor});
    }
  }
  std::stable_sort(pares.begin(), pares.end(),
                   [](const auto& a, const auto& b) { return a.semelhanca > b.semelhanca; });
  return pares;
}

std::vector<visao::Vias> vias_deste_processador() {
  std::vector<visao::Vias> vias;
  for (auto v : {visao::Vias::avx512, visao::Vias::avx2, visao::Vias::sse}) {
    if (visao::vias_disponiveis(v)) vias.push_back(v);
  }
  return vias;
}

// Asserts that every path, and the default one, gives exactly the definition's pairs.
void conferir(const Colecao& c, const std::vector<ParRepetido>& esperado) {
  EXPECT_EQ(visao::repetidas(c), esperado);
  for (auto v : vias_deste_processador()) {
    EXPECT_EQ(visao::repetidas(c, v), esperado) << "path " << static_cast<int>(v);
  }
}

TEST(Repetidas, ThresholdOrderAndWhoTakesPart) {
  const float abaixo = std::nextafter(0.9f, 0.0f);
  // One-value signatures: the similarity with {1} is the value itself.
  const auto c = colecao(
      {
          peca("p1", {"um"}), peca("p2", {"limiar"}),  // exactly 0.9 with p1
          peca("p3", {"abaixo"}),                      // just below with p1
          peca("p4", {"sem"}),                         // no signature
          peca("p5"),                                  // no photo
          peca("p6", {"nan", "um"}),  // its NaN photo passed over, its other one counts
          peca("p7", {"um", "um"}),   // the same photo twice
      },
      {{"um", {1}}, {"limiar", {0.9f}}, {"abaixo", {abaixo}}, {"nan", {NAN}}});
  const std::vector<ParRepetido> esperado{
      {"p1", "p6", 1},    {"p1", "p7", 1},    {"p6", "p7", 1},  // ties in the order met
      {"p1", "p2", 0.9f}, {"p2", "p6", 0.9f}, {"p2", "p7", 0.9f},
  };
  EXPECT_EQ(definicao(c), esperado);
  conferir(c, esperado);

  EXPECT_TRUE(visao::repetidas(colecao({peca("p1", {"um", "um"})}, {{"um", {1}}})).empty());
  EXPECT_TRUE(visao::repetidas(colecao({}, {})).empty());
}

// Unit vectors in clusters, so that many pairs fall on both sides of the threshold, with a few
// signatures that only a damaged file holds: other lengths, values that are not numbers.
Colecao acervo_aleatorio(std::size_t pecas, unsigned semente) {
  std::mt19937 gerador(semente);
  std::normal_distribution<float> normal;
  std::uniform_real_distribution<float> uniforme;
  const auto unitario = [](std::vector<float> v) {
    float q = 0;
    for (float x : v) q += x * x;
    for (float& x : v) x /= std::sqrt(q);
    return v;
  };
  std::vector<std::vector<float>> bases(pecas / 10 + 1);
  for (auto& b : bases) {
    b.resize(768);
    for (float& x : b) x = normal(gerador);
    b = unitario(b);
  }
  std::vector<Item> itens;
  Assinaturas assinaturas;
  for (std::size_t i = 0; i < pecas; ++i) {
    Item item = peca("p" + std::to_string(i));
    const std::size_t fotos = gerador() % 4;  // 0 to 3
    for (std::size_t f = 0; f < fotos; ++f) {
      const std::string chave = std::to_string(i) + "-" + std::to_string(f);
      item.fotos.push_back(peca("x", {chave}).fotos[0]);
      std::vector<float> v = bases[gerador() % bases.size()];
      const float ruido = 0.004f + 0.02f * uniforme(gerador);
      for (float& x : v) x += ruido * normal(gerador);
      assinaturas[chave] = unitario(v);
    }
    if (i % 50 == 7 && !item.fotos.empty()) {  // a photo shared with the previous piece
      item.fotos.push_back(itens.back().fotos.empty() ? item.fotos[0] : itens.back().fotos[0]);
    }
    itens.push_back(std::move(item));
  }
  // Damaged signatures.
  auto& primeira = assinaturas.begin()->second;
  auto copia = [&](std::size_t n) {
    return std::vector<float>(primeira.begin(), primeira.begin() + n);
  };
  itens.push_back(peca("curta", {"curta"}));
  assinaturas["curta"] = copia(500);
  itens.push_back(peca("vazia", {"vazia"}));
  assinaturas["vazia"] = {};
  itens.push_back(peca("longa", {"longa"}));
  assinaturas["longa"] = copia(768);
  assinaturas["longa"].resize(900, 1e30f);
  itens.push_back(peca("nan", {"nan", "infinita"}));
  assinaturas["nan"] = copia(768);
  assinaturas["nan"][300] = NAN;
  assinaturas["infinita"] = copia(768);
  assinaturas["infinita"][10] = INFINITY;
  return colecao(std::move(itens), std::move(assinaturas));
}

TEST(Repetidas, EqualsThePlainDefinitionExactly) {
  for (auto [pecas, semente] : {std::pair{40u, 1u}, {700u, 2u}}) {
    const auto c = acervo_aleatorio(pecas, semente);
    const auto esperado = definicao(c);
    EXPECT_GT(esperado.size(), pecas / 20) << "the data must put pairs past the threshold";
    SCOPED_TRACE(pecas);
    conferir(c, esperado);
  }
}

}  // namespace
