// Quality warnings: brightness, sharpness and size, in the current language.

#include <gtest/gtest.h>

#include "colecao/idioma.hpp"
#include "colecao/tests/foto_teste.hpp"

namespace {

// Mid-grey squares of 16 pixels, light and dark: sharp and well lit at any size.
foto::ImagemRGB nitida(std::uint32_t w, std::uint32_t h) {
  // Starts from a black image of the right size; the loop then sets every pixel.
  foto::ImagemRGB imagem = foto_teste::liso(w, h, 0, 0, 0);
  for (std::uint32_t y = 0; y < h; ++y) {
    for (std::uint32_t x = 0; x < w; ++x) {
      // Alternates 16×16 tiles of grey 90 and 190. For example, x = 17, y = 0 gives 1 + 0 = 1, so
      // 190; x = 17, y = 16 gives 2, which is even, so 90.
      const std::uint8_t v = ((x / 16 + y / 16) % 2) ? 190 : 90;
      // Three bytes per pixel, row after row. y is widened to std::size_t before the multiply, so
      // large images do not overflow 32 bits.
      std::uint8_t* p = imagem.dados.data() + (std::size_t{y} * w + x) * 3;
      p[0] = p[1] = p[2] = v;
    }
  }
  return imagem;
}

// Both SetUp and TearDown set pt-BR, so each test starts and ends in the language its expected
// texts are built in.
class FotoAvisos : public ::testing::Test {
 protected:
  void SetUp() override { idioma::IDIOMA_ATUAL.definir("pt-BR"); }
  void TearDown() override { idioma::IDIOMA_ATUAL.definir("pt-BR"); }

  // Turns phrase ids into texts in the current language, so the expected lists follow the same
  // language as avisos_da_foto.
  static std::vector<std::string> textos(std::initializer_list<const char*> ids) {
    std::vector<std::string> v;
    for (const char* id : ids) v.push_back(idioma::frase(id));
    return v;
  }
};

// Each case lists its warnings in the order they are returned: dark or light first, then blurred,
// then small. 600×400 and 599×400 bracket the size limit, and 2400×50 shows a short, wide photo is
// not called small.
TEST_F(FotoAvisos, TableOfPhotos) {
  const struct {
    const char* nome;
    foto::ImagemRGB imagem;
    std::initializer_list<const char*> ids;
  } casos[] = {
      {"black 400x300",
       foto_teste::liso(400, 300, 0, 0, 0),
       {"aviso-foto-escura", "aviso-foto-borrada", "aviso-foto-pequena"}},
      {"white 800x600",
       foto_teste::liso(800, 600, 255, 255, 255),
       {"aviso-foto-clara", "aviso-foto-borrada"}},
      {"sharp 1200x900", nitida(1200, 900), {}},
      {"sharp 600x400", nitida(600, 400), {}},
      {"sharp 599x400", nitida(599, 400), {"aviso-foto-pequena"}},
      {"sharp 2400x50", nitida(2400, 50), {}},
      {"2 high", nitida(900, 2), {"aviso-foto-borrada"}},
      {"1 high", nitida(300, 1), {"aviso-foto-borrada", "aviso-foto-pequena"}},
      {"1 x 1 black",
       foto_teste::liso(1, 1, 0, 0, 0),
       {"aviso-foto-escura", "aviso-foto-borrada", "aviso-foto-pequena"}},
  };
  // The whole vector is compared, so a missing, extra or reordered warning fails the case. The
  // case name is printed with the failure.
  for (const auto& c : casos) EXPECT_EQ(foto::avisos_da_foto(c.imagem), textos(c.ids)) << c.nome;
}

TEST_F(FotoAvisos, TextsFollowTheCurrentLanguage) {
  idioma::IDIOMA_ATUAL.definir("en");
  // A black 100×100 image gets all three warnings, each in English.
  EXPECT_EQ(foto::avisos_da_foto(foto_teste::liso(100, 100, 0, 0, 0)),
            (std::vector<std::string>{idioma::traduzir("en", "aviso-foto-escura"),
                                      idioma::traduzir("en", "aviso-foto-borrada"),
                                      idioma::traduzir("en", "aviso-foto-pequena")}));
  // Shows the English and pt-BR texts differ, so the comparison above really tests the language.
  EXPECT_NE(idioma::traduzir("en", "aviso-foto-escura"),
            idioma::traduzir("pt-BR", "aviso-foto-escura"));
}

}  // namespace
