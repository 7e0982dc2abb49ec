// Importing a 24-megapixel photo-like JPEG: the whole import (read, digest, decode, orientation,
// flattening, warnings, both resizes, both encodes, verified writes, the collection's save)
// beside libvips's vipsthumbnail making a 2,400-pixel JPEG at quality 90 and a 480-pixel one at
// quality 82 of the same file, in the same run; and the import's stages on their own.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "colecao/foto.hpp"
#include "colecao/tests/foto_jpeg_teste.hpp"

// The process's environment, handed to posix_spawnp so vipsthumbnail runs with the benchmark's own
// environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// 6000 × 4000 gives the 24 megapixels of the sample; one RGB copy of it takes 72,000,000 bytes.
constexpr std::uint32_t LARGURA = 6000, ALTURA = 4000;

// A coin lying on a softly lit cloth: smooth shading, a disc with relief and sharp edges, and
// sensor noise.
foto::ImagemRGB cena() {
  foto::ImagemRGB imagem{LARGURA, ALTURA,
                         std::vector<std::uint8_t>(std::size_t{LARGURA} * ALTURA * 3)};
  std::minstd_rand ruido(42);
  // The coin's radius is 35% of the height, 1,400 pixels, around the centre (3000, 2000).
  const double cx = LARGURA / 2.0, cy = ALTURA / 2.0, raio = ALTURA * 0.35;
  for (std::uint32_t y = 0; y < ALTURA; ++y) {
    for (std::uint32_t x = 0; x < LARGURA; ++x) {
      const double luz = 170 + 45 * std::sin(x * 0.0007) * std::cos(y * 0.0009);
      double r = luz, g = luz * 0.97, b = luz * 0.9;
      const double dx = x - cx, dy = y - cy;
      if (dx * dx + dy * dy < raio * raio) {
        const double relevo =
            35 * std::sin(x * 0.05 + std::sin(y * 0.01) * 3) * std::sin(y * 0.045);
        r = 150 + relevo, g = 118 + relevo * 0.9, b = 62 + relevo * 0.6;
      }
      // One integer from −6 to 6 (13 values) is added to all three channels of a pixel; seed 42
      // keeps the image the same in every run.
      const int n = static_cast<int>(ruido() % 13) - 6;
      std::uint8_t* p = imagem.dados.data() + (std::size_t{y} * LARGURA + x) * 3;
      p[0] = static_cast<std::uint8_t>(std::clamp(r + n, 0.0, 255.0));
      p[1] = static_cast<std::uint8_t>(std::clamp(g + n, 0.0, 255.0));
      p[2] = static_cast<std::uint8_t>(std::clamp(b + n, 0.0, 255.0));
    }
  }
  return imagem;
}

// As a camera writes it: quality 92, chroma sampled 2 × 2.
std::string camera(const foto::ImagemRGB& imagem) {
  const foto_teste::Bytes b = foto_teste::jpeg({.largura = imagem.largura,
                                                .altura = imagem.altura,
                                                .pixels = imagem.dados,
                                                .qualidade = 92});
  return {b.begin(), b.end()};
}

// The sample photo, written once into a folder removed at exit.
struct Amostra {
  fs::path pasta;
  fs::path arquivo;
  foto::ImagemRGB imagem;
  std::string bytes;

