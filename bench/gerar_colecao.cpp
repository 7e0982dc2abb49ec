// gerar_colecao: writes the large collection of bench/grande.hpp for the benchmarks that drive the
// program: colecao.json and every piece's two photos, each a stored photo and a thumbnail.
//
// usage: gerar_colecao FOLDER [N]        (N pieces, 10,000 when not given)
//
// The pictures are a few drawings, each encoded once; the photo files of the pieces are hard
// links to them (copies where links are refused), so a large collection takes little disk.

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/grande.hpp"
#include "colecao/acervo.hpp"
#include "colecao/foto.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int DESENHOS = 24;

// A coloured disc and ring on a light background: one picture of a piece.
foto::ImagemRGB desenho(int variante, std::uint32_t lado) {
  foto::ImagemRGB img{lado, lado, std::vector<std::uint8_t>(std::size_t{lado} * lado * 3)};
  const auto r = static_cast<std::uint8_t>(60 + variante * 37 % 180);
  const auto g = static_cast<std::uint8_t>(60 + variante * 71 % 180);
  const auto b = static_cast<std::uint8_t>(60 + variante * 113 % 180);
  const double centro = lado / 2.0;
  for (std::uint32_t y = 0; y < lado; ++y) {
    for (std::uint32_t x = 0; x < lado; ++x) {
      const double d = std::hypot(x + 0.5 - centro, y + 0.5 - centro) / lado;
      std::uint8_t* p = &img.dados[(std::size_t{y} * lado + x) * 3];
      if (d < 0.38 && std::abs(d - 0.31) > 0.008) {
        p[0] = r, p[1] = g, p[2] = b;
      } else {
        p[0] = 244, p[1] = 241, p[2] = 234;
      }
    }
  }
  return img;
}

void ligar(const fs::path& origem, const fs::path& destino) {
  std::error_code erro;
  fs::create_hard_link(origem, destino, erro);
  if (erro) fs::copy_file(origem, destino, fs::copy_options::overwrite_existing);
}

// The drawings, front ("a") and back ("b"), as stored photo and thumbnail, in `pasta`.
bool desenhar(const fs::path& pasta) {
  struct Tamanho {
    const char* nome;
    std::uint32_t lado;
    int qualidade;
  };
  for (int v = 0; v < DESENHOS; ++v) {
    for (const Tamanho t :
         {Tamanho{"foto", 1024, foto::QUALIDADE_DA_FOTO},
          Tamanho{"miniatura", foto::LADO_DA_MINIATURA, foto::QUALIDADE_DA_MINIATURA}}) {
      for (int costas = 0; costas < 2; ++costas) {
        const auto destino = pasta / fmt::format("{}-{}-{}.jpg", t.nome, v, costas ? 'b' : 'a');
        if (!foto::gravar_jpeg(desenho(v * 2 + costas, t.lado), destino, t.qualidade)) return false;
      }
    }
  }
  return true;
}

int gerar(const fs::path& pasta, std::size_t n) {
  fs::create_directories(pasta / "fotos");
  fs::create_directories(pasta / "miniaturas");
  const fs::path desenhos = pasta / ".desenhos";
  fs::create_directories(desenhos);
  if (!desenhar(desenhos)) {
    std::fputs("could not write the drawings\n", stderr);
    return 1;
  }

  const Colecao colecao = grande::colecao(pasta, n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto v = static_cast<int>(i % DESENHOS);
    for (const Foto& f : colecao.itens[i].fotos) {
      const char lado = f.lado == "verso" ? 'b' : 'a';
      ligar(desenhos / fmt::format("foto-{}-{}.jpg", v, lado), pasta / f.arquivo);
      ligar(desenhos / fmt::format("miniatura-{}-{}.jpg", v, lado), pasta / f.miniatura);
    }
  }
  fs::remove_all(desenhos);

  if (!acervo::gravar_colecao(colecao)) {
    std::fputs("could not write colecao.json\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t n = 10'000;
  if (argc < 2 || argc > 3 ||
      (argc == 3 &&
       std::from_chars(argv[2], argv[2] + std::char_traits<char>::length(argv[2]), n).ec !=
           std::errc{})) {
    std::fputs("usage: gerar_colecao FOLDER [N]\n", stderr);
    return 2;
  }
  try {
    return gerar(argv[1], n);
  } catch (const fs::filesystem_error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
