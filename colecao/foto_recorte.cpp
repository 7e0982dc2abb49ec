// The background crop: the piece's box on a plain background, told from the border's colour.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "colecao/foto.hpp"
#include "colecao/paralelo.hpp"

namespace foto {

namespace {

using Cor = std::array<std::uint8_t, 3>;

// The largest of the three channel differences.
int distancia(const std::uint8_t* pixel, const Cor& cor) {
  return std::max(
      {std::abs(pixel[0] - cor[0]), std::abs(pixel[1] - cor[1]), std::abs(pixel[2] - cor[2])});
}

}  // namespace

// Returns the element at position size / 2 after a partial sort, so with an even count it gives
// the upper of the two middle values, with no averaging; e.g. 10, 20, 30, 40 gives 30. The grid in
// detectar_recorte always includes the sample at (0, 0), so the span it passes is never empty.
std::uint8_t mediana_do_canal(std::span<const std::array<std::uint8_t, 3>> amostras, int canal) {
  std::vector<std::uint8_t> valores;
  valores.reserve(amostras.size());
  for (const Cor& a : amostras) valores.push_back(a[static_cast<std::size_t>(canal)]);
  const auto meio = valores.begin() + static_cast<std::ptrdiff_t>(valores.size() / 2);
  std::nth_element(valores.begin(), meio, valores.end());
  return *meio;
}

// Worked sizes for W = 1000, H = 800: border band d = 16, grid step s = 4, column threshold tc =
// 16 and row threshold tr = 20 standing-out pixels.
std::optional<Recorte> detectar_recorte(const ImagemRGB& imagem) {
  const std::uint32_t W = imagem.largura, H = imagem.altura;
  // Images narrower or shorter than 32 pixels are never cropped.
  if (W < 32 || H < 32) return std::nullopt;
  const std::uint32_t d = std::max(std::min(W, H) / 50, 2u);
  const std::uint32_t s = std::max((W + H) / 400, 1u);
  // Each threshold is scaled to the length it counts along: a column spans H pixels, so it needs
  // tc; a row spans W pixels, so it needs tr.
  const std::uint32_t tc = std::max(H / 50, 3u);
  const std::uint32_t tr = std::max(W / 50, 3u);
  const auto pixel = [&](std::uint32_t x, std::uint32_t y) {
    return imagem.dados.data() + (std::size_t{y} * W + x) * 3;
  };

  // The border band, sampled on a grid.
  std::vector<Cor> amostras;
  for (std::uint32_t y = 0; y < H; y += s) {
    for (std::uint32_t x = 0; x < W; x += s) {
      // Keeps only grid points within d pixels of an edge; H - d and W - d cannot wrap, since d is
      // at most a fiftieth of a side of at least 32.
      if (y < d || y >= H - d || x < d || x >= W - d) {
        const std::uint8_t* p = pixel(x, y);
        amostras.push_back({p[0], p[1], p[2]});
      }
    }
  }
  // Takes the median of each channel separately, so the background colour may match no single
  // sample.
  const Cor fundo = {mediana_do_canal(amostras, 0), mediana_do_canal(amostras, 1),
                     mediana_do_canal(amostras, 2)};
  const auto diferentes = std::ranges::count_if(
      amostras, [&](const Cor& a) { return distancia(a.data(), fundo) > 40; });
  // No crop when more than one border sample in five differs from the background by over 40; e.g.
  // with 1000 samples, 201 differing ones are enough to give up.
  if (5 * static_cast<std::size_t>(diferentes) > amostras.size()) return std::nullopt;

  // Pixels that stand out from the background, counted per column and per row.
  std::vector<std::uint32_t> colunas(W, 0), linhas(H, 0);
  std::mutex juntar;
  // Each chunk of rows writes its row counts straight into its own slots of linhas. It keeps
  // private column counts and adds them into colunas once, under the mutex.
  paralelo::repartir(H, 64, [&](std::size_t primeira, std::size_t fim) {
    std::vector<std::uint32_t> minhas(W, 0);
    for (std::size_t y = primeira; y < fim; ++y) {
      const std::uint8_t* p = pixel(0, static_cast<std::uint32_t>(y));
      std::uint32_t n = 0;
      for (std::uint32_t x = 0; x < W; ++x, p += 3) {
        const std::uint32_t fora = distancia(p, fundo) > 48 ? 1 : 0;
        minhas[x] += fora;
        n += fora;
      }
      linhas[y] = n;
    }
    std::lock_guard lock(juntar);
    for (std::uint32_t x = 0; x < W; ++x) colunas[x] += minhas[x];
  });

  const auto alcanca = [](std::uint32_t limiar) {
    return [limiar](std::uint32_t n) { return n >= limiar; };
  };
  // The box runs from the first to the last column reaching tc, and from the first to the last row
  // reaching tr. A reverse search finds a match whenever the forward one did.
  const auto x0 = std::ranges::find_if(colunas, alcanca(tc));
  if (x0 == colunas.end()) return std::nullopt;
  const auto x1 = std::ranges::find_if(colunas.rbegin(), colunas.rend(), alcanca(tc));
  const auto y0 = std::ranges::find_if(linhas, alcanca(tr));
  if (y0 == linhas.end()) return std::nullopt;
  const auto y1 = std::ranges::find_if(linhas.rbegin(), linhas.rend(), alcanca(tr));
  const std::uint64_t esquerda = static_cast<std::uint64_t>(x0 - colunas.begin());
  // Turns the reverse iterator back into a forward index: with W = 1000 and last qualifying column
  // 899, rend - x1 is 900, minus 1 gives 899.
  const std::uint64_t direita = static_cast<std::uint64_t>(colunas.rend() - x1 - 1);
  const std::uint64_t topo = static_cast<std::uint64_t>(y0 - linhas.begin());
  const std::uint64_t base = static_cast<std::uint64_t>(linhas.rend() - y1 - 1);

  const std::uint64_t bw = direita - esquerda + 1, bh = base - topo + 1;
  const double parte = (static_cast<double>(bh) * static_cast<double>(bw)) /
                       (static_cast<double>(H) * static_cast<double>(W));
  // The box must cover between 4% and 90% of the picture's area, or nothing is cropped.
  if (parte < 0.04 || parte > 0.9) return std::nullopt;
  // The margin is 3% of the box's longer side, rounded; e.g. a 500×300 box gets 15 pixels on each
  // side, cut back at the picture's edges.
  const auto m = static_cast<std::uint64_t>(
      std::clamp(std::round(static_cast<double>(std::max(bw, bh)) * 0.03), 0.0, 4294967295.0));
  const std::uint64_t x = esquerda < m ? 0 : esquerda - m;
  const std::uint64_t y = topo < m ? 0 : topo - m;
  return Recorte{static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
                 static_cast<std::uint32_t>(std::min<std::uint64_t>(W, direita + m + 1) - x),
                 static_cast<std::uint32_t>(std::min<std::uint64_t>(H, base + m + 1) - y)};
}

// The rectangle is first clamped into the image, so one that reaches outside gives a smaller or
// empty picture. Rows are then copied one by one.
ImagemRGB recortar(const ImagemRGB& imagem, Recorte r) {
  r.x = std::min(r.x, imagem.largura);
  r.y = std::min(r.y, imagem.altura);
  r.largura = std::min(r.largura, imagem.largura - r.x);
  r.altura = std::min(r.altura, imagem.altura - r.y);
  ImagemRGB saida{r.largura, r.altura, {}};
  saida.dados.resize(std::size_t{r.largura} * r.altura * 3);
  for (std::uint32_t y = 0; y < r.altura; ++y) {
    const std::uint8_t* fonte =
        imagem.dados.data() + ((std::size_t{r.y} + y) * imagem.largura + r.x) * 3;
    std::copy_n(fonte, std::size_t{r.largura} * 3,
                saida.dados.data() + std::size_t{y} * r.largura * 3);
  }
  return saida;
}

}  // namespace foto
