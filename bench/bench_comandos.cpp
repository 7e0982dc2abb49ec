// salvar_item on a collection of 10,000 pieces: the whole command as the page calls it
// (argument reading, validation, the verified save of colecao.json with its rolling copy, the
// collection view and its JSON), beside its parts.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <future>
#include <nlohmann/json.hpp>
#include <string>

#include "app/aplicacao.hpp"
#include "app/comandos.hpp"
#include "app/despacho.hpp"
#include "bench/aplicacao.hpp"
#include "colecao/acervo.hpp"
#include "colecao/json.hpp"

namespace {

namespace fs = std::filesystem;

using bancada::SemEventos;
using bancada::SemLancador;

// Builds piece i from i alone, so peca(5000) in the benchmarks describes the same piece that
// Ambiente stored under that id.
Item peca(std::size_t i) {
  Item item;
  // Adding 100000000000 gives every id 12 digits: i = 5000 yields "100000005000".
  item.id = std::to_string(100000000000 + i);
  item.tipo = static_cast<Tipo>(i % 6);
  item.titulo = "Peça número " + std::to_string(i);
  item.pais = i % 2 ? "Brasil" : "Portugal";
  item.ano = std::to_string(1900 + i % 120);
  item.valor_facial = "1 real";
  item.catalogo = "KM#" + std::to_string(i % 900);
  item.quantidade = 1 + static_cast<std::uint32_t>(i % 3);
  item.compra = Compra{12.5 + static_cast<double>(i % 40), "BRL", "2024-01-15", "feira"};
  item.notas = "guardada no álbum 3, página " + std::to_string(i % 50);
  for (int r = 0; r < 3; ++r) {
    item.referencias.push_back(Referencia{
        "leilão", "https://example.com/l/" + std::to_string(i), "2025-06-0" + std::to_string(r + 1),
        10.0 + static_cast<double>((i + static_cast<std::size_t>(r) * 7) % 90), "BRL", std::nullopt,
        r != 2});
  }
  item.criado = "2025-01-01T10:00:00-03:00";
  item.alterado = item.criado;
  return item;
}

// Each benchmark builds its own Ambiente: a temporary folder holding the settings and a
// 10,000-piece collection saved to disk and installed in the application, so the commands find an
// open collection.
struct Ambiente {
  fs::path pasta;
  SemEventos eventos;
  app::Aplicacao aplicacao{eventos, std::make_unique<SemLancador>()};

  Ambiente() {
    std::string molde = (fs::temp_directory_path() / "orbisle-bench-XXXXXX").string();
    pasta = ::mkdtemp(molde.data());
    // Settings go to the temporary folder too.
    ::setenv("APPDATA", pasta.c_str(), 1);
    Colecao colecao;
    colecao.pasta = pasta / "colecao";
    colecao.nome = "Bancada";
    colecao.moeda = "BRL";
    for (std::size_t i = 0; i < 10'000; ++i) colecao.itens.push_back(peca(i));
    fs::create_directories(colecao.pasta);
    // The collection is saved to disk before it is moved into the application; colecao is not
    // touched after the move.
    if (!acervo::gravar_colecao(colecao)) std::abort();
    if (!app::instalar_colecao(aplicacao.estado(), std::move(colecao))) std::abort();
  }
  ~Ambiente() {
    std::error_code e;
    fs::remove_all(pasta, e);
  }
};

void BM_salvar_item_comando(benchmark::State& state) {
  Ambiente ambiente;
  std::string argumento;
  {
    // The argument is built as the page would send it: item_para_json writes the piece as a
    // one-element array, which is parsed and its only element placed under "item".
    auto e = json::Escritor::compacto(argumento);
    const Item item = peca(5000);
    item::item_para_json(std::span(&item, 1), e);
  }
  const auto args = nlohmann::json{{"item", nlohmann::json::parse(argumento)[0]}};
  std::size_t bytes = 0;
  for (auto _ : state) {
    // A new promise each iteration, because a promise's value can be set only once; get() waits
    // for the callback, so the time covers the whole command even if the answer comes after
    // despachar returns.
    std::promise<app::Resposta> resposta;
    app::despachar(ambiente.aplicacao,
                   app::Invocacao{"salvar_item", args, false,
                                  [&](app::Resposta r) { resposta.set_value(std::move(r)); }});
    auto r = resposta.get_future().get();
    if (!r.ok) state.SkipWithError(r.json.c_str());
    bytes = r.json.size();
  }
  state.counters["answer_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_salvar_item_comando)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_salvar_item_corpo(benchmark::State& state) {
  Ambiente ambiente;
  for (auto _ : state) {
    // The command's body called directly with an Item, with no JSON argument to read, to compare
    // against BM_salvar_item_comando.
    auto r = app::salvar_item(ambiente.aplicacao.estado(), peca(5000));
    if (!r) state.SkipWithError("save failed");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_salvar_item_corpo)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ver_colecao(benchmark::State& state) {
  Ambiente ambiente;
  for (auto _ : state) {
    auto r = app::ver_colecao(ambiente.aplicacao.estado());
    if (!r) state.SkipWithError("no collection");
    // Passing the view text's data to DoNotOptimize keeps the compiler from dropping the work.
    benchmark::DoNotOptimize(r->texto.data());
  }
}
BENCHMARK(BM_ver_colecao)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
