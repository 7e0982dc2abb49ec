// The collection view of 10,000 pieces with 5 price references each, built and written as
// JSON, beside reading the same collection file from disk. Every change to the collection
// answers a whole view, so building it should cost less than opening the file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "colecao/acervo.hpp"
#include "colecao/visao.hpp"

namespace {

// 10,000 pieces with 5 references each, shared by gerar_peca and the sample.
constexpr int PECAS = 10'000;
constexpr int REFERENCIAS = 5;

// Every value follows from i, so the collection is the same on every run: odd i gets one photo, i
// % 4 != 0 gets a purchase (i = 4 has none, i = 5 has one), and reference 4 is the only one in
// USD.
Item gerar_peca(int i) {
  Item item;
  // Adding i to 100000000000 gives every piece a distinct twelve-digit id, e.g. i = 7 gives
  // "100000000007".
  item.id = std::to_string(100000000000 + i);
  item.tipo = item::TIPOS[static_cast<std::size_t>(i) % item::TIPOS.size()];
  item.titulo = "Peça número " + std::to_string(i);
  item.pais = i % 2 ? "Brasil" : "Portugal";
  item.ano = std::to_string(1900 + i % 120);
  item.valor_facial = std::to_string(1 + i % 50) + " réis";
  item.catalogo = "KM#" + std::to_string(i);
  item.material = "prata";
  item.quantidade = 1 + static_cast<std::uint32_t>(i % 3);
  if (i % 4 != 0) item.compra = Compra{10.5 + i % 90, i % 3 ? "BRL" : "USD", "2024-01-15", "feira"};
  item.notas = "Comprada na feira de domingo; bom estado geral.";
  if (i % 2) {
    item.fotos.push_back(Foto{"fotos/00112233aabbccdd.jpg", "miniaturas/00112233aabbccdd.jpg",
                              "frente", 1600, 1200});
  }
  for (int r = 0; r < REFERENCIAS; ++r) {
    item.referencias.push_back(Referencia{
        "leilão " + std::to_string(r), "https://example.com/lote/" + std::to_string(i * 10 + r),
        "2024-0" + std::to_string(1 + r) + "-10", 12.25 + (i % 40) + r * 3.5,
        r == 4 ? "USD" : "BRL", std::nullopt, r % 2 == 0});
  }
  item.criado = item.alterado = "2025-01-02T10:00:00-03:00";
  return item;
}

// The collection in memory and saved in a temporary folder, made once for both benchmarks.
struct Amostra {
  Colecao colecao;
  std::filesystem::path arquivo;

  // The folder name carries the process id, so two runs at the same time do not share a folder; if
  // the collection cannot be written, the process exits with status 1.
  Amostra() {
    colecao.pasta = std::filesystem::temp_directory_path() /
                    ("orbisle-bench-valor-" + std::to_string(::getpid()));
    colecao.nome = "Coleção de teste";
    colecao.moeda = "BRL";
    for (int i = 0; i < PECAS; ++i) colecao.itens.push_back(gerar_peca(i));
    std::filesystem::create_directories(colecao.pasta);
    if (auto gravado = acervo::gravar_colecao(colecao); !gravado) {
      std::fprintf(stderr, "could not write the sample collection: %s\n",
                   gravado.error().mensagem.c_str());
      std::exit(1);
    }
    arquivo = colecao.pasta / "colecao.json";
  }
  // Removes the folder when the static is destroyed; the error_code overload reports failure
  // instead of throwing it.
  ~Amostra() {
    std::error_code ec;
    std::filesystem::remove_all(colecao.pasta, ec);
  }
};

Amostra& amostra() {
  static Amostra a;
  return a;
}

// Each iteration builds the whole view and writes it as compact JSON; json_bytes is the size from
// the last iteration, which is the same every time.
void BM_VisaoMontarEEscrever(benchmark::State& state) {
  const Colecao& colecao = amostra().colecao;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const VisaoColecao visao = visao::montar_visao(colecao);
    std::string saida;
    auto escritor = json::Escritor::compacto(saida);
    visao::visao_para_json(visao, escritor);
    bytes = saida.size();
    benchmark::DoNotOptimize(saida.data());
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_VisaoMontarEEscrever)->Unit(benchmark::kMillisecond);

void BM_ColecaoLerDoDisco(benchmark::State& state) {
  const std::filesystem::path& arquivo = amostra().arquivo;
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Reading and parsing are both timed, as when the collection is opened; after a failure the
    // loop stops, so nothing is timed past it.
    auto texto = acervo::ler_arquivo(arquivo);
    if (!texto) {
      state.SkipWithError("the collection file could not be read");
      break;
    }
    bytes = texto->size();
    auto dados = acervo::dados_de_json(*texto);
    if (!dados) {
      state.SkipWithError("the collection file did not parse");
      break;
    }
    benchmark::DoNotOptimize(dados->itens.data());
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ColecaoLerDoDisco)->Unit(benchmark::kMillisecond);

}  // namespace
