// The signature of one stored photo (2,400 x 1,800 JPEG) with a generated model the size of the
// catalogue's (a base vision transformer, about 86 million int8 parameters): the whole call, and
// its two halves, decoding + resizing into the model's input and the model's run.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <turbojpeg.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "colecao/modelo.hpp"
#include "colecao/tests/gerador_onnx.hpp"
#include "colecao/visao.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int LARGURA = 2400;
constexpr int ALTURA = 1800;
constexpr const char* ARQUIVO = "fotos/0123456789abcdef.jpg";

// A folder with the photo and the model, removed at exit.
struct Cenario {
  fs::path pasta;
  std::shared_ptr<Sessao> sessao;

  // The photo is written first, ORT_DYLIB_PATH is set before modelo::ambiente_onnx is called, and
  // the generated model is written to disk before abrir_sessao opens it; any failure ends the
  // process through falhar.
  Cenario() {
    std::string molde = (fs::temp_directory_path() / "orbisle-bench-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX of molde in place, which is why molde is a mutable
    // string passed through data().
    pasta = ::mkdtemp(molde.data());
    gravar_foto();
    ::setenv("ORT_DYLIB_PATH", ORBISLE_ONNXRUNTIME, 1);
    if (const auto& iniciado = modelo::ambiente_onnx(); !iniciado) falhar(iniciado.error());
    const fs::path arquivo = pasta / "modelo.onnx";
    if (!gerador_onnx::gravar(arquivo, gerador_onnx::modelo_base())) falhar("cannot write model");
    auto aberta = modelo::abrir_sessao(arquivo);
    if (!aberta) falhar(aberta.error());
    sessao = *aberta;
  }
  ~Cenario() {
    std::error_code e;
    fs::remove_all(pasta, e);
  }

  // Prints the message and exits with status 1, since no benchmark here can run without its photo
  // or its model.
  [[noreturn]] static void falhar(const std::string& texto) {
    std::fprintf(stderr, "%s\n", texto.c_str());
    std::exit(1);
  }

  // Smooth shapes with sensor-like noise, as a photo of a coin on a cloth would have.
  void gravar_foto() const {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(LARGURA) * ALTURA * 3);
    // Seed 3 is fixed, so every run encodes the same pixels and the JPEG being decoded never
    // changes between runs.
    std::mt19937 gerador(3);
    std::normal_distribution<float> ruido(0.0f, 4.0f);
    for (int y = 0; y < ALTURA; ++y) {
      for (int x = 0; x < LARGURA; ++x) {
        const float dx = x - LARGURA / 2.0f, dy = y - ALTURA / 2.0f;
        // Pixels within 700 of the centre (1200, 900) form the coin: it spans x 500 to 1900 and y
        // 200 to 1600, wholly inside the frame.
        const bool moeda = dx * dx + dy * dy < 700.0f * 700.0f;
        const float base = moeda ? 150 + 60 * std::sin(x * 0.01f) * std::cos(y * 0.013f)
                                 : 60 + 20 * std::sin((x + y) * 0.002f);
        for (int c = 0; c < 3; ++c) {
          // Per channel the coin darkens from red to blue (factors 1.0, 0.85, 0.70) while the
          // cloth brightens (0.8, 0.9, 1.0); noise with standard deviation 4 is added and the sum
          // is clamped to 0 to 255.
          const float v = base * (moeda ? 1.0f - 0.15f * c : 0.8f + 0.1f * c) + ruido(gerador);
          rgb[(static_cast<std::size_t>(y) * LARGURA + x) * 3 + c] =
              static_cast<unsigned char>(std::clamp(v, 0.0f, 255.0f));
        }
      }
    }
    tjhandle tj = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long tamanho = 0;
    // Pitch 0 lets TurboJPEG take each row as LARGURA × 3 packed bytes; the file is encoded with
    // full 4:4:4 chroma at quality 90.
    if (tjCompress2(tj, rgb.data(), LARGURA, 0, ALTURA, TJPF_RGB, &jpeg, &tamanho, TJSAMP_444, 90,
                    0) != 0) {
      falhar("cannot write photo");
    }
    fs::create_directories(pasta / "fotos");
    std::FILE* f = std::fopen((pasta / ARQUIVO).c_str(), "wb");
    std::fwrite(jpeg, 1, tamanho, f);
    std::fclose(f);
    tjFree(jpeg);
    tjDestroy(tj);
  }
};

Cenario& cenario() {
  static Cenario c;
  return c;
}

void BM_assinatura_da_foto(benchmark::State& state) {
  auto& c = cenario();
  Colecao colecao{c.pasta, "Bench", "BRL", 1, {}, {}};
  for (auto _ : state) {
    // The stored signatures are emptied so that nothing left by an earlier iteration is there for
    // assinatura_da_foto to find.
    colecao.assinaturas.clear();  // computed again every time
    auto v = visao::assinatura_da_foto(colecao, *c.sessao, ARQUIVO);
    if (!v) state.SkipWithError(v.error().mensagem.c_str());
    benchmark::DoNotOptimize(v);
  }
}
// MinTime(5) keeps this slow call repeating for at least five seconds, so the result averages
// several runs.
BENCHMARK(BM_assinatura_da_foto)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

void BM_decodificar_e_redimensionar(benchmark::State& state) {
  auto& c = cenario();
  for (auto _ : state) {
    auto entrada = visao::entrada_do_modelo(c.pasta / ARQUIVO);
    if (!entrada) state.SkipWithError(entrada.error().mensagem.c_str());
    benchmark::DoNotOptimize(entrada);
  }
}
BENCHMARK(BM_decodificar_e_redimensionar)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_modelo(benchmark::State& state) {
  auto& c = cenario();
  // The input is prepared once, outside the loop, so each iteration times calcular_vetor alone.
  const auto entrada = visao::entrada_do_modelo(c.pasta / ARQUIVO);
  for (auto _ : state) {
    auto v = modelo::calcular_vetor(*c.sessao, *entrada);
    if (!v) state.SkipWithError(v.error().c_str());
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_modelo)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

}  // namespace