  // Named by process id, so two benchmark processes never share the folder; imagem is declared
  // before bytes, so it is built before camera reads it.
  Amostra()
      : pasta(fs::temp_directory_path() / ("orbisle-bench-foto-" + std::to_string(::getpid()))),
        imagem(cena()),
        bytes(camera(imagem)) {
    fs::create_directories(pasta);
    arquivo = pasta / "IMG_0001.JPG";
    std::FILE* f = std::fopen(arquivo.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  ~Amostra() {
    std::error_code e;
    fs::remove_all(pasta, e);
  }
};

// Built on first use and kept for the whole run, so the large scene is drawn and encoded only
// once.
const Amostra& amostra() {
  static const Amostra a;
  return a;
}

// A collection with one piece, in a folder of its own.
Colecao colecao_nova(const fs::path& pasta) {
  // Clearing the folder first makes each iteration import into a fresh one-piece collection with
  // no photo left from the one before.
  fs::remove_all(pasta);
  Item peca;
  peca.id = "p00000000001";
  peca.titulo = "1 real 1994";
  peca.criado = peca.alterado = "2024-05-01T10:20:30-03:00";
  Colecao colecao{pasta, "Moedas", "BRL", 1, {peca}, {}};
  (void)acervo::gravar_colecao(colecao);
  return colecao;
}

// Runs vipsthumbnail on fonte with -s lado, writing to saida at JPEG quality qualidade through the
// [Q=…] suffix; returns true only when the program started and exited with status 0.
bool vipsthumbnail(const fs::path& fonte, std::uint32_t lado, int qualidade,
                   const fs::path& saida) {
  std::string programa = "vipsthumbnail";
  std::string arquivo = fonte.string();
  std::string tamanho = std::to_string(lado);
  std::string destino = saida.string() + "[Q=" + std::to_string(qualidade) + "]";
  std::string s = "-s", o = "-o";
  char* argv[] = {programa.data(), arquivo.data(), s.data(), tamanho.data(),
                  o.data(),        destino.data(), nullptr};
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  // Standard output and error go to /dev/null so the tool's messages do not mix into the
  // benchmark's report.
  posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int erro = posix_spawnp(&pid, programa.c_str(), &acoes, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&acoes);
  if (erro != 0) return false;
  int situacao = 0;
  ::waitpid(pid, &situacao, 0);
  return WIFEXITED(situacao) && WEXITSTATUS(situacao) == 0;
}

double segundos_desde(std::chrono::steady_clock::time_point inicio) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// Both in every iteration, alternating, so that the machine's state weighs on both alike. The
// time reported is the import's; the counters give both and their ratio.
void BM_ImportacaoContraVips(benchmark::State& state) {
  const Amostra& a = amostra();
  double nossa = 0, vips = 0;
  for (auto _ : state) {
    Colecao colecao = colecao_nova(a.pasta / "colecao");
    auto inicio = std::chrono::steady_clock::now();
    const auto r =
        acervo::importar_foto(colecao, "p00000000001", a.arquivo.string(), "frente", false);
    const double t = segundos_desde(inicio);
    // A 6000-pixel-wide source limited to 2,400 across must come out exactly 2,400 wide; anything
    // else stops the run.
    if (!r || r->foto.largura != 2400) {
      state.SkipWithError("the import failed");
      break;
    }
    // Under UseManualTime only the import's time is the iteration's; the vipsthumbnail time goes
    // only into the counters.
    state.SetIterationTime(t);
    nossa += t;

    inicio = std::chrono::steady_clock::now();
    if (!vipsthumbnail(a.arquivo, 2400, 90, a.pasta / "vips-2400.jpg") ||
        !vipsthumbnail(a.arquivo, 480, 82, a.pasta / "vips-480.jpg")) {
      state.SkipWithError("vipsthumbnail (libvips-tools) did not run");
      break;
    }
    vips += segundos_desde(inicio);
  }
  // Dividing by at least 1 keeps the averages finite when the first iteration breaks off; razao is
  // import over vipsthumbnail, so 300 ms against 200 ms gives 1.5.
  const auto n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["importacao_ms"] = 1000 * nossa / n;
  state.counters["vipsthumbnail_ms"] = 1000 * vips / n;
  state.counters["razao"] = vips > 0 ? nossa / vips : 0;
  state.counters["arquivo_MB"] = static_cast<double>(a.bytes.size()) / 1e6;
}

// --- Stages ---

void BM_Decodificar(benchmark::State& state) {
  const std::string& b = amostra().bytes;
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(b.data()),
                                            b.size());
  for (auto _ : state) {
    auto imagem = foto::decodificar(foto::Formato::jpeg, bytes, foto::LIMITES_DA_IMPORTACAO);
    benchmark::DoNotOptimize(imagem);
  }
}

void BM_Limitar(benchmark::State& state) {
  const foto::ImagemRGB& imagem = amostra().imagem;
  for (auto _ : state) {
    // 2400 × 1600 keeps the 3:2 shape of 6000 × 4000, each side divided by 2.5.
    auto menor = foto::redimensionar(imagem, 2400, 1600, foto::LANCZOS3);
    benchmark::DoNotOptimize(menor);
  }
}

void BM_CodificarFoto(benchmark::State& state) {
  // The resize happens once, before the loop, so only the JPEG encode at the photo's quality is
  // timed.
  const foto::ImagemRGB foto = foto::redimensionar(amostra().imagem, 2400, 1600, foto::LANCZOS3);
  for (auto _ : state) {
    auto bytes = foto::codificar_jpeg(foto, foto::QUALIDADE_DA_FOTO);
    benchmark::DoNotOptimize(bytes);
  }
}

void BM_Avisos(benchmark::State& state) {
  const foto::ImagemRGB foto = foto::redimensionar(amostra().imagem, 2400, 1600, foto::LANCZOS3);
  for (auto _ : state) {
    auto avisos = foto::avisos_da_foto(foto);
    benchmark::DoNotOptimize(avisos);
  }
}

void BM_Recorte(benchmark::State& state) {
  const foto::ImagemRGB& imagem = amostra().imagem;
  for (auto _ : state) {
    // Runs on the full-size 6000 × 4000 image, not the reduced one.
    auto recorte = foto::detectar_recorte(imagem);
    benchmark::DoNotOptimize(recorte);
  }
}

// Ten fixed iterations, since each one runs a whole import plus two vipsthumbnail processes.
BENCHMARK(BM_ImportacaoContraVips)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_Decodificar)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Limitar)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CodificarFoto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Avisos)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Recorte)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
