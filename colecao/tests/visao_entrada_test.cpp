// The model's input made from a photo file.

#include <gtest/gtest.h>

#include "colecao/tests/foto_teste.hpp"
#include "colecao/tests/teste.hpp"
#include "colecao/visao.hpp"

namespace {

namespace fs = std::filesystem;
using foto_teste::Bytes;

// Pixels in one colour plane; the model input holds three planes back to back, 3 × 50,176 =
// 150,528 floats.
constexpr std::size_t PLANO = 224 * 224;

// Maps a sample from 0..255 onto -1..1: 0 gives -1, 255 gives 1, and 128 gives 128 / 127.5 - 1 ≈
// 0.0039.
float valor(std::uint8_t amostra) {
  return static_cast<float>(amostra) / 127.5f - 1.0f;
}

class Entrada : public ::testing::Test {
 protected:
  // Writes the bytes under the chosen name, since the decoder is picked from the file's extension.
  fs::path gravar(const std::string& nome, const Bytes& bytes) {
    const fs::path arquivo = pasta() / nome;
    teste::escrever(arquivo, foto_teste::texto(bytes));
    return arquivo;
  }
  teste::PastaTemporaria pasta;
};

// Widens the 8-bit interleaved RGB samples into the sample vector foto_teste::png expects.
foto_teste::Png png_rgb(const foto::ImagemRGB& imagem) {
  return {.largura = imagem.largura,
          .altura = imagem.altura,
          .amostras = {imagem.dados.begin(), imagem.dados.end()}};
}

// The decoder follows the last extension in any letter case; content of another kind, an unknown
// extension or none is refused as foto_invalida, with the file's path and a non-empty message.
TEST_F(Entrada, TheExtensionChoosesTheDecoderInAnyCase) {
  const auto imagem = foto_teste::liso(8, 8, 200, 100, 50);
  const Bytes png = foto_teste::png(png_rgb(imagem));
  const Bytes jpeg = foto_teste::jpeg(imagem);
  const Bytes webp = foto_teste::webp_sem_perdas(8, 8, imagem.dados, false);
  struct Caso {
    std::string nome;
    const Bytes& bytes;
    bool aceita;
  };
  const Caso casos[] = {
      {"a.png", png, true},   {"a.PNG", png, true},   {"a.apng", png, true},
      {"a.jpg", jpeg, true},  {"a.JPEG", jpeg, true}, {"a.jfif", jpeg, true},
      {"a.webp", webp, true}, {"a.WebP", webp, true}, {"a.jpg.png", png, true},
      {"b.jpg", png, false},  {"b.png", jpeg, false}, {"b.webp", png, false},  // wrong kind
      {"b.gif", png, false},  {"b", png, false},      {"b.", png, false},
      {".png", png, false},  // a hidden file's whole name, no extension
  };
  for (const auto& c : casos) {
    const fs::path arquivo = gravar(c.nome, c.bytes);
    const auto r = visao::entrada_do_modelo(arquivo);
    EXPECT_EQ(r.has_value(), c.aceita) << c.nome;
    if (r) {
      ASSERT_EQ(r->size(), 3 * PLANO);
    } else {
      EXPECT_EQ(r.error().tipo, Erro::Tipo::foto_invalida) << c.nome;
      EXPECT_EQ(r.error().caminho, arquivo.string()) << c.nome;
      EXPECT_FALSE(r.error().mensagem.empty()) << c.nome;
    }
  }
}

// Every picture is uniform, so each plane must hold one value throughout, whatever the resampling
// does.
TEST_F(Entrada, EveryLayoutBecomesPlanesOfRedGreenBlue) {
  struct Caso {
    std::string nome;
    Bytes bytes;
    std::array<std::uint8_t, 3> rgb;
  };
  const Caso casos[] = {
      // Alpha is dropped, not laid over anything.
      {"rgba.png",
       foto_teste::png({.largura = 100,
                        .altura = 50,
                        .tipo = PNG_COLOR_TYPE_RGB_ALPHA,
                        .amostras =
                            [] {
                              std::vector<std::uint16_t> a;
                              // Alpha 0 on every pixel, yet the expected colour is the RGB itself.
                              for (int i = 0; i < 100 * 50; ++i) a.insert(a.end(), {10, 20, 30, 0});
                              return a;
                            }()}),
       {10, 20, 30}},
      // 16-bit grey: (v + 128) / 257 in every channel.
      {"cinza16.png",
       foto_teste::png({.largura = 300,
                        .altura = 7,
                        .tipo = PNG_COLOR_TYPE_GRAY,
                        .bits = 16,
                        .amostras = std::vector<std::uint16_t>(300 * 7, 0x8080)}),
       {128, 128, 128}},
      {"liso.jpg", foto_teste::jpeg(foto_teste::liso(640, 480, 255, 255, 255)), {255, 255, 255}},
  };
  for (const auto& c : casos) {
    const auto r = visao::entrada_do_modelo(gravar(c.nome, c.bytes));
    ASSERT_TRUE(r) << c.nome << ": " << r.error().mensagem;
    for (std::size_t canal = 0; canal < 3; ++canal) {
      for (std::size_t p = 0; p < PLANO; ++p) {
        ASSERT_EQ((*r)[canal * PLANO + p], valor(c.rgb[canal])) << c.nome << " " << canal;
      }
    }
  }
  // Compared with EXPECT_EQ, so the conversion must match bit for bit, not only approximately.
  EXPECT_EQ(valor(128), 0.003921628f);
  EXPECT_EQ(valor(0), -1.0f);
  EXPECT_EQ(valor(255), 1.0f);
}

TEST_F(Entrada, APictureOfTheRightSizeIsUsedAsItIs) {
  const auto imagem = foto_teste::padrao(224, 224);
  const auto r = visao::entrada_do_modelo(gravar("certa.png", foto_teste::png(png_rgb(imagem))));
  ASSERT_TRUE(r);
  // The decoded samples are interleaved (index p × 3 + channel), while the input is planar
  // (channel × PLANO + p).
  for (std::size_t p = 0; p < PLANO; ++p) {
    for (std::size_t canal = 0; canal < 3; ++canal) {
      ASSERT_EQ((*r)[canal * PLANO + p], valor(imagem.dados[p * 3 + canal]));
    }
  }
}

TEST_F(Entrada, AWidePictureIsStretchedNotPaddedOrCropped) {
  // 100 x 50: red on the left half, blue on the right.
  foto::ImagemRGB imagem = foto_teste::liso(100, 50, 255, 0, 0);
  for (std::size_t y = 0; y < 50; ++y) {
    for (std::size_t x = 50; x < 100; ++x) {
      std::uint8_t* p = imagem.dados.data() + (y * 100 + x) * 3;
      p[0] = 0, p[2] = 255;
    }
  }
  const auto r = visao::entrada_do_modelo(gravar("larga.png", foto_teste::png(png_rgb(imagem))));
  ASSERT_TRUE(r);
  const auto em = [&](std::size_t canal, std::size_t linha, std::size_t coluna) {
    return (*r)[canal * PLANO + linha * 224 + coluna];
  };
  // The top, middle and bottom rows all show the picture's colours, so the height is stretched;
  // padding would give a different colour there.
  for (std::size_t linha : {0, 111, 223}) {
    EXPECT_EQ(em(0, linha, 0), 1.0f);  // the corners are the picture's own colours
    EXPECT_EQ(em(2, linha, 0), -1.0f);
    EXPECT_EQ(em(0, linha, 223), -1.0f);
    EXPECT_EQ(em(2, linha, 223), 1.0f);
    // Green is 0 in both halves, so it is -1 at any column; column 100 lies inside the picture.
    EXPECT_EQ(em(1, linha, 100), -1.0f);
  }
}

// 800,000,000 bytes exceed 512 MiB (536,870,912 bytes), so the file built by cabecalho_png is
// refused with foto::LIMITE_DE_MEMORIA.
TEST_F(Entrada, APictureAbove512MiBIsRefusedFromItsHeader) {
  // 20,000 x 10,000 RGBA: 800,000,000 bytes of pixels.
  const auto r = visao::entrada_do_modelo(
      gravar("enorme.png", foto_teste::cabecalho_png(20'000, 10'000, PNG_COLOR_TYPE_RGB_ALPHA, 8)));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().tipo, Erro::Tipo::foto_invalida);
  EXPECT_EQ(r.error().mensagem, foto::LIMITE_DE_MEMORIA);

  // A folder whose name ends in .png passes the extension check but cannot be read; the error is
  // still foto_invalida.
  fs::create_directories(pasta() / "pasta.png");
  const auto pasta_png = visao::entrada_do_modelo(pasta() / "pasta.png");
  ASSERT_FALSE(pasta_png);
  EXPECT_EQ(pasta_png.error().tipo, Erro::Tipo::foto_invalida);
}

}  // namespace
