// Kinds of file by signature, the EXIF orientation reader, the orientation table and the
// flattening to the RGB working image.

#include <gtest/gtest.h>

#include <random>

#include "colecao/tests/foto_teste.hpp"

namespace {

using foto::Canais;
using foto::Formato;
using foto::Imagem;
using foto_teste::Bytes;

std::optional<Formato> formato(std::string_view s) {
  // Views the string's characters as bytes without copying, so the string_view must outlive the
  // call.
  return foto::detectar_formato(
      std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()));
}

// Only P1 to P7 count as PNM; a RIFF file needs WEBP at offset 8, and an ftyp box is told apart by
// the bytes before it, as the two avif cases show.
TEST(Foto, KindsAreToldBySignatureInTableOrder) {
  using namespace std::string_view_literals;
  const struct {
    std::string_view bytes;
    std::optional<Formato> esperado;
  } casos[] = {
      {"\x89PNG\r\n\x1a\n rest"sv, Formato::png},
      {"\x89PNG\r\n\x1a"sv, std::nullopt},  // shorter than the signature
      {"\xff\xd8\xff\xe0"sv, Formato::jpeg},
      {"\xff\xd8\xfe"sv, std::nullopt},
      {"GIF89a..."sv, Formato::gif},
      {"GIF87a"sv, Formato::gif},
      {"RIFF\x12\x34\x56\x78WEBPVP8 "sv, Formato::webp},
      {"RIFF\x12\x34\x56\x78WAVEfmt "sv, std::nullopt},
      {"MM\0\x2a"sv, Formato::tiff},
      {"II\x2a\0"sv, Formato::tiff},
      {"DDS |"sv, Formato::dds},
      {"BM, a text that begins like a bitmap"sv, Formato::bmp},
      {"\0\0\x01\0\x01\0"sv, Formato::ico},
      {"#?RADIANCE\n"sv, Formato::hdr},
      {"\0\0\x12\x34"
       "ftypavif"sv,
       Formato::avif},
      {"\0\x01\0\0"
       "ftypavif"sv,
       std::nullopt},
      {"v/1\x01"sv, Formato::openexr},
      {"qoif...."sv, Formato::qoi},
      {"P1"sv, Formato::pnm},
      {"P4 text"sv, Formato::pnm},
      {"P7"sv, Formato::pnm},
      {"P8"sv, std::nullopt},
      {"P0"sv, std::nullopt},
      {"farbfeld"sv, Formato::farbfeld},
      {""sv, std::nullopt},
      {"plain text"sv, std::nullopt},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(formato(c.bytes), c.esperado) << testing::PrintToString(std::string(c.bytes));
  }
  // Of the kinds listed here, only PNG, JPEG and WebP can be decoded; the others are recognised
  // but refused.
  for (Formato f : {Formato::png, Formato::jpeg, Formato::webp})
    EXPECT_TRUE(foto::decodificavel(f));
  for (Formato f : {Formato::gif, Formato::tiff, Formato::bmp, Formato::qoi, Formato::avif}) {
    EXPECT_FALSE(foto::decodificavel(f));
  }
}

// --- EXIF ---

Bytes jpeg_com(const Bytes& app1) {
  // An 8 × 8 patterned JPEG whose APP1 segment carries the given block, or none when it is empty.
  return foto_teste::jpeg(foto_teste::padrao(8, 8), app1);
}

// TIFF types 1, 3 and 4 are BYTE, SHORT and LONG; the reader returns the stored value as is, even
// 0 and 9, which lie outside the eight orientations.
TEST(Foto, OrientationOfEveryValueByteOrderAndIntegerType) {
  for (std::uint32_t valor = 0; valor <= 9; ++valor) {
    for (bool grande : {false, true}) {
      for (std::uint16_t tipo : {1, 3, 4}) {
        EXPECT_EQ(foto::orientacao_exif(jpeg_com(foto_teste::exif(valor, grande, tipo))), valor)
            << valor << (grande ? " MM " : " II ") << tipo;
      }
    }
  }
  // Several values: the first counts, wherever the values are kept.
  EXPECT_EQ(foto::orientacao_exif(jpeg_com(foto_teste::exif(6, false, 3, 2))), 6u);
  // Three SHORTs need 6 bytes, more than the 4 of an entry, so these values sit after the
  // directory; two SHORTs (the case before) fit inside it.
  EXPECT_EQ(foto::orientacao_exif(jpeg_com(foto_teste::exif(8, true, 3, 3))), 8u);
  // Two LONGs take 8 bytes and also sit outside the entry.
  EXPECT_EQ(foto::orientacao_exif(jpeg_com(foto_teste::exif(5, false, 4, 2))), 5u);
}

