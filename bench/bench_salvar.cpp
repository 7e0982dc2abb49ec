// One salvar_item on the 10,000-piece collection that gerar_colecao writes (two photos and three
// references per piece, about 16.5 MB of colecao.json), rolling copy included, beside the
// reference: a plain write + fsync of the same bytes to a file in the same folder.
//
// Saving and the reference take turns in every iteration, so the ratio ("razao": save time over
// reference time) sees the same disk and the same load on both sides.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "bench/amostra.hpp"
#include "colecao/acervo.hpp"

namespace {

namespace fs = std::filesystem;
using amostra::Pasta;
using Relogio = std::chrono::steady_clock;

// The collection as the program holds it once opened; empty when it cannot be made.
Colecao colecao_gerada(const fs::path& pasta) {
  const std::string comando = std::string(ORBISLE_GERAR_COLECAO) + " '" + pasta.string() + "'";
  if (std::system(comando.c_str()) != 0) return {};
  auto texto = acervo::ler_arquivo(pasta / "colecao.json");
  if (!texto) return {};
  auto dados = acervo::dados_de_json(*texto);
  if (!dados) return {};
  return Colecao{pasta, std::move(dados->nome), std::move(dados->moeda), dados->versao,
                 std::move(dados->itens), {}};
}

bool escrever_com_fsync(const fs::path& alvo, const std::string& texto) {
  const int fd = ::open(alvo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  std::size_t feito = 0;
  while (feito < texto.size()) {
    const ssize_t n = ::write(fd, texto.data() + feito, texto.size() - feito);
    if (n <= 0) break;
    feito += static_cast<std::size_t>(n);
  }
  const bool certo = feito == texto.size() && ::fsync(fd) == 0;
  return ::close(fd) == 0 && certo;
}

// An edit of one piece, as the editor sends it: another note each time.
bool salvar(Colecao& colecao, int vez) {
  Item peca = colecao.itens[colecao.itens.size() / 2];
  peca.notas = "Revista " + std::to_string(vez);
  return static_cast<bool>(acervo::salvar_item(colecao, std::move(peca)));
}

// The collection and its folder, made once for every run of the benchmark: twenty saves come
// first, so that every timed save also prunes the oldest copy, as on a collection in use.
struct Amostra {
  Pasta pasta;
  Colecao colecao = colecao_gerada(*pasta);
  int vez = 0;
  bool pronta = [this] {
    for (; vez < 20; ++vez) {
      if (colecao.itens.empty() || !salvar(colecao, vez)) return false;
    }
    return true;
  }();
};

void BM_SalvarItem(benchmark::State& state) {
  static Amostra amostra;
  if (!amostra.pronta) return state.SkipWithError("the collection could not be made");
  Colecao& colecao = amostra.colecao;
  int& vez = amostra.vez;
  const Pasta& pasta = amostra.pasta;
  const fs::path referencia = *pasta / "referencia.json";
  double salvando = 0, escrevendo = 0;
  for (auto _ : state) {
    const auto inicio = Relogio::now();
    if (!salvar(colecao, ++vez)) return state.SkipWithError("save failed");
    const auto salvo = Relogio::now();
    state.SetIterationTime(std::chrono::duration<double>(salvo - inicio).count());
    salvando += std::chrono::duration<double>(salvo - inicio).count();

    // A save lets the copy it pruned go on a thread of its own after it returns, which gives the
    // copy's blocks back to the disk: that is over before the reference is timed.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // The same bytes the save just wrote.
    const auto texto = acervo::ler_arquivo(*pasta / "colecao.json");
    if (!texto) return state.SkipWithError("read failed");
    const auto antes = Relogio::now();
    if (!escrever_com_fsync(referencia, *texto)) return state.SkipWithError("write failed");
    escrevendo += std::chrono::duration<double>(Relogio::now() - antes).count();
  }
  state.counters["referencia_ms"] =
      benchmark::Counter(escrevendo * 1e3 / static_cast<double>(state.iterations()));
  state.counters["razao"] = benchmark::Counter(salvando / escrevendo);
}

// Wall time: the work is mostly waiting for the disk.
BENCHMARK(BM_SalvarItem)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

}  // namespace
