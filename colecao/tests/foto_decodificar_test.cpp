// The decoders: every PNG layout, JPEG in grey, RGB and CMYK, baseline and progressive, WebP
// lossless, lossy and animated, and damaged files.

#include <gtest/gtest.h>

#include <cstdlib>

#include "colecao/tests/foto_teste.hpp"

namespace {

using foto::Canais;
using foto::Imagem;
using foto_teste::Bytes;

// Copies the 16-bit values byte for byte in the machine's own order. The decoded 16-bit samples
// are compared in that layout.
std::vector<std::uint8_t> le16(std::initializer_list<std::uint16_t> v) {
  std::vector<std::uint8_t> b(v.size() * 2);
  std::memcpy(b.data(), std::data(v), b.size());
  return b;
}

// Each PNG colour type and bit depth decodes to a fixed layout. Depths under 8 are scaled up: grey
// 1 bit gives 1 → 255, grey 4 bits gives 15 → 255 and 1 → 17. Palettes become rgb, or rgba when
// tRNS is present. A tRNS colour becomes alpha 0 only on an exact match, and every other pixel
// gets 255.
TEST(FotoDecodificar, PngLayouts) {
  const std::vector<png_color> paleta = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  png_color_16 cinza_transparente{};
  cinza_transparente.gray = 7;
  png_color_16 rgb_transparente{};
  rgb_transparente.red = 1, rgb_transparente.green = 2, rgb_transparente.blue = 3;
  // In palette-trns only index 0 has an alpha, 10; index 2 has none and gets 255. 16-bit sources
  // keep 16 bits and set dezesseis_bits.
  const struct {
    const char* nome;
    foto_teste::Png png;
    Imagem esperada;
  } casos[] = {
      {"rgb8",
       {.largura = 2,
        .altura = 1,
        .tipo = PNG_COLOR_TYPE_RGB,
        .bits = 8,
        .amostras = {1, 2, 3, 4, 5, 6}},
       {2, 1, Canais::rgb, false, {1, 2, 3, 4, 5, 6}}},
      {"rgba8",
       {.largura = 1,
        .altura = 2,
        .tipo = PNG_COLOR_TYPE_RGBA,
        .bits = 8,
        .amostras = {1, 2, 3, 4, 5, 6, 7, 8}},
       {1, 2, Canais::rgba, false, {1, 2, 3, 4, 5, 6, 7, 8}}},
      {"grey8",
       {.largura = 3,
        .altura = 1,
        .tipo = PNG_COLOR_TYPE_GRAY,
        .bits = 8,
        .amostras = {0, 128, 255}},
       {3, 1, Canais::cinza, false, {0, 128, 255}}},
      {"grey-alpha8",
       {.largura = 1,
        .altura = 1,
        .tipo = PNG_COLOR_TYPE_GRAY_ALPHA,
        .bits = 8,
        .amostras = {9, 200}},
       {1, 1, Canais::cinza_alfa, false, {9, 200}}},
      {"grey1",
       {.largura = 3, .altura = 1, .tipo = PNG_COLOR_TYPE_GRAY, .bits = 1, .amostras = {0, 1, 1}},
       {3, 1, Canais::cinza, false, {0, 255, 255}}},
      {"grey4",
       {.largura = 2, .altura = 1, .tipo = PNG_COLOR_TYPE_GRAY, .bits = 4, .amostras = {15, 1}},
       {2, 1, Canais::cinza, false, {255, 17}}},
      {"palette",
       {.largura = 3,
        .altura = 1,
        .tipo = PNG_COLOR_TYPE_PALETTE,
        .bits = 8,
        .amostras = {2, 0, 1},
        .paleta = paleta},
       {3, 1, Canais::rgb, false, {0, 0, 255, 255, 0, 0, 0, 255, 0}}},
      {"palette2",
       {.largura = 2,
        .altura = 1,
        .tipo = PNG_COLOR_TYPE_PALETTE,
        .bits = 2,
        .amostras = {1, 2},
        .paleta = paleta},
       {2, 1, Canais::rgb, false, {0, 255, 0, 0, 0, 255}}},
      {"palette-trns",
       {.largura = 2,
        .altura = 1,
        .tipo = PNG_COLOR_TYPE_PALETTE,
        .bits = 8,
        .amostras = {0, 2},
        .paleta = paleta,
        .alfas_da_paleta = {10}},
       {2, 1, Canais::rgba, false, {255, 0, 0, 10, 0, 0, 255, 255}}},
      {"grey-trns",
       {.largura = 2,
        .altura = 1,
        .tipo = PNG_COLOR_TYPE_GRAY,
        .bits = 8,
        .amostras = {7, 8},
        .transparente = cinza_transparente},
       {2, 1, Canais::cinza_alfa, false, {7, 0, 8, 255}}},
      {"rgb-trns",
       {.largura = 2,
        .altura = 1,
        .tipo = PNG_COLOR_TYPE_RGB,
        .bits = 8,
        .amostras = {1, 2, 3, 1, 2, 4},
        .transparente = rgb_transparente},
       {2, 1, Canais::rgba, false, {1, 2, 3, 0, 1, 2, 4, 255}}},
      {"rgb16",
       {.largura = 1,
        .altura = 1,
        .tipo = PNG_COLOR_TYPE_RGB,
        .bits = 16,
        .amostras = {0x1234, 0xfffe, 1}},
       {1, 1, Canais::rgb, true, le16({0x1234, 0xfffe, 1})}},
      {"grey16",
       {.largura = 2,
        .altura = 1,
        .tipo = PNG_COLOR_TYPE_GRAY,
        .bits = 16,
        .amostras = {0xabcd, 2}},
       {2, 1, Canais::cinza, true, le16({0xabcd, 2})}},
      {"rgba16",
       {.largura = 1,
        .altura = 1,
        .tipo = PNG_COLOR_TYPE_RGBA,
        .bits = 16,
        .amostras = {1, 2, 3, 0x8000}},
       {1, 1, Canais::rgba, true, le16({1, 2, 3, 0x8000})}},
  };
  // Each case is encoded by the test helper and then decoded. The case name is printed when the
  // images differ.
  for (const auto& c : casos) {
    EXPECT_EQ(foto_teste::decodificar(foto_teste::png(c.png)), c.esperada) << c.nome;
  }
}

// With 13×11 pixels, neither side is a multiple of 8, so the interlace passes are partial. The
// decoded rows must still match the source exactly.
TEST(FotoDecodificar, InterlacedPngGivesThePixels) {
  const foto::ImagemRGB fonte = foto_teste::padrao(13, 11);
  const foto_teste::Png p{.largura = 13,
                          .altura = 11,
                          .amostras = {fonte.dados.begin(), fonte.dados.end()},
                          .entrelacado = true};
  EXPECT_EQ(foto_teste::decodificar(foto_teste::png(p)),
            (Imagem{13, 11, Canais::rgb, false, fonte.dados}));
}

// Lossy codecs: each sample within `tolerancia` of the source.
void perto(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int tolerancia) {
  ASSERT_EQ(a.size(), b.size());
  int pior = 0;
  // The samples are promoted to int before subtracting, so the difference can be negative and abs
  // gives the real distance, up to 255.
  for (std::size_t i = 0; i < a.size(); ++i) pior = std::max(pior, std::abs(a[i] - b[i]));
  EXPECT_LE(pior, tolerancia);
}

// Quality 100 keeps the loss small. Colour may be off by up to 3 per sample and flat grey by up to
// 1, in both baseline and progressive files.
TEST(FotoDecodificar, JpegGreyRgbCmykBaselineAndProgressive) {
  const foto::ImagemRGB fonte = foto_teste::liso(16, 16, 200, 120, 40);
  for (bool progressivo : {false, true}) {
    const foto_teste::Jpeg rgb{.largura = 16,
                               .altura = 16,
                               .pixels = fonte.dados,
                               .qualidade = 100,
                               .progressivo = progressivo};
    const Imagem a = foto_teste::decodificar(foto_teste::jpeg(rgb));
    EXPECT_EQ(a.canais, Canais::rgb);
    EXPECT_FALSE(a.dezesseis_bits);
    EXPECT_EQ(a.largura, 16u);
    perto(a.dados, fonte.dados, 3);

    const Bytes cinza_pixels(24 * 8, 90);
    const foto_teste::Jpeg cinza{.largura = 24,
                                 .altura = 8,
                                 .componentes = 1,
                                 .pixels = cinza_pixels,
                                 .qualidade = 100,
                                 .progressivo = progressivo};
    const Imagem b = foto_teste::decodificar(foto_teste::jpeg(cinza));
    EXPECT_EQ(b.canais, Canais::cinza);
    EXPECT_EQ(b.largura, 24u);
    EXPECT_EQ(b.altura, 8u);
    perto(b.dados, cinza_pixels, 1);
  }
  // CMYK as Adobe stores it (inverted): C = 255 − 0, M = 255 − 128, Y = 255 − 255, K = 255 − 0
  // is red 255, green 127, blue 0.
  Bytes cmyk;
  for (int i = 0; i < 64; ++i) cmyk.insert(cmyk.end(), {255, 127, 0, 255});
  // The CMYK file comes back with three channels, as rgb with no alpha, within 3 of red 255, green
  // 127, blue 0.
  const Imagem c = foto_teste::decodificar(foto_teste::jpeg(
      {.largura = 8, .altura = 8, .componentes = 4, .pixels = cmyk, .qualidade = 100}));
  EXPECT_EQ(c.canais, Canais::rgb);
  Bytes esperado;
  for (int i = 0; i < 64; ++i) esperado.insert(esperado.end(), {255, 127, 0});
  perto(c.dados, esperado, 3);
}

// Lossless WebP must match exactly, with or without alpha. Lossy WebP may be off by up to 6. For
// an animation, only the first frame is returned.
TEST(FotoDecodificar, WebpLosslessLossyAndTheFirstFrameOfAnAnimation) {
  const foto::ImagemRGB fonte = foto_teste::padrao(9, 7);
  EXPECT_EQ(foto_teste::decodificar(foto_teste::webp_sem_perdas(9, 7, fonte.dados, false)),
            (Imagem{9, 7, Canais::rgb, false, fonte.dados}));

  Bytes rgba;
  // Steps one RGB pixel (3 bytes) at a time and adds an alpha of 1 + i % 255. For example, i = 0
  // gives 1 and i = 3 gives 4, so alpha varies from pixel to pixel and is never 0.
  for (std::size_t i = 0; i < fonte.dados.size(); i += 3) {
    rgba.insert(rgba.end(), {fonte.dados[i], fonte.dados[i + 1], fonte.dados[i + 2],
                             static_cast<std::uint8_t>(1 + i % 255)});
  }
  EXPECT_EQ(foto_teste::decodificar(foto_teste::webp_sem_perdas(9, 7, rgba, true)),
            (Imagem{9, 7, Canais::rgba, false, rgba}));

  const foto::ImagemRGB liso = foto_teste::liso(32, 24, 30, 160, 220);
  const Imagem perdas = foto_teste::decodificar(foto_teste::webp_com_perdas(liso));
  EXPECT_EQ(perdas.canais, Canais::rgb);
  EXPECT_EQ(perdas.largura, 32u);
  EXPECT_EQ(perdas.altura, 24u);
  perto(perdas.dados, liso.dados, 6);

  const Bytes vermelho = [] {
    Bytes b;
    for (int i = 0; i < 6 * 4; ++i) b.insert(b.end(), {255, 0, 0, 255});
    return b;
  }();
  const Bytes azul = [] {
    Bytes b;
    for (int i = 0; i < 6 * 4; ++i) b.insert(b.end(), {0, 0, 255, 255});
    return b;
  }();
  // The frames are red, blue, red. Getting red with four channels shows the first frame is
  // decoded, not a later one or a blend.
  const Imagem animada =
      foto_teste::decodificar(foto_teste::webp_animado(6, 4, {vermelho, azul, vermelho}));
  EXPECT_EQ(animada, (Imagem{6, 4, Canais::rgba, false, vermelho}));
}

// A file cut short and a file with a damaged checksum both fail with the decoder's own text.
// Asking for a format that is not supported fails with a fixed message.
TEST(FotoDecodificar, DamagedFilesFailWithTheDecodersText) {
  const foto::ImagemRGB fonte = foto_teste::padrao(40, 30);
  const Bytes png = foto_teste::png(
      {.largura = 40, .altura = 30, .amostras = {fonte.dados.begin(), fonte.dados.end()}});
  const Bytes jpeg = foto_teste::jpeg(fonte);
  const Bytes webp = foto_teste::webp_sem_perdas(40, 30, fonte.dados, false);
  for (const Bytes* b : {&png, &jpeg, &webp}) {
    const auto formato = foto::detectar_formato(*b);
    ASSERT_TRUE(formato);
    // Cut inside the header: nothing to decode.
    const std::vector<std::uint8_t> cabeca(b->begin(), b->begin() + 20);
    const auto r = foto::decodificar(*formato, cabeca, foto::LIMITES_DA_IMPORTACAO);
    ASSERT_FALSE(r);
    EXPECT_FALSE(r.error().empty());
  }
  Bytes crc = png;
  // 8 signature bytes + 4 length bytes + 4 type bytes + 13 IHDR data bytes = 29, so byte 29 is the
  // first byte of IHDR's CRC.
  crc[29] ^= 0xff;  // the header chunk's checksum
  const auto r = foto::decodificar(foto::Formato::png, crc, foto::LIMITES_DA_IMPORTACAO);
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("CRC"), std::string::npos) << r.error();

  // Valid PNG bytes decoded as gif fail with "unsupported image format", so the requested format,
  // not the content, picks the decoder.
  const auto gif = foto::decodificar(foto::Formato::gif, png, foto::LIMITES_DA_IMPORTACAO);
  ASSERT_FALSE(gif);
  EXPECT_EQ(gif.error(), "unsupported image format");
}

}  // namespace
