// Cost of a message lookup: time and heap allocations per call. The bundles are built before
// the timed loops; a lookup should cost no parsing and no allocation beyond its result.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "colecao/idioma.hpp"

namespace {
std::atomic<long> alocacoes{0};
}  // namespace

// Both out of line: inlined, g++ pairs malloc() with delete, or new with free(), and reports a
// mismatch.
[[gnu::noinline]] void* operator new(std::size_t n) {
  alocacoes.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

template <typename F>
void medir(benchmark::State& state, F&& chamada) {
  benchmark::DoNotOptimize(idioma::frase("tipo-moeda"));  // first use builds the bundles
  const long antes = alocacoes.load();
  for (auto _ : state) benchmark::DoNotOptimize(chamada());
  state.counters["allocs/call"] = benchmark::Counter(static_cast<double>(alocacoes.load() - antes) /
                                                     static_cast<double>(state.iterations()));
}

void BM_frase_simples(benchmark::State& state) {
  medir(state, [] { return idioma::frase("msg-nenhuma-aberta"); });
}
BENCHMARK(BM_frase_simples);

void BM_frase_com_argumentos_e_plural(benchmark::State& state) {
  const idioma::Argumentos args{
      {"qtd_itens", "1.234"}, {"itens", 1234}, {"qtd_pecas", "1"}, {"pecas", 1}};
  medir(state, [&] { return idioma::frase("rel-itens-pecas", args); });
}
BENCHMARK(BM_frase_com_argumentos_e_plural);

void BM_traduzir_categoria_plural_en(benchmark::State& state) {
  const idioma::Argumentos args{{"n", 3}, {"qtd", "3"}};
  medir(state, [&] { return idioma::traduzir("en", "rel-referencias", args); });
}
BENCHMARK(BM_traduzir_categoria_plural_en);

void BM_traduzir_fallback_para_o_id(benchmark::State& state) {
  medir(state, [] { return idioma::traduzir("xx", "grau-moedas-zz-nome"); });
}
BENCHMARK(BM_traduzir_fallback_para_o_id);

// The one-time cost of the first lookup: parsing the nine files.
void BM_montar_pacotes(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(idioma::montar_pacotes(idioma::ARQUIVOS_FTL));
}
BENCHMARK(BM_montar_pacotes)->Unit(benchmark::kMicrosecond);

}  // namespace
