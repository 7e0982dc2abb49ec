// The image model: session creation and one image's run for a model of the catalogue model's
// size (generated, pseudo-random int8 weights), and the download's throughput from a local
// server beside curl fetching the same file from the same server in the same run.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstring>
#include <random>

#include "colecao/modelo.hpp"
#include "colecao/tests/gerador_onnx.hpp"
#include "colecao/tests/servidor_http.hpp"
#include "colecao/tests/teste.hpp"

// The process environment, passed to posix_spawnp so that curl inherits it.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// One temporary folder for the whole run; both the generated model and the downloads go under it.
const fs::path& pasta() {
  static const teste::PastaTemporaria p;
  return p();
}

// The base-size model, written once per run.
const fs::path& modelo_base() {
  // Written on the first call only; the run aborts if the file cannot be written, because neither
  // model benchmark can run without it.
  static const fs::path arquivo = [] {
    const fs::path a = pasta() / "base.onnx";
    if (!gerador_onnx::gravar(a, gerador_onnx::modelo_base())) std::abort();
    return a;
  }();
  return arquivo;
}

// A fixed input of VALORES_DA_ENTRADA floats, sin(i * 0.001), all within [-1, 1] and the same on
// every run.
std::vector<float> imagem() {
  std::vector<float> v(modelo::VALORES_DA_ENTRADA);
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<float>(std::sin(i * 0.001));
  return v;
}

void iniciar(benchmark::State& estado) {
  // Marks the benchmark as skipped, with the environment's error message, when the ONNX
  // environment is not available.
  if (const auto& r = modelo::ambiente_onnx(); !r) estado.SkipWithError(r.error().c_str());
}

// Each iteration opens a whole session; only three iterations are run, in wall time.
void BM_SessaoBase(benchmark::State& estado) {
  iniciar(estado);
  const fs::path& arquivo = modelo_base();
  for (auto _ : estado) {
    auto sessao = modelo::abrir_sessao(arquivo);
    if (!sessao) estado.SkipWithError(sessao.error().c_str());
    benchmark::DoNotOptimize(sessao);
  }
}
BENCHMARK(BM_SessaoBase)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_VetorBase(benchmark::State& estado) {
  iniciar(estado);
  auto sessao = modelo::abrir_sessao(modelo_base());
  // Returning here keeps the loop from running without a session.
  if (!sessao) {
    estado.SkipWithError(sessao.error().c_str());
    return;
  }
  const auto entrada = imagem();
  for (auto _ : estado) {
    auto vetor = modelo::calcular_vetor(**sessao, entrada);
    // A missing vector or one whose length is not 768 marks the run as failed rather than timing a
    // bad result.
    if (!vetor || vetor->size() != 768) estado.SkipWithError("the model gave no vector");
    benchmark::DoNotOptimize(vetor);
  }
}
BENCHMARK(BM_VetorBase)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// --- The download ---

const std::string CAMINHO = "/siglip-base-patch16-224-q8/vision_model_quantized.onnx";

// A file of the catalogue's size, and the server that serves it.
struct Arquivo {
  // Held by shared_ptr, so the server's responses and this object refer to the same bytes.
  std::shared_ptr<const std::string> bytes;
  std::string sha256;
  teste::ServidorHttp servidor;

  // Members start in declaration order: bytes first, then sha256, which reads *bytes, then the
  // server, whose handler reads bytes through this. Only CAMINHO is answered with the body; any
  // other path gets 404.
  Arquivo()
      : bytes(gerar()),
        sha256(gerador_onnx::sha256(*bytes)),
        servidor(
            [this](const std::string& c) -> teste::ServidorHttp::Resposta {
              if (c != CAMINHO) return {.status = 404};
              return {.corpo = bytes};
            },
            std::chrono::seconds(600), 1000) {}

  static std::shared_ptr<const std::string> gerar() {
    // MODELO.bytes long, filled 8 bytes at a time from an mt19937_64 seeded with 7; a tail shorter
    // than 8 stays zero, e.g. with 13 bytes only 0..7 are drawn and 8..12 stay '\0'.
    auto s = std::make_shared<std::string>(modelo::MODELO.bytes, '\0');
    std::mt19937_64 sorteio(7);
    for (std::size_t i = 0; i + 8 <= s->size(); i += 8) {
      const std::uint64_t x = sorteio();
      std::memcpy(s->data() + i, &x, 8);
    }
    return s;
  }
};

// One file and one server, made on first use and shared by BM_BaixarModelo and BM_Curl.
Arquivo& arquivo() {
  static Arquivo a;
  return a;
}

void BM_BaixarModelo(benchmark::State& estado) {
  Arquivo& a = arquivo();
  ::setenv("TAMBERLY_MODELOS_URL", a.servidor.base().c_str(), 1);
  const LocalModelo local{pasta() / "modelos", a.sha256, a.bytes->size()};
  std::atomic<bool> cancelar{false};
  for (auto _ : estado) {
    // Removing the folder is left out of the timing, so every timed fetch starts with nothing on
    // disk.
    estado.PauseTiming();
    fs::remove_all(local.pasta);
    estado.ResumeTiming();
    auto r = modelo::baixar(local, cancelar, {});
    if (!r) estado.SkipWithError(r.error().c_str());
  }
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * a.bytes->size()));
}
BENCHMARK(BM_BaixarModelo)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// curl(1) writing the same file from the same server: a whole process per fetch.
void BM_Curl(benchmark::State& estado) {
  Arquivo& a = arquivo();
  const std::string endereco = a.servidor.base() + CAMINHO;
  const std::string saida = (pasta() / "curl.onnx").string();
  std::string programa = "curl";
  // -s silences progress, -f makes an HTTP error a nonzero exit, and -o writes to saida.
  std::vector<std::string> args = {programa, "-s", "-f", "-o", saida, endereco};
  std::vector<char*> argv;
  // argv points into the strings in args, so args must outlive every spawn; the list ends with
  // nullptr, as posix_spawnp requires.
  for (auto& s : args) argv.push_back(s.data());
  argv.push_back(nullptr);
  for (auto _ : estado) {
    estado.PauseTiming();
    fs::remove(saida);
    estado.ResumeTiming();
    pid_t pid = 0;
    // posix_spawnp looks curl up in PATH; if it cannot be started, the loop stops.
    if (posix_spawnp(&pid, programa.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
      estado.SkipWithError("curl could not be started");
      break;
    }
    int situacao = 0;
    waitpid(pid, &situacao, 0);
    // Anything but a normal exit with status 0 marks the run as failed.
    if (!WIFEXITED(situacao) || WEXITSTATUS(situacao) != 0) estado.SkipWithError("curl failed");
  }
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * a.bytes->size()));
}
BENCHMARK(BM_Curl)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
