// The duplicate search over 10,000 pieces of two signatures each, beside OpenBLAS's sgemm
// computing the same similarities in the same run with the same number of threads.
//
// Two sgemm forms: the pairs the search needs (each block of rows against the columns from that
// block on, about half the matrix) and the whole 20,000 x 20,000 matrix. sgemm is timed alone,
// on vectors already gathered into one matrix; the search's time includes gathering its own and
// keeping the pairs past the threshold.

#include <benchmark/benchmark.h>
#include <cblas.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "colecao/paralelo.hpp"
#include "colecao/visao.hpp"

namespace {

constexpr std::size_t PECAS = 10000;
constexpr std::size_t FOTOS = 2;
constexpr std::size_t DIMENSAO = 768;

// Unit vectors in clusters of about ten pieces, so that some pairs pass the threshold.
const Colecao& acervo() {
  static const Colecao colecao = [] {
    std::mt19937 gerador(7);
    std::normal_distribution<float> normal;
    std::vector<std::vector<float>> bases(PECAS / 10, std::vector<float>(DIMENSAO));
    for (auto& b : bases) {
      for (float& x : b) x = normal(gerador);
    }
    Colecao c;
    c.pasta = "/bench";
    for (std::size_t i = 0; i < PECAS; ++i) {
      Item peca;
      peca.id = "p" + std::to_string(i);
      for (std::size_t f = 0; f < FOTOS; ++f) {
        const std::string chave = std::to_string(i * FOTOS + f);
        peca.fotos.push_back({"fotos/" + chave + ".jpg", "miniaturas/" + chave + ".jpg", "", 1, 1});
        std::vector<float> v = bases[gerador() % bases.size()];
        for (float& x : v) x += 0.3f * normal(gerador);
        float q = 0;
        for (float x : v) q += x * x;
        for (float& x : v) x /= std::sqrt(q);
        c.assinaturas[chave] = std::move(v);
      }
      c.itens.push_back(std::move(peca));
    }
    return c;
  }();
  return colecao;
}

void BM_repetidas(benchmark::State& state) {
  const auto& c = acervo();
  std::size_t pares = 0;
  for (auto _ : state) {
    auto r = visao::repetidas(c);
    pares = r.size();
    benchmark::DoNotOptimize(r);
  }
  state.counters["pares"] = static_cast<double>(pares);
  state.counters["threads"] = paralelo::processadores();
}
BENCHMARK(BM_repetidas)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The signatures row by row in collection order: 20,000 x 768.
const std::vector<float>& matriz() {
  static const std::vector<float> m = [] {
    std::vector<float> v;
    v.reserve(PECAS * FOTOS * DIMENSAO);
    for (const auto& peca : acervo().itens) {
      for (auto s : visao::vetores_das_fotos(acervo(), peca)) v.insert(v.end(), s.begin(), s.end());
    }
    return v;
  }();
  return m;
}

void sgemm(benchmark::State& state, bool so_metade) {
  openblas_set_num_threads(static_cast<int>(paralelo::processadores()));
  const auto& a = matriz();
  const int n = static_cast<int>(PECAS * FOTOS);
  const int d = static_cast<int>(DIMENSAO);
  constexpr int BLOCO = 1024;
  std::vector<float> c(static_cast<std::size_t>(BLOCO) * n);
  for (auto _ : state) {
    for (int r0 = 0; r0 < n; r0 += BLOCO) {
      const int linhas = std::min(BLOCO, n - r0);
      const int c0 = so_metade ? r0 : 0;
      cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasTrans, linhas, n - c0, d, 1.0f,
                  a.data() + static_cast<std::size_t>(r0) * d, d,
                  a.data() + static_cast<std::size_t>(c0) * d, d, 0.0f, c.data(), n - c0);
    }
    benchmark::DoNotOptimize(c.data());
    benchmark::ClobberMemory();
  }
  state.counters["threads"] = openblas_get_num_threads();
  state.SetLabel(openblas_get_corename());
}

void BM_sgemm_pares(benchmark::State& state) {
  sgemm(state, true);
}
void BM_sgemm_matriz_inteira(benchmark::State& state) {
  sgemm(state, false);
}
BENCHMARK(BM_sgemm_pares)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_sgemm_matriz_inteira)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
