// The background crop: when it gives up, and the box with its margin when it does not.

#include <gtest/gtest.h>

#include "colecao/tests/foto_teste.hpp"

namespace {

using foto::Recorte;

// A white picture with a dark rectangle [x0, x1) × [y0, y1).
foto::ImagemRGB peca_no_branco(std::uint32_t w, std::uint32_t h, std::uint32_t x0, std::uint32_t y0,
                               std::uint32_t x1, std::uint32_t y1) {
  foto::ImagemRGB imagem = foto_teste::liso(w, h, 250, 250, 245);
  for (std::uint32_t y = y0; y < y1; ++y) {
    for (std::uint32_t x = x0; x < x1; ++x) {
      std::uint8_t* p = imagem.dados.data() + (std::size_t{y} * w + x) * 3;
      p[0] = 60, p[1] = 50, p[2] = 40;
    }
  }
  return imagem;
}

void pintar(foto::ImagemRGB& imagem, std::uint32_t x, std::uint32_t y) {
  std::uint8_t* p = imagem.dados.data() + (std::size_t{y} * imagem.largura + x) * 3;
  p[0] = p[1] = p[2] = 0;
}

TEST(FotoRecorte, MedianIsTheUpperMiddleOfTheSortedValues) {
  using A = std::array<std::uint8_t, 3>;
  const std::vector<A> impar = {{9, 1, 5}, {3, 2, 5}, {7, 3, 0}};
  EXPECT_EQ(foto::mediana_do_canal(impar, 0), 7);
  EXPECT_EQ(foto::mediana_do_canal(impar, 1), 2);
  EXPECT_EQ(foto::mediana_do_canal(impar, 2), 5);
  const std::vector<A> par = {{4, 0, 0}, {1, 0, 0}, {3, 0, 0}, {2, 0, 0}};
  EXPECT_EQ(foto::mediana_do_canal(par, 0), 3);
  EXPECT_EQ(foto::mediana_do_canal(std::vector<A>{{8, 9, 10}}, 2), 10);
}

TEST(FotoRecorte, APieceOnAWhiteSheetGetsItsBoxAndAMargin) {
  // About a quarter of 2000 × 1500: the box widened by 3 % of its longer side (30 px).
  EXPECT_EQ(foto::detectar_recorte(peca_no_branco(2000, 1500, 500, 375, 1500, 1125)),
            (Recorte{470, 345, 1060, 810}));
  // Touching the right edge: the margin there is cut at the border (50 × 40, margin 2).
  const auto borda = foto::detectar_recorte(peca_no_branco(200, 100, 150, 30, 200, 70));
  EXPECT_EQ(borda, (Recorte{148, 28, 52, 44}));
  ASSERT_TRUE(borda);
  EXPECT_EQ(borda->x + borda->largura, 200u);
  // The same pixels always give the same box.
  EXPECT_EQ(foto::detectar_recorte(peca_no_branco(200, 100, 150, 30, 200, 70)), borda);
}

TEST(FotoRecorte, GivesUpOnSmallUniformTooLargeOrTooSmallPieces) {
  EXPECT_FALSE(foto::detectar_recorte(peca_no_branco(31, 200, 10, 50, 20, 150)));
  EXPECT_FALSE(foto::detectar_recorte(peca_no_branco(200, 31, 50, 10, 150, 20)));
  EXPECT_FALSE(foto::detectar_recorte(foto_teste::liso(300, 200, 90, 90, 90)));
  EXPECT_FALSE(foto::detectar_recorte(peca_no_branco(200, 200, 5, 5, 195, 195)));    // 0.9025
  EXPECT_FALSE(foto::detectar_recorte(peca_no_branco(200, 200, 95, 95, 105, 105)));  // 0.0025
  EXPECT_TRUE(foto::detectar_recorte(peca_no_branco(200, 200, 50, 50, 150, 150)));   // 0.25
}

TEST(FotoRecorte, ABorderWithMoreThanAFifthThatDiffersIsNotABackground) {
  // 52 × 52: a band of 2 pixels sampled at every pixel, 400 samples; 80 of them may differ.
  foto::ImagemRGB imagem = peca_no_branco(52, 52, 16, 16, 36, 36);
  for (std::uint32_t i = 0; i < 80; ++i) pintar(imagem, i % 52, i / 52);
  EXPECT_TRUE(foto::detectar_recorte(imagem));
  pintar(imagem, 80 % 52, 1);
  EXPECT_FALSE(foto::detectar_recorte(imagem));
  // A patterned background.
  foto::ImagemRGB xadrez = foto_teste::padrao(300, 200);
  EXPECT_FALSE(foto::detectar_recorte(xadrez));
}

TEST(FotoRecorte, CopyKeepsTheRectangleInsideThePicture) {
  const foto::ImagemRGB imagem = foto_teste::padrao(10, 8);
  const foto::ImagemRGB parte = foto::recortar(imagem, {7, 6, 100, 100});
  ASSERT_EQ(parte.largura, 3u);
  ASSERT_EQ(parte.altura, 2u);
  for (std::uint32_t y = 0; y < 2; ++y) {
    EXPECT_TRUE(std::equal(parte.dados.begin() + y * 9, parte.dados.begin() + y * 9 + 9,
                           imagem.dados.begin() + ((6 + y) * 10 + 7) * 3));
  }
  EXPECT_EQ(foto::recortar(imagem, {20, 20, 5, 5}).dados.size(), 0u);
}

}  // namespace
