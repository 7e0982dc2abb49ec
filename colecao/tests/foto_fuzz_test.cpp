// Damaged files never break the import: thousands of mutated PNG, JPEG and WebP files (EXIF
// blocks included) each end in a clean refusal or a stored photo. Run under the sanitizers, a
// read outside a buffer, a leak or a hang fails it too.

#include <gtest/gtest.h>

#include <random>

#include "colecao/acervo.hpp"
#include "colecao/tests/acervo_teste.hpp"
#include "colecao/tests/foto_teste.hpp"

namespace {

namespace fs = std::filesystem;
using foto_teste::Bytes;

std::vector<Bytes> amostras() {
  const foto::ImagemRGB imagem = foto_teste::padrao(40, 30);
  Bytes rgba, cinza;
  for (std::size_t i = 0; i < imagem.dados.size(); i += 3) {
    rgba.insert(rgba.end(), {imagem.dados[i], imagem.dados[i + 1], imagem.dados[i + 2],
                             static_cast<std::uint8_t>(i)});
    cinza.push_back(imagem.dados[i]);
  }
  std::vector<std::uint16_t> dezesseis(rgba.begin(), rgba.end());
  for (auto& v : dezesseis) v = static_cast<std::uint16_t>(v * 257);
  const std::vector<png_color> paleta = {{1, 2, 3}, {200, 100, 0}, {0, 90, 250}};
  std::vector<std::uint16_t> indices(40 * 30);
  for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<std::uint16_t>(i % 3);
  return {
      foto_teste::png(
          {.largura = 40, .altura = 30, .amostras = {imagem.dados.begin(), imagem.dados.end()}}),
      foto_teste::png({.largura = 40,
                       .altura = 30,
                       .tipo = PNG_COLOR_TYPE_RGBA,
                       .bits = 16,
                       .amostras = dezesseis,
                       .entrelacado = true}),
      foto_teste::png({.largura = 40,
                       .altura = 30,
                       .tipo = PNG_COLOR_TYPE_PALETTE,
                       .bits = 2,
                       .amostras = indices,
                       .paleta = paleta,
                       .alfas_da_paleta = {0, 128}}),
      foto_teste::jpeg(imagem, foto_teste::exif(6)),
      foto_teste::jpeg(imagem, foto_teste::exif(3, true, 4, 2)),
      foto_teste::jpeg({.largura = 40, .altura = 30, .pixels = imagem.dados, .progressivo = true}),
      foto_teste::jpeg({.largura = 40, .altura = 30, .componentes = 1, .pixels = cinza}),
      foto_teste::jpeg({.largura = 20, .altura = 15, .componentes = 4, .pixels = rgba}),
      foto_teste::webp_sem_perdas(40, 30, rgba, true),
      foto_teste::webp_com_perdas(imagem),
      foto_teste::webp_animado(40, 30, {rgba, Bytes(rgba.rbegin(), rgba.rend())}),
  };
}

// One to four changes: bytes replaced by random or boundary values, runs cut or repeated, or
// the file cut short.
Bytes mudar(Bytes b, std::mt19937& aleatorio) {
  const int mudancas = 1 + static_cast<int>(aleatorio() % 4);
  for (int k = 0; k < mudancas && !b.empty(); ++k) {
    const std::size_t i = aleatorio() % b.size();
    switch (aleatorio() % 6) {
      case 0:
        b[i] = static_cast<std::uint8_t>(aleatorio());
        break;
      case 1:
        b[i] = (aleatorio() % 2) ? 0xff : 0x00;
        break;
      case 2:
        b[i] ^= static_cast<std::uint8_t>(1u << (aleatorio() % 8));
        break;
      case 3:
        b.erase(
            b.begin() + static_cast<std::ptrdiff_t>(i),
            b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), i + 1 + aleatorio() % 16)));
        break;
      case 4: {
        const Bytes trecho(
            b.begin() + static_cast<std::ptrdiff_t>(i),
            b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), i + 1 + aleatorio() % 16)));
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(aleatorio() % b.size()), trecho.begin(),
                 trecho.end());
        break;
      }
      default:
        b.resize(i);
        break;
    }
  }
  return b;
}

TEST(FotoFuzz, MutatedFilesEndInARefusalOrAStoredPhoto) {
  // In memory when the system has a memory file system: the thousands of verified writes are
  // real, their flushes to disk cost nothing there.
  teste::Ambiente ambiente;
  if (fs::is_directory("/dev/shm")) ambiente.definir("TMPDIR", "/dev/shm");
  acervo_teste::PastaTemporaria pasta;
  Colecao colecao{*pasta / "colecao", "Fuzz", "BRL", 1, {acervo_teste::peca("p1", "Um")}, {}};
  ASSERT_TRUE(acervo::gravar_colecao(colecao));
  const fs::path fonte = *pasta / "fonte";
  std::mt19937 aleatorio(20241217);
  int guardadas = 0, recusadas = 0;
  for (const Bytes& original : amostras()) {
    ASSERT_TRUE(foto::detectar_formato(original));
    for (int n = 0; n < 400; ++n) {
      const Bytes b = mudar(original, aleatorio);
      teste::escrever(fonte, foto_teste::texto(b));
      const auto r = acervo::importar_foto(colecao, "p1", fonte.string(), "", n % 2 == 0);
      if (r) {
        ++guardadas;
        ASSERT_TRUE(fs::is_regular_file(colecao.pasta / r->foto.arquivo));
        ASSERT_TRUE(fs::is_regular_file(colecao.pasta / r->foto.miniatura));
        ASSERT_GE(r->foto.largura, 1u);
        ASSERT_LE(std::max(r->foto.largura, r->foto.altura), foto::LADO_DA_FOTO);
        colecao.itens[0].fotos.clear();  // each save stays as small as the first
      } else {
        ++recusadas;
        ASSERT_EQ(r.error().tipo, Erro::Tipo::foto_invalida) << r.error().mensagem;
        ASSERT_FALSE(r.error().mensagem.empty());
      }
    }
  }
  // Both outcomes occur: the mutations reach the decoders' data as well as their headers.
  EXPECT_GT(guardadas, 100);
  EXPECT_GT(recusadas, 100);
}

}  // namespace
