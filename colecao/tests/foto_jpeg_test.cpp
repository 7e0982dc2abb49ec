// The stored JPEG parsed back: JFIF 1.02, baseline, three components at 1 × 1, the example
// tables scaled by the quality, nothing else in its header; and its write.

#include <gtest/gtest.h>

#include <map>

#include "colecao/tests/foto_teste.hpp"
#include "colecao/tests/teste.hpp"

namespace {

// The example tables of the JPEG standard (Annex K), in natural order.
constexpr int LUMINANCIA[64] = {16,  11,  10,  16,  24, 40, 51,  61,  12,  12,  14,  19,  26,
                                58,  60,  55,  14,  13, 16, 24,  40,  57,  69,  56,  14,  17,
                                22,  29,  51,  87,  80, 62, 18,  22,  37,  56,  68,  109, 103,
                                77,  24,  35,  55,  64, 81, 104, 113, 92,  49,  64,  78,  87,
                                103, 121, 120, 101, 72, 92, 95,  98,  112, 100, 103, 99};
constexpr int CROMINANCIA[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                 24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
// Where the k-th value of a table in the file (zigzag order) goes in natural order.
constexpr int ZIGZAG[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                            12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                            35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                            58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

struct Segmento {
  std::uint8_t marcador;
  std::vector<std::uint8_t> corpo;
};

// The header's segments, up to and including the start of scan.
std::vector<Segmento> segmentos(const std::string& jpeg) {
  std::vector<Segmento> lista;
  EXPECT_EQ(jpeg.substr(0, 2), "\xff\xd8");
  std::size_t pos = 2;
  while (pos + 4 <= jpeg.size()) {
    EXPECT_EQ(static_cast<std::uint8_t>(jpeg[pos]), 0xff);
    const auto marcador = static_cast<std::uint8_t>(jpeg[pos + 1]);
    const std::size_t n =
        (static_cast<std::uint8_t>(jpeg[pos + 2]) << 8) | static_cast<std::uint8_t>(jpeg[pos + 3]);
    lista.push_back({marcador,
                     {jpeg.begin() + static_cast<std::ptrdiff_t>(pos + 4),
                      jpeg.begin() + static_cast<std::ptrdiff_t>(pos + 2 + n)}});
    if (marcador == 0xda) break;
    pos += 2 + n;
  }
  return lista;
}

std::array<int, 64> escalada(const int (&base)[64], int qualidade) {
  const int escala = 200 - 2 * qualidade;
  std::array<int, 64> t{};
  for (int i = 0; i < 64; ++i) t[i] = std::clamp((base[i] * escala + 50) / 100, 1, 255);
  return t;
}

TEST(FotoJpeg, HeaderOfTheStoredPhotoAndThumbnail) {
  const foto::ImagemRGB imagem = foto_teste::padrao(37, 21);
  for (int qualidade : {foto::QUALIDADE_DA_FOTO, foto::QUALIDADE_DA_MINIATURA}) {
    const auto jpeg = foto::codificar_jpeg(imagem, qualidade);
    ASSERT_TRUE(jpeg) << jpeg.error();
    std::map<std::uint8_t, int> vistos;
    std::map<int, std::array<int, 64>> tabelas;
    for (const Segmento& s : segmentos(*jpeg)) {
      ++vistos[s.marcador];
      if (s.marcador == 0xe0) {
        // "JFIF\0", version 1.02, no units, density 1:1, no thumbnail.
        EXPECT_EQ(s.corpo,
                  (std::vector<std::uint8_t>{'J', 'F', 'I', 'F', 0, 1, 2, 0, 0, 1, 0, 1, 0, 0}));
      } else if (s.marcador == 0xdb) {
        for (std::size_t i = 0; i + 65 <= s.corpo.size(); i += 65) {
          ASSERT_EQ(s.corpo[i] >> 4, 0) << "8-bit entries";
          std::array<int, 64> natural{};
          for (int k = 0; k < 64; ++k) natural[ZIGZAG[k]] = s.corpo[i + 1 + k];
          tabelas[s.corpo[i] & 15] = natural;
        }
      } else if (s.marcador == 0xc0) {
        ASSERT_EQ(s.corpo.size(), 6u + 3 * 3);
        EXPECT_EQ(s.corpo[0], 8);                       // precision
        EXPECT_EQ((s.corpo[1] << 8) | s.corpo[2], 21);  // height
        EXPECT_EQ((s.corpo[3] << 8) | s.corpo[4], 37);  // width
        EXPECT_EQ(s.corpo[5], 3);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(s.corpo[6 + 3 * c + 1], 0x11) << "component " << c;
        EXPECT_EQ(s.corpo[6 + 2], 0);  // luminance table for Y
        EXPECT_EQ(s.corpo[9 + 2], 1);
        EXPECT_EQ(s.corpo[12 + 2], 1);
      }
    }
    // Start of image data, one JFIF segment, the tables, a baseline frame; no EXIF, colour
    // profile or Adobe segment, no other frame kind.
    EXPECT_EQ(vistos,
              (std::map<std::uint8_t, int>{
                  {0xe0, 1}, {0xdb, vistos[0xdb]}, {0xc4, vistos[0xc4]}, {0xc0, 1}, {0xda, 1}}));
    EXPECT_EQ(tabelas[0], escalada(LUMINANCIA, qualidade)) << qualidade;
    EXPECT_EQ(tabelas[1], escalada(CROMINANCIA, qualidade)) << qualidade;

    const foto::Imagem volta =
        foto_teste::decodificar(foto_teste::Bytes(jpeg->begin(), jpeg->end()));
    EXPECT_EQ(volta.largura, 37u);
    EXPECT_EQ(volta.altura, 21u);
  }
  // Quality 90 scales by 20 %, 82 by 36 %: the first luminance entry is 3 and 6.
  EXPECT_EQ(escalada(LUMINANCIA, 90)[0], 3);
  EXPECT_EQ(escalada(LUMINANCIA, 82)[0], 6);
}

TEST(FotoJpeg, WriteAndItsFailures) {
  teste::PastaTemporaria pasta;
  const foto::ImagemRGB imagem = foto_teste::padrao(8, 8);
  const auto alvo = pasta() / "fotos" / "a.jpg";
  ASSERT_TRUE(foto::gravar_jpeg(imagem, alvo, 90));
  EXPECT_EQ(teste::ler(alvo), *foto::codificar_jpeg(imagem, 90));

  // A folder at the target: the verified write fails at its rename, naming the target.
  std::filesystem::create_directories(pasta() / "pasta.jpg");
  const auto r = foto::gravar_jpeg(imagem, pasta() / "pasta.jpg", 90);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().tipo, Erro::Tipo::gravacao);
  EXPECT_EQ(r.error().caminho, (pasta() / "pasta.jpg").string());

  // Nothing to encode: the encoder's own text, naming the target; nothing written.
  const auto vazio = foto::gravar_jpeg(foto::ImagemRGB{}, pasta() / "vazio.jpg", 90);
  ASSERT_FALSE(vazio);
  EXPECT_EQ(vazio.error().tipo, Erro::Tipo::gravacao);
  EXPECT_EQ(vazio.error().caminho, (pasta() / "vazio.jpg").string());
  EXPECT_FALSE(vazio.error().mensagem.empty());
  EXPECT_FALSE(std::filesystem::exists(pasta() / "vazio.jpg"));
}

}  // namespace
