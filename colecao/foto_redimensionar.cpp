// The separable resampler: weights computed once per axis, a vertical pass into a row of
// floats, then a horizontal pass, row by row, the rows split over the processors. Each output
// sample adds its terms in input order in 32-bit floats, so the vector loops give exactly what
// a plain loop gives, on every processor.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "colecao/foto.hpp"
#include "colecao/paralelo.hpp"

namespace foto {

namespace {

// Vector-extension types of eight floats, eight bytes and four floats. Their element-wise
// arithmetic becomes SIMD instructions where the target has them.
typedef float v8f __attribute__((vector_size(32)));
typedef std::uint8_t v8u __attribute__((vector_size(8)));
typedef float v4f __attribute__((vector_size(16)));

// The weights of one axis: output o reads `taps` inputs from inicio[o], weighing them with
// pesos[o × taps …]. Windows shorter than `taps` are padded with zero weights, which add
// nothing to the sums.
struct Eixo {
  // taps is the widest window over all outputs, so every output's weights take the same stride in
  // pesos.
  std::uint32_t taps = 1;
  std::vector<std::uint32_t> inicio;
  std::vector<float> pesos;
};

// Output o is centred at input coordinate c = (o + 0.5) × n / m. When shrinking, s = n / m widens
// the kernel to cover s inputs per output; when enlarging, s stays 1. E.g. n = 4000, m = 1000
// gives razao = 4, and output 0 is centred at c = 2.
Eixo pesos_do_eixo(std::uint32_t n, std::uint32_t m, const Filtro& filtro) {
  const float razao = static_cast<float>(n) / static_cast<float>(m);
  const float s = std::max(razao, 1.0f);
  const float alcance = filtro.suporte * s;
  std::vector<std::int64_t> de(m), ate(m);
  Eixo eixo;
  for (std::uint32_t o = 0; o < m; ++o) {
    const float c = (static_cast<float>(o) + 0.5f) * razao;
    // de is kept within [0, n − 1] and ate within [de + 1, n], so every window holds at least one
    // input, even near the edges.
    de[o] = std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor(c - alcance)), 0, n - 1);
    ate[o] =
        std::clamp<std::int64_t>(static_cast<std::int64_t>(std::ceil(c + alcance)), de[o] + 1, n);
    eixo.taps = std::max(eixo.taps, static_cast<std::uint32_t>(ate[o] - de[o]));
  }
  eixo.inicio.resize(m);
  eixo.pesos.assign(std::size_t{m} * eixo.taps, 0.0f);
  for (std::uint32_t o = 0; o < m; ++o) {
    const float c = (static_cast<float>(o) + 0.5f) * razao;
    // A window near the far edge is shifted left so that inicio + taps never passes n. Its weights
    // then start at slot de − inicio, and the slots before stay zero.
    const std::int64_t inicio = std::min<std::int64_t>(de[o], std::int64_t{n} - eixo.taps);
    eixo.inicio[o] = static_cast<std::uint32_t>(inicio);
    float* pesos = eixo.pesos.data() + std::size_t{o} * eixo.taps;
    float soma = 0.0f;
    for (std::int64_t i = de[o]; i < ate[o]; ++i) {
      // The kernel is evaluated at the distance from input pixel i's centre, i + 0.5, to c,
      // measured in units of the widened kernel.
      const float w = filtro.k((static_cast<float>(i) - c + 0.5f) / s);
      pesos[i - inicio] = w;
      soma += w;
    }
    // Dividing by the sum makes the weights add to 1, so a flat colour stays flat. A window whose
    // weights sum to exactly zero is left as it is.
    if (soma != 0.0f) {
      for (std::int64_t i = de[o]; i < ate[o]; ++i) pesos[i - inicio] /= soma;
    }
  }
  return eixo;
}