TEST(Foto, OrientationIsOneWithoutUsableExif) {
  // A count of zero still leaves a value written in the entry, which must be ignored.
  Bytes sem_valor = foto_teste::exif(6, false, 3, 0);
  // Type 5 (RATIONAL) is not an integer type, so the value is not read.
  Bytes racional = foto_teste::exif(6, false, 5, 1);
  Bytes ordem = foto_teste::exif(6);
  // Byte 6 is the first byte of the byte-order mark, right after the six-byte "Exif\0\0" header.
  ordem[6] = 'X';
  Bytes quarenta_e_dois = foto_teste::exif(6);
  // Byte 8 is the low byte of 42 in little-endian order; 43 is not a TIFF header.
  quarenta_e_dois[8] = 43;
  Bytes diretorio_fora = foto_teste::exif(6);
  // Bytes 10 to 13 hold the first directory's offset, 8; a low byte of 0xf0 makes it 240, far past
  // the 38-byte TIFF structure.
  diretorio_fora[10] = 0xf0;
  Bytes valores_fora = foto_teste::exif(6, false, 3, 3);
  // 6 + 8 + 2 + 12 + 8 is the low byte of the second entry's value offset, which was 38; with 0xff
  // it becomes 255 in a 44-byte structure.
  valores_fora[6 + 8 + 2 + 12 + 8] = 0xff;  // offset of the values, past the block
  Bytes nao_exif = foto_teste::exif(6);
  nao_exif[0] = 'e';
  for (const Bytes& app1 : {Bytes{}, sem_valor, racional, ordem, quarenta_e_dois, diretorio_fora,
                            valores_fora, nao_exif}) {
    EXPECT_EQ(foto::orientacao_exif(jpeg_com(app1)), 1u);
  }
  // Not a JPEG at all: a PNG carrying the same block.
  const Bytes png = foto_teste::png({.largura = 1, .altura = 1, .amostras = {1, 2, 3}});
  // A PNG has no APP1 segment, so the reader falls back to 1.
  EXPECT_EQ(foto::orientacao_exif(png), 1u);
}

// The JPEG's bytes up to the EXIF segment's end, with that segment's length set to `n` body
// bytes: every shortening of the block, in a file that stays consistent.
TEST(Foto, DamagedExifBlocksNeverReadOutside) {
  // A big-endian block of 50 bytes: three SHORTs of value 3 stored after the directory.
  const Bytes bloco = foto_teste::exif(3, true, 3, 3);
  // Each n from 0 to the whole block: the segment length counts its own two bytes, so it is n + 2
  // in big-endian order, and the file ends right after the segment.
  for (std::size_t n = 0; n <= bloco.size(); ++n) {
    Bytes j = {0xff,
               0xd8,
               0xff,
               0xe1,
               static_cast<std::uint8_t>((n + 2) >> 8),
               static_cast<std::uint8_t>(n + 2)};
    j.insert(j.end(), bloco.begin(), bloco.begin() + static_cast<std::ptrdiff_t>(n));
    // Exactly sized on the heap, so that a read past the end shows under the sanitizers.
    const std::vector<std::uint8_t> exato(j.begin(), j.end());
    // The first of the three values lies at bytes 38 and 39 of the structure.
    EXPECT_EQ(foto::orientacao_exif(exato), n >= 6 + 40 ? 3u : 1u) << n;
  }
  // A fixed seed keeps the 20,000 mutations the same on every run; the result is discarded, the
  // check is only that no read leaves the buffer.
  std::mt19937 aleatorio(7);
  const Bytes original = jpeg_com(foto_teste::exif(6, false, 4, 2));
  for (int i = 0; i < 20000; ++i) {
    // The first 70 bytes: SOI, the APP1 marker and length, and 64 bytes from there on.
    Bytes m(original.begin(), original.begin() + 2 + 2 + 2 + 64);
    // Three random bytes overwritten, then the buffer is cut at a random length below 70, possibly
    // zero.
    for (int k = 0; k < 3; ++k) m[aleatorio() % m.size()] = static_cast<std::uint8_t>(aleatorio());
    m.resize(aleatorio() % m.size());
    (void)foto::orientacao_exif(std::vector<std::uint8_t>(m.begin(), m.end()));
  }
}

