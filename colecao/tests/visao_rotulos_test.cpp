// The carried label set and the zero-shot classification.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "colecao/visao.hpp"

namespace {

// Keeps only the label names, in the classification's order.
std::vector<std::string> nomes(const Classificacao& c) {
  std::vector<std::string> n;
  for (const auto& [rotulo, p] : c) n.push_back(rotulo);
  return n;
}

// The carried set has scale 100 and two groups. Each label is a 768-value vector of length 1
// within 4e-6, with every value inside [-0.737, 0.569], and names are yielded in the listed order.
TEST(Rotulos, TheCarriedSetHoldsTheTypesAndTheCardLinesAsUnitVectors) {
  const Rotulos& r = *visao::ROTULOS;
  EXPECT_EQ(r.escala, 100.0f);
  ASSERT_EQ(r.grupos.size(), 2u);
  const std::map<std::string, std::vector<std::string>> esperados{
      {"tipo", {"carta", "cedula", "medalha", "moeda", "outro", "selo"}},
      {"carta", {"esporte", "figurinha", "magic", "pokemon", "yugioh"}},
  };
  for (const auto& [grupo, rotulos] : esperados) {
    std::vector<std::string> achados;
    for (const auto& [nome, vetor] : r.grupos.at(grupo)) {
      achados.push_back(nome);
      ASSERT_EQ(vetor.size(), 768u) << nome;
      double q = 0;
      for (float x : vetor) {
        // Squares are summed in double so that float rounding over 768 terms does not blur the
        // length check.
        q += double(x) * x;
        EXPECT_TRUE(x >= -0.737f && x <= 0.569f) << nome;
      }
      EXPECT_NEAR(std::sqrt(q), 1.0, 4e-6) << nome;
    }
    EXPECT_EQ(achados, rotulos);
  }
  // Every label of "tipo" names its own type.
  for (const auto& [nome, vetor] : r.grupos.at("tipo")) {
    // Each "tipo" label must parse to a type whose code is the same text, so a winning label can
    // be turned into a type.
    const auto tipo = item::tipo_do_texto(nome);
    ASSERT_TRUE(tipo) << nome;
    EXPECT_EQ(item::codigo_do_tipo(*tipo), nome);
  }
  // One set for the whole process, whoever asks first.
  const Rotulos* de_outra = nullptr;
  // The set read from another thread has the same address, so it is built once per process.
  std::thread([&] { de_outra = &*visao::ROTULOS; }).join();
  EXPECT_EQ(de_outra, &r);
}

// Unknown keys are skipped whatever they hold, even nested arrays and objects, and an empty vector
// is kept as empty.
TEST(Rotulos, ReadsEscalaAndGruposOnceEachAndSkipsOtherKeys) {
  auto r = visao::ler_rotulos(
      R"({"modelo":{"x":[1,{}]},"escala":100.0,"grupos":{"g":{"b":[0.1,2e-05],"a":[]}},"z":null})");
  ASSERT_TRUE(r) << json::descrever(r.error());
  EXPECT_EQ(r->escala, 100.0f);
  EXPECT_EQ(r->grupos.at("g").at("b"), (std::vector<float>{0.1f, 2e-05f}));
  EXPECT_TRUE(r->grupos.at("g").at("a").empty());

  // Each text breaks one rule: a missing or repeated required key, a value of the wrong kind, a
  // scale beyond float range, text after the object, or an array at the top.
  for (const char* texto : {
           R"({"grupos":{}})",                             // no escala
           R"({"escala":1})",                              // no grupos
           R"({"escala":1,"escala":1,"grupos":{}})",       // escala twice
           R"({"escala":1,"grupos":{},"grupos":{}})",      // grupos twice
           R"({"escala":"1","grupos":{}})",                // not a number
           R"({"escala":1,"grupos":{"g":{"a":[null]}}})",  // not a number in a vector
           R"({"escala":1e39,"grupos":{}})",               // beyond 32 bits
           R"({"escala":1,"grupos":{}} x)",                // trailing characters
           R"([])",
       }) {
    EXPECT_FALSE(visao::ler_rotulos(texto)) << texto;
  }
}

TEST(Classificar, ZeroOrEmptyVectorsGiveEqualProbabilitiesInByteOrder) {
  const float sexto = 1.0f / 6.0f;
  for (const std::vector<float>& v : {std::vector<float>(768, 0.0f), std::vector<float>{}}) {
    EXPECT_EQ(visao::classificar(v, "tipo"), (Classificacao{{"carta", sexto},
                                                            {"cedula", sexto},
                                                            {"medalha", sexto},
                                                            {"moeda", sexto},
                                                            {"outro", sexto},
                                                            {"selo", sexto}}));
    EXPECT_EQ(visao::classificar(v, "carta"), (Classificacao{{"esporte", 0.2f},
                                                             {"figurinha", 0.2f},
                                                             {"magic", 0.2f},
                                                             {"pokemon", 0.2f},
                                                             {"yugioh", 0.2f}}));
  }
  EXPECT_EQ(sexto, 0.16666667f);
  // A name that is not a group gives an empty result, even when it is a label name.
  EXPECT_TRUE(visao::classificar(std::vector<float>(768), "moeda").empty());  // not a group
}

// Classifying a label's own unit vector must rank that label first. The probabilities sum to 1
// within 1e-6 and never rise down the list.
TEST(Classificar, ALabelsOwnVectorPutsItFirstAndTheGroupSumsToOne) {
  for (const auto& [grupo, rotulos] : visao::ROTULOS->grupos) {
    for (const auto& [nome, vetor] : rotulos) {
      const auto c = visao::classificar(vetor, grupo);
      ASSERT_EQ(c.size(), rotulos.size());
      EXPECT_EQ(c.front().first, nome);
      float soma = 0;
      for (const auto& [r, p] : c) soma += p;
      EXPECT_NEAR(soma, 1.0f, 1e-6f);
      for (std::size_t i = 1; i < c.size(); ++i) EXPECT_GE(c[i - 1].second, c[i].second);
    }
  }
}

// Only the first min(signature length, label length) values are multiplied.
TEST(Classificar, ComparesOverTheShorterLength) {
  // Label "a" points along index 750, label "b" along index 10.
  Rotulos r{1.0f, {{"g", {{"a", std::vector<float>(768)}, {"b", std::vector<float>(768)}}}}};
  r.grupos["g"]["a"][750] = 1;
  r.grupos["g"]["b"][10] = 1;
  std::vector<float> curto(700, 0.0f);
  // Index 750 lies past 700 values, so "a" scores 0 and "b" wins.
  curto[10] = 5;  // only b is met within 700 values
  EXPECT_EQ(nomes(visao::classificar(r, curto, "g")), (std::vector<std::string>{"b", "a"}));
  // The NaN values sit past index 768, so a result free of NaN shows they are never read.
  std::vector<float> longo(1000, NAN);  // past the labels' 768 values nothing counts
  std::fill_n(longo.begin(), 768, 0.0f);
  longo[750] = 5;
  const auto c = visao::classificar(r, longo, "g");
  EXPECT_EQ(nomes(c), (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(std::isnan(c[0].second));
}

TEST(Classificar, EqualProbabilitiesKeepByteOrderAndNotANumberNeverBreaksTheOrder) {
  // The dot products are 0.5, 0.5 and -0.5, scaled by 100 to 50, 50 and -50. c's share is too
  // small to register, so a and b each get exactly 0.5 and are listed by name.
  Rotulos r{100.0f, {{"g", {{"b", {0.5f}}, {"a", {0.5f}}, {"c", {-0.5f}}}}}};
  const auto c = visao::classificar(r, std::vector<float>{1}, "g");
  EXPECT_EQ(nomes(c), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(c[0].second, 0.5f);
  EXPECT_EQ(c[1].second, 0.5f);

  // A damaged signature: every probability is NaN, all labels are still there.
  const auto nan = visao::classificar(std::vector<float>(768, NAN), "tipo");
  ASSERT_EQ(nan.size(), 6u);
  for (const auto& [rotulo, p] : nan) EXPECT_TRUE(std::isnan(p)) << rotulo;
  // Any list holding such values sorts: numbers first, highest first, then the others.
  std::vector<float> v{NAN, 1, NAN, 3, -INFINITY, 2};
  // The comparator is handed to a standard sort over NaN, so it must still order consistently:
  // numbers highest first, negative infinity among them, and NaN last.
  std::stable_sort(v.begin(), v.end(), visao::mais_semelhante);
  EXPECT_EQ((std::vector<float>(v.begin(), v.begin() + 4)),
            (std::vector<float>{3, 2, 1, -INFINITY}));
  EXPECT_TRUE(std::isnan(v[4]) && std::isnan(v[5]));
}

}  // namespace