// saida[j] = Σ pesos[t] · linhas[t][j], over t in order.
__attribute__((target_clones("avx2", "default"))) void passo_vertical(
    const std::uint8_t* const* linhas, const float* pesos, std::uint32_t taps, float* saida,
    std::size_t n) {
  // Handles 32 samples per step in four 8-lane accumulators. In each lane the terms are added in
  // tap order, just like the scalar tail below.
  std::size_t j = 0;
  for (; j + 32 <= n; j += 32) {
    v8f a0 = {}, a1 = {}, a2 = {}, a3 = {};
    for (std::uint32_t t = 0; t < taps; ++t) {
      const float p = pesos[t];
      const v8f w = {p, p, p, p, p, p, p, p};
      const std::uint8_t* r = linhas[t] + j;
      v8u b0, b1, b2, b3;
      // memcpy loads eight bytes from any alignment without breaking aliasing rules.
      std::memcpy(&b0, r, 8);
      std::memcpy(&b1, r + 8, 8);
      std::memcpy(&b2, r + 16, 8);
      std::memcpy(&b3, r + 24, 8);
      a0 += w * __builtin_convertvector(b0, v8f);
      a1 += w * __builtin_convertvector(b1, v8f);
      a2 += w * __builtin_convertvector(b2, v8f);
      a3 += w * __builtin_convertvector(b3, v8f);
    }
    std::memcpy(saida + j, &a0, 32);
    std::memcpy(saida + j + 8, &a1, 32);
    std::memcpy(saida + j + 16, &a2, 32);
    std::memcpy(saida + j + 24, &a3, 32);
  }
  for (; j < n; ++j) {
    float a = 0.0f;
    for (std::uint32_t t = 0; t < taps; ++t) a += pesos[t] * static_cast<float>(linhas[t][j]);
    saida[j] = a;
  }
}

// Clamps to 0..255, then rounds halves up: 127.5 becomes 128, 127.49 stays 127, and −3 becomes 0.
std::uint8_t para_byte(float v) {
  v = std::clamp(v, 0.0f, 255.0f);
  const float inteiro = std::trunc(v);
  return static_cast<std::uint8_t>(inteiro + (v - inteiro >= 0.5f ? 1.0f : 0.0f));
}

// One output row from a row of pixels of four floats (red, green, blue, unused).
__attribute__((target_clones("avx2", "default"))) void passo_horizontal(const v4f* pixels,
                                                                        const Eixo& eixo,
                                                                        std::uint32_t largura,
                                                                        std::uint8_t* saida) {
  // Each output pixel sums taps neighbouring input pixels, with all channels at once in a
  // four-lane vector; the fourth lane is zero and is discarded.
  const std::uint32_t taps = eixo.taps;
  for (std::uint32_t x = 0; x < largura; ++x) {
    const v4f* p = pixels + eixo.inicio[x];
    const float* pesos = eixo.pesos.data() + std::size_t{x} * taps;
    v4f a = {};
    for (std::uint32_t t = 0; t < taps; ++t) {
      const float w = pesos[t];
      a += (v4f){w, w, w, w} * p[t];
    }
    saida[3 * x] = para_byte(a[0]);
    saida[3 * x + 1] = para_byte(a[1]);
    saida[3 * x + 2] = para_byte(a[2]);
  }
}

}  // namespace

// Computes 3·sin(πd)·sin(πd/3)/(πd)² in double. It returns 1 at zero and 0 from distance 3 on.
float lanczos3(float x) {
  const double d = std::fabs(static_cast<double>(x));
  if (d == 0.0) return 1.0f;
  // Zero at every other whole number, exactly.
  if (d >= 3.0 || d == std::floor(d)) return 0.0f;
  const double px = std::numbers::pi * d;
  return static_cast<float>(3.0 * std::sin(px) * std::sin(px / 3.0) / (px * px));
}

// With B = 0 and C = 0.5 this reduces to 1.5a³ − 2.5a² + 1 below 1, and to −0.5a³ + 2.5a² − 4a + 2
// between 1 and 2.
float catmull_rom(float x) {
  // The cubic of B = 0, C = 0.5 in its general form.
  constexpr float B = 0.0f, C = 0.5f;
  const float a = std::fabs(x);
  if (a < 1.0f) {
    return ((12.0f - 9.0f * B - 6.0f * C) * a * a * a + (-18.0f + 12.0f * B + 6.0f * C) * a * a +
            (6.0f - 2.0f * B)) /
           6.0f;
  }
  if (a < 2.0f) {
    return ((-B - 6.0f * C) * a * a * a + (6.0f * B + 30.0f * C) * a * a +
            (-12.0f * B - 48.0f * C) * a + (8.0f * B + 24.0f * C)) /
           6.0f;
  }
  return 0.0f;
}