// --- Orientation ---

// A picture of 3 × 2 pixels whose pixel p (0 to 5, row by row) has every byte equal to p + 1.
Imagem pequena(Canais canais, bool dezesseis) {
  // Each pixel repeats p + 1 in all of its bytes, so a 16-bit sample reads the same in either byte
  // order.
  Imagem imagem{3, 2, canais, dezesseis, {}};
  for (std::uint8_t p = 0; p < 6; ++p)
    imagem.dados.insert(imagem.dados.end(), imagem.bytes_por_pixel(), p + 1);
  return imagem;
}

// Orientations 0 and 9 leave the picture as it is; 5 to 8 swap the sides, giving 2 × 3. Example 6
// (clockwise): the first output row is the source's left column read upward, 4 1.
TEST(Foto, OrientationTableForEveryLayout) {
  // Source  1 2 3 / 4 5 6; the expected pixels row by row.
  const struct {
    std::uint32_t valor;
    std::uint32_t largura;
    std::vector<std::uint8_t> pixels;
  } casos[] = {
      {0, 3, {1, 2, 3, 4, 5, 6}}, {1, 3, {1, 2, 3, 4, 5, 6}}, {2, 3, {3, 2, 1, 6, 5, 4}},
      {3, 3, {6, 5, 4, 3, 2, 1}}, {4, 3, {4, 5, 6, 1, 2, 3}}, {5, 2, {1, 4, 2, 5, 3, 6}},
      {6, 2, {4, 1, 5, 2, 6, 3}}, {7, 2, {6, 3, 5, 2, 4, 1}}, {8, 2, {3, 6, 2, 5, 1, 4}},
      {9, 3, {1, 2, 3, 4, 5, 6}},
  };
  for (const auto& [canais, dezesseis] : {std::pair{Canais::cinza, false},
                                          {Canais::cinza_alfa, false},
                                          {Canais::rgb, false},
                                          {Canais::rgba, false},
                                          {Canais::rgb, true},
                                          {Canais::rgba, true}}) {
    for (const auto& c : casos) {
      const Imagem virada = foto::aplicar_orientacao(pequena(canais, dezesseis), c.valor);
      EXPECT_EQ(virada.largura, c.largura);
      // Six pixels in all, so the height follows from the width.
      EXPECT_EQ(virada.altura, 6 / c.largura);
      EXPECT_EQ(virada.canais, canais);
      EXPECT_EQ(virada.dezesseis_bits, dezesseis);
      std::vector<std::uint8_t> esperado;
      // Each expected pixel index is widened to bytes_por_pixel equal bytes, as pequena builds
      // them.
      for (std::uint8_t p : c.pixels) esperado.insert(esperado.end(), virada.bytes_por_pixel(), p);
      EXPECT_EQ(virada.dados, esperado) << "orientation " << c.valor;
    }
  }
}

