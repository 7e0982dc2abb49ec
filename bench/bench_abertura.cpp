// Opening the large collection of bench/grande.hpp (10,000 pieces, the colecao.json that
// gerar_colecao writes): the command abrir_colecao as the page calls it, from the folder to the
// answer's text, beside its two references: the engine's own read of colecao.json (the file read
// and parsed) and the writing of the view's JSON from the open collection.
//
// BM_abrir_colecao also times the two references between its own runs and reports the ratio of
// the command to their sum ("razao"), so that the load of the machine weighs on both alike.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/aplicacao.hpp"
#include "app/despacho.hpp"
#include "bench/amostra.hpp"
#include "bench/aplicacao.hpp"
#include "bench/grande.hpp"
#include "colecao/acervo.hpp"
#include "colecao/json.hpp"
#include "colecao/visao.hpp"

namespace {

namespace fs = std::filesystem;

using bancada::SemEventos;
using bancada::SemLancador;

// The collection written once in a temporary folder, which also holds the settings.
struct Ambiente {
  amostra::Pasta raiz;
  fs::path pasta = *raiz / "Grande";
  std::uintmax_t bytes = 0;

  Ambiente() {
    ::setenv("APPDATA", (*raiz).c_str(), 1);
    fs::create_directories(pasta);
    if (!acervo::gravar_colecao(grande::colecao(pasta))) std::abort();
    bytes = fs::file_size(pasta / "colecao.json");
  }
};

const Ambiente& ambiente() {
  static const Ambiente a;
  return a;
}

double ms_desde(std::chrono::steady_clock::time_point inicio) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
      .count();
}

// Reference 1: colecao.json read and parsed by the engine's reader.
acervo::Dados ler_colecao() {
  auto texto = acervo::ler_arquivo(ambiente().pasta / "colecao.json");
  if (!texto) std::abort();
  auto dados = acervo::dados_de_json(*texto);
  if (!dados) std::abort();
  return std::move(*dados);
}

// Reference 2: the view's JSON written from the open collection.
std::string escrever_visao(const Colecao& colecao) {
  std::string saida;
  auto escritor = json::Escritor::compacto(saida);
  visao::visao_para_json(visao::montar_visao(colecao), escritor);
  return saida;
}

Colecao colecao_lida() {
  acervo::Dados dados = ler_colecao();
  return Colecao{ambiente().pasta, std::move(dados.nome),  std::move(dados.moeda),
                 dados.versao,     std::move(dados.itens), {}};
}

void BM_ler_colecao(benchmark::State& state) {
  ambiente();
  for (auto _ : state) {
    auto dados = ler_colecao();
    benchmark::DoNotOptimize(dados.itens.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ambiente().bytes));
}
BENCHMARK(BM_ler_colecao)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_escrever_visao(benchmark::State& state) {
  const Colecao colecao = colecao_lida();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string texto = escrever_visao(colecao);
    bytes = texto.size();
    benchmark::DoNotOptimize(texto.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_escrever_visao)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_abrir_colecao(benchmark::State& state) {
  SemEventos eventos;
  app::Aplicacao aplicacao{eventos, std::make_unique<SemLancador>()};
  const nlohmann::json args{{"pasta", ambiente().pasta.string()}};
  double comando = 0;
  double referencias = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    app::Resposta resposta{false, {}};
    app::despachar(aplicacao, app::Invocacao{"abrir_colecao", args, false,
                                             [&](app::Resposta r) { resposta = std::move(r); }});
    const double ms = ms_desde(inicio);
    state.SetIterationTime(ms / 1000);
    if (!resposta.ok) state.SkipWithError(resposta.json.c_str());
    bytes = resposta.json.size();
    comando += ms;

    // Outside the command's time: the collection it installed is dropped (the first opening of
    // a session finds none to drop), and the references run.
    resposta = {};
    {
      auto aberta = aplicacao.estado().colecao.travar();
      (*aberta)->reset();
    }
    const auto referencia = std::chrono::steady_clock::now();
    Colecao colecao = colecao_lida();
    const std::string texto = escrever_visao(colecao);
    referencias += ms_desde(referencia);
    benchmark::DoNotOptimize(texto.data());
  }
  state.counters["answer_bytes"] = static_cast<double>(bytes);
  state.counters["file_bytes"] = static_cast<double>(ambiente().bytes);
  state.counters["razao"] = comando / referencias;
}
BENCHMARK(BM_abrir_colecao)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
