// Lookups from several threads while the bundles are still being built. Kept alone in its own
// program so that its lookups are the first of the process.

#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "colecao/idioma.hpp"

namespace {

// Eight threads start their first lookups together. Each thread does 200 rounds of one lookup by
// explicit code and one in the current language. Every result is then recomputed on the main
// thread and compared.
TEST(IdiomaConcorrencia, PrimeiroUsoDeVariasThreads) {
  constexpr int threads = 8;
  constexpr int rodadas = 200;
  // The latch counts one arrival per thread, so no thread starts looking up until all eight are
  // waiting.
  std::latch largada(threads);
  std::vector<std::vector<std::string>> resultados(threads);
  std::vector<std::jthread> grupo;
  for (int t = 0; t < threads; ++t) {
    grupo.emplace_back([&, t] {
      largada.arrive_and_wait();
      for (int r = 0; r < rodadas; ++r) {
        // (r + t) % 9 spreads the threads over the nine table entries at once. For example, thread
        // 3 in round 7 uses entry 10 % 9 = 1.
        const auto& arquivo = idioma::ARQUIVOS_FTL[static_cast<std::size_t>(r + t) % 9];
        // The selectors take r % 3, so 0, 1 and 2 reach both the exact-number and the
        // plural-category variants.
        resultados[t].push_back(idioma::traduzir(
            arquivo.codigo, "rel-itens-pecas",
            {{"qtd_itens", "1"}, {"itens", r % 3}, {"qtd_pecas", "2"}, {"pecas", r % 3}}));
        resultados[t].push_back(idioma::frase("erro-item-nao-encontrado", {{"id", "abc"}}));
      }
    });
  }
  // Destroying each jthread joins it, so every write to resultados is finished before the checks
  // below read it.
  grupo.clear();

  for (int t = 0; t < threads; ++t) {
    ASSERT_EQ(resultados[t].size(), 2u * rodadas);
    for (int r = 0; r < rodadas; ++r) {
      const auto& arquivo = idioma::ARQUIVOS_FTL[static_cast<std::size_t>(r + t) % 9];
      EXPECT_EQ(resultados[t][2 * r],
                idioma::traduzir(
                    arquivo.codigo, "rel-itens-pecas",
                    {{"qtd_itens", "1"}, {"itens", r % 3}, {"qtd_pecas", "2"}, {"pecas", r % 3}}));
      // Nothing in this test changes the current language, so frase is checked against the pt-BR
      // text.
      EXPECT_EQ(resultados[t][2 * r + 1], "não existe item abc na coleção");
    }
  }
}

// A writer flips the current language between en and ja while four readers format in it. "Moeda"
// is also accepted because it is the pt-BR text, which a reader can see before the writer's first
// call.
TEST(IdiomaConcorrencia, TrocaDeIdiomaDuranteAsBuscas) {
  // Readers see one of the codes written, never anything else.
  std::atomic<bool> parar = false;
  std::jthread escritor([&] {
    for (int i = 0; !parar; ++i) idioma::IDIOMA_ATUAL.definir(i % 2 ? "en" : "ja");
  });
  // These lookups name their code explicitly, so they do not depend on the writer.
  const auto en = idioma::traduzir("en", "tipo-moeda");
  const auto ja = idioma::traduzir("ja", "tipo-moeda");
  std::vector<std::jthread> leitores;
  std::atomic<int> ruins = 0;
  for (int t = 0; t < 4; ++t) {
    leitores.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) {
        const auto s = idioma::frase("tipo-moeda");
        if (s != en && s != ja && s != "Moeda") ++ruins;
      }
    });
  }
  // The readers are joined before the writer is told to stop, so the writer keeps flipping during
  // every read.
  leitores.clear();
  parar = true;
  escritor.join();
  // The current language is process-wide, so it is put back to pt-BR for any later test.
  idioma::IDIOMA_ATUAL.definir("pt-BR");
  EXPECT_EQ(ruins, 0);
}

}  // namespace
