// Photo quality warnings: brightness and sharpness measured on a copy of at most 512 pixels.

#include <algorithm>

#include "colecao/foto.hpp"
#include "colecao/idioma.hpp"

namespace foto {

namespace {

// The longer side the measures are taken at: a larger picture is measured on a copy reduced with
// LANCZOS3, so both thresholds below compare figures taken at about one scale.
constexpr std::uint32_t LADO_DA_MEDIDA = 512;

struct Medidas {
  float media = 0.0f;    // mean luma
  float nitidez = 0.0f;  // variance of the Laplacian
};

// The mean luma covers every pixel. The Laplacian variance covers interior pixels only. A picture
// under 3 pixels on a side returns with nitidez left at 0, which then counts as blurred.
Medidas medir(const ImagemRGB& imagem) {
  const std::uint32_t w = imagem.largura, h = imagem.altura;
  const std::size_t n = std::size_t{w} * h;
  std::vector<float> luma(n);
  float soma = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t* p = imagem.dados.data() + 3 * i;
    luma[i] = (0.299f * p[0] + 0.587f * p[1]) + 0.114f * p[2];
    soma += luma[i];
  }
  Medidas m;
  m.media = soma / static_cast<float>(std::max<std::size_t>(n, 1));
  if (w < 3 || h < 3) return m;
  double s = 0.0, s2 = 0.0;
  for (std::uint32_t y = 1; y + 1 < h; ++y) {
    const float* linha = luma.data() + std::size_t{y} * w;
    const float* acima = linha - w;
    const float* abaixo = linha + w;
    for (std::uint32_t x = 1; x + 1 < w; ++x) {
      // 4-neighbour Laplacian: a flat area gives 0, so a picture without edges has a variance near
      // 0.
      const float v = -4.0f * linha[x] + (((linha[x - 1] + linha[x + 1]) + acima[x]) + abaixo[x]);
      s += v;
      s2 += static_cast<double>(v) * v;
    }
  }
  // Number of interior pixels: a 5 × 4 picture has 3 × 2 = 6.
  const double interiores = static_cast<double>(w - 2) * (h - 2);
  const double media = s / interiores;
  m.nitidez = static_cast<float>(s2 / interiores - media * media);
  return m;
}

}  // namespace

std::vector<std::string> avisos_da_foto(const ImagemRGB& imagem) {
  const Medidas m = com_lado_limitado(imagem, LADO_DA_MEDIDA, medir);
  std::vector<std::string> avisos;
  // Dark and light exclude each other. Sharpness is judged independently.
  if (m.media < 45.0f) {
    avisos.push_back(idioma::frase("aviso-foto-escura"));
  } else if (m.media > 235.0f) {
    avisos.push_back(idioma::frase("aviso-foto-clara"));
  }
  if (m.nitidez < 60.0f) avisos.push_back(idioma::frase("aviso-foto-borrada"));
  // Measured on the picture passed in, not on the reduced copy: a longer side of 600 avoids the
  // warning.
  if (std::max(imagem.largura, imagem.altura) <= 599)
    avisos.push_back(idioma::frase("aviso-foto-pequena"));
  return avisos;
}

}  // namespace foto
