// The decoding bounds, told from the headers before any picture exists. This program counts
// the largest single allocation to show that nothing of a refused picture's size is asked for.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "colecao/tests/foto_teste.hpp"
#include "colecao/tests/reserva.hpp"

namespace {

std::atomic<std::size_t> maior_pedido{0};

}  // namespace

void* reserva::pedir(std::size_t n) {
  std::size_t antes = maior_pedido.load();
  while (n > antes && !maior_pedido.compare_exchange_weak(antes, n)) {
  }
  return de_malloc(n);
}

namespace {

using foto_teste::Bytes;

// The decoder's answer, and that no allocation above 16 MiB happened meanwhile.
std::string falha_sem_reservar(const Bytes& arquivo) {
  const auto formato = foto::detectar_formato(arquivo);
  EXPECT_TRUE(formato);
  maior_pedido = 0;
  const auto r = foto::decodificar(*formato, arquivo, foto::LIMITES_DA_IMPORTACAO);
  EXPECT_LT(maior_pedido.load(), std::size_t{16} << 20);
  EXPECT_FALSE(r);
  return r ? std::string() : r.error();
}

Bytes jpeg_de_tamanho(std::uint16_t largura, std::uint16_t altura, int componentes,
                      bool progressivo) {
  const foto_teste::Jpeg j{.largura = 16,
                           .altura = 16,
                           .componentes = componentes,
                           .pixels = Bytes(16 * 16 * static_cast<std::size_t>(componentes), 128),
                           .qualidade = 90,
                           .progressivo = progressivo};
  Bytes b = foto_teste::jpeg(j);
  foto_teste::definir_tamanho_jpeg(b, largura, altura);
  return b;
}

TEST(FotoLimites, PngHeadersAboveTheSideOrTheMemory) {
  using foto::LIMITE_DE_MEMORIA, foto::LIMITE_DE_TAMANHO;
  const struct {
    std::uint32_t largura, altura;
    std::uint8_t tipo, bits;
    std::string_view falha;
  } casos[] = {
      {20'001, 1, PNG_COLOR_TYPE_GRAY, 8, LIMITE_DE_TAMANHO},
      {1, 20'001, PNG_COLOR_TYPE_RGB, 8, LIMITE_DE_TAMANHO},
      // The side is read first, even where the memory would be exceeded too.
      {20'001, 20'001, PNG_COLOR_TYPE_RGBA, 16, LIMITE_DE_TAMANHO},
      {2'000'000'000, 1, PNG_COLOR_TYPE_GRAY, 8, LIMITE_DE_TAMANHO},
      {20'000, 20'000, PNG_COLOR_TYPE_RGB, 8, LIMITE_DE_MEMORIA},
      {20'000, 20'000, PNG_COLOR_TYPE_GRAY_ALPHA, 16, LIMITE_DE_MEMORIA},
      // Palettes become RGB: three bytes a pixel.
      {20'000, 20'000, PNG_COLOR_TYPE_PALETTE, 8, LIMITE_DE_MEMORIA},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(falha_sem_reservar(foto_teste::cabecalho_png(c.largura, c.altura, c.tipo, c.bits)),
              c.falha)
        << c.largura << " x " << c.altura;
  }
}

TEST(FotoLimites, JpegHeadersAboveTheMemoryOrTheSide) {
  // 20,000 × 20,000 RGB is 1,200,000,000 bytes: the memory is told before the sides.
  EXPECT_EQ(falha_sem_reservar(jpeg_de_tamanho(20'000, 20'000, 3, false)), foto::LIMITE_DE_MEMORIA);
  EXPECT_EQ(falha_sem_reservar(jpeg_de_tamanho(65'000, 65'000, 1, false)), foto::LIMITE_DE_MEMORIA);
  EXPECT_EQ(falha_sem_reservar(jpeg_de_tamanho(20'001, 16, 3, false)), foto::LIMITE_DE_TAMANHO);
  EXPECT_EQ(falha_sem_reservar(jpeg_de_tamanho(16, 20'001, 1, true)), foto::LIMITE_DE_TAMANHO);
  // 17,000 × 17,000 RGB fits (867 MB), but a progressive file needs every coefficient of the
  // picture besides: what the budget leaves is not enough, and that is told before the
  // picture's own buffer is made.
  EXPECT_EQ(falha_sem_reservar(jpeg_de_tamanho(17'000, 17'000, 3, true)), foto::LIMITE_DE_MEMORIA);
}

TEST(FotoLimites, SmallerBoundsOfAnotherCaller) {
  // 10,000 × 10,000 RGB (300 MB) within 1 GiB but above 256 MiB; no side bound.
  const Bytes j = jpeg_de_tamanho(10'000, 10'000, 3, false);
  const auto r = foto::decodificar(foto::Formato::jpeg, j, {256u << 20, 0xffffffffu});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), foto::LIMITE_DE_MEMORIA);
  const Bytes largo = jpeg_de_tamanho(30'000, 16, 3, false);
  const auto s = foto::decodificar(foto::Formato::jpeg, largo, {256u << 20, 0xffffffffu});
  ASSERT_TRUE(s) << s.error();  // damaged data is filled in, not refused
  EXPECT_EQ(s->largura, 30'000u);
}

}  // namespace
