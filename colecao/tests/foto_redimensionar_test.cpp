// The resampler against a plain loop of its definition, the kernels, and the size rules of the
// cap and the thumbnail.

#include <gtest/gtest.h>

#include <cmath>

#include "colecao/tests/foto_teste.hpp"

namespace {

// One axis of the definition: for each output, (first input, weights).
std::vector<std::pair<std::int64_t, std::vector<float>>> eixo(std::uint32_t n, std::uint32_t m,
                                                              const foto::Filtro& f) {
  // For each output o, the centre c = (o + 0.5) · n / m is in input coordinates; when shrinking, s
  // = n / m widens the kernel so every input still counts. Example n = 4, m = 2: s = 2, c = 1 for
  // o = 0, and the taps are k((i − 0.5) / 2) for the inputs the window keeps.
  std::vector<std::pair<std::int64_t, std::vector<float>>> saida;
  const float ratio = static_cast<float>(n) / static_cast<float>(m);
  const float s = std::max(ratio, 1.0f);
  const float reach = f.suporte * s;
  for (std::uint32_t o = 0; o < m; ++o) {
    const float c = (static_cast<float>(o) + 0.5f) * ratio;
    std::int64_t a = static_cast<std::int64_t>(std::floor(c - reach));
    // The window is clamped into [0, n) and b is at least a + 1, so even a single input sample (1
    // × 1 up to 3 × 2) yields one tap.
    a = std::clamp<std::int64_t>(a, 0, n - 1);
    std::int64_t b = static_cast<std::int64_t>(std::ceil(c + reach));
    b = std::clamp<std::int64_t>(b, a + 1, n);
    std::vector<float> w;
    float soma = 0;
    for (std::int64_t i = a; i < b; ++i) {
      w.push_back(f.k((static_cast<float>(i) - c + 0.5f) / s));
      soma += w.back();
    }
    // Dividing by the sum makes the weights of each output add up to one, also where the clamped
    // edge window drops taps.
    for (float& x : w) x /= soma;
    saida.emplace_back(a, std::move(w));
  }
  return saida;
}

foto::ImagemRGB referencia(const foto::ImagemRGB& in, std::uint32_t W, std::uint32_t H,
                           const foto::Filtro& f) {
  // Separable: a vertical pass into unrounded floats of in.largura × H, then a horizontal pass;
  // only the final value is clamped to [0, 255] and rounded. The comparison is byte-exact, so this
  // order and rounding is what the resampler is held to.
  const auto linhas = eixo(in.altura, H, f);
  const auto colunas = eixo(in.largura, W, f);
  std::vector<float> meio(std::size_t{in.largura} * H * 3);
  for (std::uint32_t y = 0; y < H; ++y) {
    for (std::uint32_t j = 0; j < in.largura * 3; ++j) {
      float a = 0;
      for (std::size_t t = 0; t < linhas[y].second.size(); ++t) {
        a += linhas[y].second[t] * in.dados[(linhas[y].first + t) * in.largura * 3 + j];
      }
      meio[std::size_t{y} * in.largura * 3 + j] = a;
    }
  }
  foto::ImagemRGB out{W, H, std::vector<std::uint8_t>(std::size_t{W} * H * 3)};
  for (std::uint32_t y = 0; y < H; ++y) {
    for (std::uint32_t x = 0; x < W; ++x) {
      for (int c = 0; c < 3; ++c) {
        float a = 0;
        for (std::size_t t = 0; t < colunas[x].second.size(); ++t) {
          a += colunas[x].second[t] *
               meio[(std::size_t{y} * in.largura + colunas[x].first + t) * 3 + c];
        }
        a = std::clamp(a, 0.0f, 255.0f);
        out.dados[(std::size_t{y} * W + x) * 3 + c] = static_cast<std::uint8_t>(std::round(a));
      }
    }
  }
  return out;
}

// Both kernels are 1 at 0 and 0 at the other integers; lanczos3 is also 0 from 3 outward.
// Catmull-Rom at 0.5 is 1.5·0.125 − 2.5·0.25 + 1 = 0.5625, and at 1.5 it is −0.0625.
TEST(FotoRedimensionar, KernelValues) {
  EXPECT_EQ(foto::lanczos3(0.0f), 1.0f);
  for (float x : {1.0f, -1.0f, 2.0f, -2.0f, 3.0f, 3.5f, -7.0f}) EXPECT_EQ(foto::lanczos3(x), 0.0f);
  EXPECT_NEAR(foto::lanczos3(0.5f), 0.6079271f, 1e-6f);
  EXPECT_NEAR(foto::lanczos3(-1.5f), -0.1350949f, 1e-6f);
  EXPECT_EQ(foto::catmull_rom(0.0f), 1.0f);
  EXPECT_EQ(foto::catmull_rom(1.0f), 0.0f);
  EXPECT_EQ(foto::catmull_rom(2.0f), 0.0f);
  EXPECT_EQ(foto::catmull_rom(0.5f), 0.5625f);
  EXPECT_EQ(foto::catmull_rom(-1.5f), -0.0625f);
}

TEST(FotoRedimensionar, EqualsThePlainDefinitionWhateverTheSizes) {
  const struct {
    std::uint32_t w, h, W, H;
  } casos[] = {
      {97, 61, 23, 17},      // down on both axes, rows not a multiple of the vector width
      {300, 200, 224, 224},  // squeezed one way, stretched the other
      {5, 4, 224, 224},      // up on both axes
      {1, 1, 3, 2},          // one input sample
      {64, 40, 64, 13},      // the width stays
      {40, 64, 13, 64},      // the height stays
      {2401, 100, 2400, 100},
  };
  for (const auto& c : casos) {
    const foto::ImagemRGB in = foto_teste::padrao(c.w, c.h);
    for (const foto::Filtro& f : {foto::LANCZOS3, foto::CATMULL_ROM}) {
      EXPECT_EQ(foto::redimensionar(in, c.W, c.H, f), referencia(in, c.W, c.H, f))
          << c.w << "x" << c.h << " -> " << c.W << "x" << c.H << " support " << f.suporte;
    }
  }
  // At the same size the ratio is 1, c = o + 0.5, and each weight is k(i − o), which is zero at
  // every nonzero integer, so each output copies its input.
  const foto::ImagemRGB mesmo = foto_teste::padrao(31, 9);
  EXPECT_EQ(foto::redimensionar(mesmo, 31, 9, foto::LANCZOS3), mesmo);
}

// The longer side is brought down to maximo and the other scaled and rounded, never below 1;
// pictures already within maximo keep their size. Example 513 × 300 at 512: 300 · 512 / 513 ≈
// 299.4 gives 299; 10,000 × 2 at 2400 gives 0.48, kept as 1.
TEST(FotoRedimensionar, CapAndThumbnailSizes) {
  const struct {
    std::uint32_t w, h, maximo, W, H;
  } casos[] = {
      {2400, 2400, 2400, 2400, 2400}, {2401, 100, 2400, 2400, 100},
      {4800, 3000, 2400, 2400, 1500}, {10'000, 2, 2400, 2400, 1},
      {3000, 4000, 2400, 1800, 2400}, {2400, 1500, 480, 480, 300},
      {400, 300, 480, 400, 300},      {1800, 2400, 480, 360, 480},
      {513, 300, 512, 512, 299},      {20'000, 1, 480, 480, 1},
      {5, 20'000, 2400, 1, 2400},     {1, 1, 480, 1, 1},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(foto::tamanho_limitado(c.w, c.h, c.maximo), (std::array{c.W, c.H}))
        << c.w << "x" << c.h << " at " << c.maximo;
  }
  const foto::ImagemRGB pequena = foto_teste::padrao(40, 30);
  EXPECT_EQ(foto::limitar_lado(pequena, 40), pequena);
  // 120 × 30 at 40 becomes 40 × 10, and must match a Lanczos-3 resample to that size byte for
  // byte.
  const foto::ImagemRGB reduzida = foto::limitar_lado(foto_teste::padrao(120, 30), 40);
  EXPECT_EQ(reduzida, foto::redimensionar(foto_teste::padrao(120, 30), 40, 10, foto::LANCZOS3));
}

}  // namespace