ImagemRGB redimensionar(const ImagemRGB& imagem, std::uint32_t largura, std::uint32_t altura,
                        const Filtro& filtro) {
  // A zero target side is raised to 1. An empty source gives a zero-filled picture of the target
  // size.
  largura = std::max(largura, 1u);
  altura = std::max(altura, 1u);
  ImagemRGB saida{largura, altura, std::vector<std::uint8_t>(std::size_t{largura} * altura * 3)};
  if (imagem.largura == 0 || imagem.altura == 0) return saida;
  const std::uint32_t w = imagem.largura, h = imagem.altura;
  // An axis whose size does not change is skipped. The plain copy and para_byte give the input
  // bytes back unchanged, since whole-number floats round to themselves.
  const bool vertical = h != altura, horizontal = w != largura;
  const Eixo linhas = vertical ? pesos_do_eixo(h, altura, filtro) : Eixo{};
  const Eixo colunas = horizontal ? pesos_do_eixo(w, largura, filtro) : Eixo{};
  const std::size_t entrada = std::size_t{w} * 3;

  // Each chunk of rows allocates its own scratch buffers once and writes only its own output rows,
  // so the workers share nothing they write.
  paralelo::repartir(altura, 8, [&](std::size_t primeira, std::size_t fim) {
    std::vector<float> meio(entrada);
    std::vector<v4f> pixels(horizontal ? w : 0);
    std::vector<const std::uint8_t*> fontes(vertical ? linhas.taps : 0);
    for (std::size_t y = primeira; y < fim; ++y) {
      if (vertical) {
        // The taps source rows for output row y start at inicio. pesos_do_eixo keeps inicio + taps
        // within h.
        const std::size_t inicio = linhas.inicio[y];
        for (std::uint32_t t = 0; t < linhas.taps; ++t) {
          fontes[t] = imagem.dados.data() + (inicio + t) * entrada;
        }
        passo_vertical(fontes.data(), linhas.pesos.data() + y * linhas.taps, linhas.taps,
                       meio.data(), entrada);
      } else {
        const std::uint8_t* fonte = imagem.dados.data() + y * entrada;
        for (std::size_t j = 0; j < entrada; ++j) meio[j] = fonte[j];
      }
      std::uint8_t* destino = saida.dados.data() + y * std::size_t{largura} * 3;
      if (horizontal) {
        // Widens the row into four-float pixels, so the horizontal pass can index whole pixels and
        // sum them as vectors.
        for (std::uint32_t x = 0; x < w; ++x) {
          pixels[x] = (v4f){meio[3 * x], meio[3 * x + 1], meio[3 * x + 2], 0.0f};
        }
        passo_horizontal(pixels.data(), colunas, largura, destino);
      } else {
        for (std::size_t j = 0; j < entrada; ++j) destino[j] = para_byte(meio[j]);
      }
    }
  });
  return saida;
}

// Scales both sides by maximo over the longer side, rounding each and never going below 1. E.g.
// 4000×3000 with maximo 1600 gives s = 0.4 and 1600×1200; 10000×3 with maximo 100 gives 100×0, and
// the 0 is raised to 1.
std::array<std::uint32_t, 2> tamanho_limitado(std::uint32_t largura, std::uint32_t altura,
                                              std::uint32_t maximo) {
  const std::uint32_t maior = std::max(largura, altura);
  if (maior <= maximo) return {largura, altura};
  const double s = static_cast<double>(maximo) / maior;
  const auto lado = [s](std::uint32_t v) {
    const double r = std::clamp(std::round(v * s), 0.0, 4294967295.0);
    return std::max<std::uint32_t>(static_cast<std::uint32_t>(r), 1);
  };
  return {lado(largura), lado(altura)};
}

// Gives the picture back unchanged when it already fits within maximo; otherwise it is resampled
// with LANCZOS3.
ImagemRGB limitar_lado(ImagemRGB imagem, std::uint32_t maximo) {
  const auto [largura, altura] = tamanho_limitado(imagem.largura, imagem.altura, maximo);
  if (largura == imagem.largura && altura == imagem.altura) return imagem;
  return redimensionar(imagem, largura, altura, LANCZOS3);
}

}  // namespace foto
