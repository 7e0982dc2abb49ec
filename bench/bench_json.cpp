// Reading and writing a collection of 10,000 generated pieces in the file form, beside
// nlohmann::json parsing and dumping the same text in the same run. Throughput is in bytes of
// the pretty text per second.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "colecao/item.hpp"

namespace {

// Builds n pieces from an mt19937 seeded with 42, so the draws are the same on every run; titles
// carry accented letters and an escaped quote, and notes a newline, so reading and writing both
// meet characters that JSON must escape.
std::vector<Item> gerar(std::size_t n) {
  std::mt19937 aleatorio(42);
  const char* paises[] = {"Brasil", "Portugal", "Japão", "Alemanha", "França", "Itália"};
  const char* materiais[] = {"prata", "bronze", "cuproníquel", "papel", "aço"};
  const char* graus[] = {"ut", "r", "bc", "mbc", "sob", "fc"};
  std::vector<Item> itens;
  // Reserving n up front keeps push_back from reallocating the vector as it grows.
  itens.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    Item p;
    p.id = item::novo_id();
    p.tipo = Tipo::moeda;
    p.titulo = "Moeda de " + std::to_string(1 + aleatorio() % 1000) + " réis \"comemorativa\"";
    p.pais = paises[aleatorio() % 6];
    p.ano = std::to_string(1800 + aleatorio() % 225);
    p.valor_facial = std::to_string(aleatorio() % 500) + " réis";
    p.serie = "série " + std::to_string(aleatorio() % 9);
    p.catalogo = "KM# " + std::to_string(aleatorio() % 900);
    p.material = materiais[aleatorio() % 5];
    p.estado = graus[aleatorio() % 6];
    p.quantidade = 1 + aleatorio() % 5;
    p.compra = Compra{static_cast<double>(aleatorio() % 100000) / 100, "BRL", "2024-03-14",
                      "feira de antiguidades"};
    p.guardado_em = "álbum " + std::to_string(aleatorio() % 20) + ", folha 3";
    p.notas = "Comprada junto com a série.\nVer certificado.";
    // Two photos per piece: f = 0 gives the "frente" side and f = 1 the "verso" side.
    for (int f = 0; f < 2; ++f) {
      const std::string nome = item::novo_id() + "abcd";
      p.fotos.push_back({"fotos/" + nome + ".jpg", "miniaturas/" + nome + ".jpg",
                         f ? "verso" : "frente", 1600, 1200});
    }
    // Three references per piece; the last field is true for r = 0 and r = 2 and false for r = 1.
    for (int r = 0; r < 3; ++r)
      p.referencias.push_back(
          {"leilão " + std::to_string(r), "https://exemplo.com/lote/" + std::to_string(aleatorio()),
           "2023-11-0" + std::to_string(1 + r), static_cast<double>(aleatorio() % 50000) / 100,
           "USD", graus[aleatorio() % 6], r % 2 == 0});
    p.sugestao = Sugestao{Tipo::moeda, static_cast<float>(aleatorio() % 1000) / 1000, std::nullopt};
    p.criado = "2026-03-14T09:26:53-03:00";
    p.alterado = "2026-03-15T10:00:00-03:00";
    itens.push_back(std::move(p));
  }
  return itens;
}

// A function-local static is built on the first call and then shared, so no benchmark times the
// generation.
const std::vector<Item>& itens() {
  static const std::vector<Item> v = gerar(10000);
  return v;
}

// The pretty text of itens() is made once; both readers parse exactly these bytes, and its size is
// the unit of their throughput.
const std::string& texto() {
  static const std::string t = [] {
    std::string s;
    auto e = json::Escritor::formatado(s);
    item::itens_para_json(itens(), e);
    return s;
  }();
  return t;
}

void BM_LerItens(benchmark::State& state) {
  const std::string& t = texto();
  for (auto _ : state) {
    // A new Leitor each iteration, so every pass reads the text from the start.
    json::Leitor l(t);
    auto r = item::itens_de_json(l);
    // The count check keeps a read that stops early or fails from being reported as a fast one.
    if (!r || r->size() != 10000) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.size()));
}

void BM_NlohmannParse(benchmark::State& state) {
  const std::string& t = texto();
  for (auto _ : state) {
    auto j = nlohmann::json::parse(t);
    benchmark::DoNotOptimize(j);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.size()));
}

void BM_EscreverItens(benchmark::State& state) {
  // Every iteration writes the same collection, so the size from the last one stands for all of
  // them.
  std::size_t tamanho = 0;
  for (auto _ : state) {
    std::string s;
    auto e = json::Escritor::formatado(s);
    item::itens_para_json(itens(), e);
    tamanho = s.size();
    benchmark::DoNotOptimize(s);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * tamanho));
}

void BM_NlohmannDump(benchmark::State& state) {
  // The text is parsed once, outside the timed loop; dump(2) indents by two spaces, and its output
  // may differ in size from texto, so throughput uses the length of its own output.
  const auto j = nlohmann::json::parse(texto());
  std::size_t tamanho = 0;
  for (auto _ : state) {
    std::string s = j.dump(2);
    tamanho = s.size();
    benchmark::DoNotOptimize(s);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * tamanho));
}

BENCHMARK(BM_LerItens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EscreverItens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannDump)->Unit(benchmark::kMillisecond);

}  // namespace
