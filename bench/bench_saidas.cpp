// The outputs of a collection of 10,000 pieces with thumbnails, each beside the work it cannot
// do without, measured in the same run: the report beside reading the thumbnails plus one
// verified write of the report's size; the spreadsheet export beside one save of the collection;
// the spreadsheet import beside reading the collection file, and its batch add beside the save.

#include <benchmark/benchmark.h>

#include <random>

#include "bench/amostra.hpp"
#include "colecao/acervo.hpp"
#include "colecao/planilha.hpp"
#include "colecao/relatorio.hpp"
#include "colecao/valor.hpp"

namespace {

namespace fs = std::filesystem;

// A thumbnail of 480 pixels at quality 82 takes some tens of kilobytes.
constexpr std::size_t MINIATURA_MINIMA = 24 << 10;
constexpr std::size_t MINIATURA_MAXIMA = 40 << 10;

// Built once for every benchmark: the collection saved, each first photo's thumbnail on disk,
// and the exported spreadsheet.
struct Amostra {
  amostra::Pasta pasta;
  Colecao colecao = amostra::colecao_grande(*pasta);
  std::vector<fs::path> miniaturas;
  std::size_t bytes_do_relatorio = 0;
  fs::path planilha = *pasta / "exportada.csv";

  Amostra() {
    std::mt19937_64 aleatorio(7);
    std::uniform_int_distribution<std::size_t> tamanho(MINIATURA_MINIMA, MINIATURA_MAXIMA);
    std::string bytes;
    for (const Item& item : colecao.itens) {
      const fs::path arquivo = *pasta / item.fotos.front().miniatura;
      bytes.resize(tamanho(aleatorio));
      for (char& b : bytes) b = static_cast<char>(aleatorio());
      if (miniaturas.empty()) fs::create_directories(arquivo.parent_path());
      if (!acervo::gravar_seguro(arquivo, bytes)) std::abort();
      miniaturas.push_back(arquivo);
    }
    if (!acervo::gravar_colecao(colecao)) std::abort();
    bytes_do_relatorio =
        relatorio::montar_relatorio(colecao, "Inventário", "", valor::hoje()).size();
    if (!acervo::gravar_seguro(planilha, planilha::montar_planilha(colecao.itens))) std::abort();
  }
};

Amostra& amostra_() {
  static Amostra a;
  return a;
}

void BM_Relatorio(benchmark::State& state) {
  Amostra& a = amostra_();
  for (auto _ : state) {
    const std::string pagina =
        relatorio::montar_relatorio(a.colecao, "Inventário", "Ana", valor::hoje());
    if (!acervo::gravar_seguro(*a.pasta / "relatorio.html", pagina)) state.SkipWithError("write");
  }
  state.counters["MB"] = static_cast<double>(a.bytes_do_relatorio) / 1e6;
}

void BM_MiniaturasEGravacaoDoTamanhoDoRelatorio(benchmark::State& state) {
  Amostra& a = amostra_();
  const std::string texto(a.bytes_do_relatorio, 'x');
  for (auto _ : state) {
    std::size_t lidos = 0;
    for (const fs::path& m : a.miniaturas) lidos += acervo::ler_arquivo(m).value_or("").size();
    benchmark::DoNotOptimize(lidos);
    if (!acervo::gravar_seguro(*a.pasta / "referencia.html", texto)) state.SkipWithError("write");
  }
}

void BM_ExportarPlanilha(benchmark::State& state) {
  Amostra& a = amostra_();
  for (auto _ : state) {
    if (!acervo::gravar_seguro(*a.pasta / "planilha.csv",
                               planilha::montar_planilha(a.colecao.itens))) {
      state.SkipWithError("write");
    }
  }
}

void BM_GravarColecao(benchmark::State& state) {
  Amostra& a = amostra_();
  for (auto _ : state) {
    if (!acervo::gravar_colecao(a.colecao)) state.SkipWithError("save");
  }
}

void BM_ImportarPlanilha(benchmark::State& state) {
  Amostra& a = amostra_();
  for (auto _ : state) {
    auto itens = planilha::ler_planilha(a.planilha);
    if (!itens || itens->size() != amostra::PECAS) state.SkipWithError("import");
    benchmark::DoNotOptimize(itens);
  }
}

// The import's batch add: the exported pieces back into the collection they came from, every
// id already taken, and the save; beside BM_GravarColecao.
void BM_AcrescentarPlanilha(benchmark::State& state) {
  Amostra& a = amostra_();
  const auto lidos = planilha::ler_planilha(a.planilha);
  if (!lidos) {
    state.SkipWithError("import");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    Colecao colecao = a.colecao;
    colecao.pasta = *a.pasta / "acrescentada";
    std::vector<Item> itens = *lidos;
    state.ResumeTiming();
    if (!acervo::acrescentar_itens(colecao, std::move(itens))) state.SkipWithError("add");
  }
}

void BM_LerColecao(benchmark::State& state) {
  Amostra& a = amostra_();
  for (auto _ : state) {
    auto texto = acervo::ler_arquivo(*a.pasta / "colecao.json");
    auto dados = acervo::dados_de_json(texto.value_or(""));
    if (!dados) state.SkipWithError("read");
    benchmark::DoNotOptimize(dados);
  }
}

// Wall time: much of the work is waiting for the disk.
BENCHMARK(BM_Relatorio)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_MiniaturasEGravacaoDoTamanhoDoRelatorio)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(BM_ExportarPlanilha)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GravarColecao)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportarPlanilha)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AcrescentarPlanilha)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LerColecao)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