TEST(Foto, OrientationOfPicturesLargerThanOneTile) {
  const foto::ImagemRGB fonte = foto_teste::padrao(150, 70);
  const Imagem imagem{fonte.largura, fonte.altura, Canais::rgb, false, fonte.dados};
  // Rotating four times by 90°, or mirroring twice, gives the picture back; 6 then 8 too.
  Imagem giro = imagem;
  // Four clockwise quarter turns give back the picture.
  for (int i = 0; i < 4; ++i) giro = foto::aplicar_orientacao(std::move(giro), 6);
  EXPECT_EQ(giro, imagem);
  // Mirrors, the half turn and the two transposes (5 and 7) undo themselves.
  for (std::uint32_t o : {2u, 3u, 4u, 5u, 7u}) {
    EXPECT_EQ(foto::aplicar_orientacao(foto::aplicar_orientacao(imagem, o), o), imagem) << o;
  }
  EXPECT_EQ(foto::aplicar_orientacao(foto::aplicar_orientacao(imagem, 6), 8), imagem);
  const Imagem seis = foto::aplicar_orientacao(imagem, 6);
  ASSERT_EQ(seis.largura, 70u);
  ASSERT_EQ(seis.altura, 150u);
  // Rotated clockwise: the source's bottom-left pixel is now the top-left one.
  EXPECT_TRUE(
      std::equal(seis.dados.begin(), seis.dados.begin() + 3, imagem.dados.begin() + 69 * 150 * 3));
}

// --- Working image ---

TEST(Foto, FlatteningOverWhite) {
  // Copies the 16-bit values in host byte order, the layout these Imagem cases are given in.
  const auto dezesseis = [](std::initializer_list<std::uint16_t> v) {
    std::vector<std::uint8_t> b(v.size() * 2);
    std::memcpy(b.data(), std::data(v), b.size());
    return b;
  };
  // Alpha is composed over white. Example alpha 64 on 50: (50 · 64 + 255 · 191) / 255 ≈ 203.5,
  // expected as 203. 16-bit samples scale by 1/257 to the nearest: 385 gives 1.498 → 1 and 386
  // gives 1.502 → 2; alpha 32896 is 128 · 257, the same grey as the 8-bit case.
  const struct {
    Imagem imagem;
    std::vector<std::uint8_t> flat, sem_alfa;
  } casos[] = {
      {{1, 1, Canais::rgba, false, {10, 20, 30, 0}}, {255, 255, 255}, {10, 20, 30}},
      {{1, 1, Canais::rgba, false, {0, 0, 0, 128}}, {127, 127, 127}, {0, 0, 0}},
      {{1, 1, Canais::rgba, false, {10, 20, 30, 255}}, {10, 20, 30}, {10, 20, 30}},
      {{1, 1, Canais::rgba, false, {200, 100, 50, 64}}, {241, 216, 203}, {200, 100, 50}},
      {{2, 1, Canais::cinza, false, {0, 77}}, {0, 0, 0, 77, 77, 77}, {0, 0, 0, 77, 77, 77}},
      {{1, 1, Canais::cinza_alfa, false, {0, 128}}, {127, 127, 127}, {0, 0, 0}},
      {{2, 1, Canais::rgb, true, dezesseis({0x1234, 65535, 128, 0, 385, 386})},
       {18, 255, 0, 0, 1, 2},
       {18, 255, 0, 0, 1, 2}},
      {{1, 1, Canais::rgba, true, dezesseis({0, 0, 0, 32896})}, {127, 127, 127}, {0, 0, 0}},
      {{1, 1, Canais::cinza_alfa, true, dezesseis({65535, 0})}, {255, 255, 255}, {255, 255, 255}},
      {{1, 1, Canais::cinza, true, dezesseis({32767})}, {127, 127, 127}, {127, 127, 127}},
  };
  for (const auto& c : casos) {
    const foto::ImagemRGB flat = foto::para_rgb(c.imagem);
    EXPECT_EQ(flat.largura, c.imagem.largura);
    EXPECT_EQ(flat.altura, c.imagem.altura);
    EXPECT_EQ(flat.dados, c.flat);
    // rgb_sem_alfa keeps the colour channels and drops alpha without composing.
    EXPECT_EQ(foto::rgb_sem_alfa(c.imagem).dados, c.sem_alfa);
  }
}

}  // namespace
