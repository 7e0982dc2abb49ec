// Saving a collection of 10,000 pieces: the verified write beside a plain write + fsync of the
// same bytes, and the whole save (copy into "copias", read-back check, verified write).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "bench/amostra.hpp"
#include "colecao/acervo.hpp"

namespace {

namespace fs = std::filesystem;
using amostra::colecao_grande;
using amostra::Pasta;

// The bytes of the collection file, as a save writes them.
std::string texto_da_colecao(const fs::path& pasta) {
  if (!acervo::gravar_colecao(colecao_grande(pasta))) return {};
  return acervo::ler_arquivo(pasta / "colecao.json").value_or("");
}

void BM_GravarSeguro(benchmark::State& state) {
  Pasta pasta;
  const std::string texto = texto_da_colecao(*pasta);
  for (auto _ : state) {
    if (!acervo::gravar_seguro(*pasta / "colecao.json", texto)) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texto.size()));
}

void BM_EscritaSimplesComFsync(benchmark::State& state) {
  Pasta pasta;
  const std::string texto = texto_da_colecao(*pasta);
  const fs::path alvo = *pasta / "colecao.json";
  for (auto _ : state) {
    const int fd = ::open(alvo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    std::size_t feito = 0;
    while (feito < texto.size()) {
      const ssize_t n = ::write(fd, texto.data() + feito, texto.size() - feito);
      if (n <= 0) break;
      feito += static_cast<std::size_t>(n);
    }
    if (feito != texto.size() || ::fsync(fd) != 0) state.SkipWithError("write failed");
    ::close(fd);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texto.size()));
}

void BM_GravarColecao(benchmark::State& state) {
  Pasta pasta;
  const Colecao colecao = colecao_grande(*pasta);
  for (auto _ : state) {
    if (!acervo::gravar_colecao(colecao)) state.SkipWithError("save failed");
  }
}

// Wall time: the work is mostly waiting for the disk.
BENCHMARK(BM_GravarSeguro)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EscritaSimplesComFsync)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GravarColecao)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
