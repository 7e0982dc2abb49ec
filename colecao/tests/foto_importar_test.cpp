// The photo import into a saved collection: geometry, the size limit, kinds refused whatever
// the name, stored names from content, files never rewritten, and the piece and its save.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "colecao/acervo.hpp"
#include "colecao/idioma.hpp"
#include "colecao/modelo.hpp"
#include "colecao/tests/acervo_teste.hpp"
#include "colecao/tests/foto_teste.hpp"

namespace {

namespace fs = std::filesystem;
using acervo_teste::peca;
using foto_teste::Bytes;

// Hashes the bytes with SHA-256 and keeps only the first 8 of the digest's bytes as lowercase hex,
// 16 characters. The tests expect the stored photo and thumbnail under this name, computed over
// the source file's bytes.
std::string nome_de(const std::string& bytes) {
  unsigned char r[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(bytes.data(), bytes.size(), r, &n, EVP_sha256(), nullptr);
  return modelo::hex_minusculo(std::span<const unsigned char>(r, 8));
}

// A PNG of the picture, carrying an eXIf chunk that says "rotate 90°", which must be ignored.
Bytes png_com_orientacao(const foto::ImagemRGB& imagem) {
  Bytes b = foto_teste::png({.largura = imagem.largura,
                             .altura = imagem.altura,
                             .amostras = {imagem.dados.begin(), imagem.dados.end()}});
  Bytes exif = foto_teste::exif(6);
  exif.erase(exif.begin(), exif.begin() + 6);  // eXIf holds the TIFF structure alone
  Bytes chunk;
  foto_teste::chunk(chunk, "eXIf", exif);
  // The offset 8 + 25 is the PNG signature plus the header chunk: 4 bytes of length, 4 of type, 13
  // of data and 4 of CRC.
  b.insert(b.begin() + 8 + 25, chunk.begin(), chunk.end());  // right after the header chunk
  return b;
}

// Four flat quadrants: red, green (top), blue, white (bottom).
foto::ImagemRGB quadrantes(std::uint32_t w, std::uint32_t h) {
  foto::ImagemRGB imagem = foto_teste::liso(w, h, 0, 0, 0);
  for (std::uint32_t y = 0; y < h; ++y) {
    for (std::uint32_t x = 0; x < w; ++x) {
      // The row index is widened to size_t before multiplying, so the byte offset (y·w + x)·3
      // cannot wrap in 32 bits. In 4000 × 3000 the largest offset is about 36 million.
      std::uint8_t* p = imagem.dados.data() + (std::size_t{y} * w + x) * 3;
      // The halves split at w / 2 and h / 2. For an odd width the extra column falls on the right,
      // so with w = 5, x = 2 is already on the right.
      const bool direita = x >= w / 2, baixo = y >= h / 2;
      const std::array<std::uint8_t, 3> cor =
          !baixo ? (direita ? std::array<std::uint8_t, 3>{0, 255, 0}
                            : std::array<std::uint8_t, 3>{255, 0, 0})
                 : (direita ? std::array<std::uint8_t, 3>{255, 255, 255}
                            : std::array<std::uint8_t, 3>{0, 0, 255});
      std::copy(cor.begin(), cor.end(), p);
    }
  }
  return imagem;
}

// The pixel (x, y) of a decoded RGB picture.
std::array<int, 3> cor(const foto::Imagem& imagem, std::uint32_t x, std::uint32_t y) {
  // Three bytes per pixel, row after row. x and y must lie inside the picture, since nothing
  // checks them.
  const std::uint8_t* p = imagem.dados.data() + (std::size_t{y} * imagem.largura + x) * 3;
  return {p[0], p[1], p[2]};
}

// A tolerance of 12 per channel, because the stored photo is a lossy JPEG and flat colours come
// back slightly off.
void perto(std::array<int, 3> a, std::array<int, 3> b) {
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[c], b[c], 12) << "channel " << c;
}

// A file's inode number together with its modification time. Replacing the file by a rename
// changes the number, and rewriting it in place changes the time, so equality means the file was
// left alone.
struct Inode {
  ino_t numero;
  timespec mudado;
  bool operator==(const Inode& o) const {
    return numero == o.numero && mudado.tv_sec == o.mudado.tv_sec &&
           mudado.tv_nsec == o.mudado.tv_nsec;
  }
};

Inode inode(const fs::path& p) {
  struct stat st {};
  // EXPECT rather than ASSERT, because the helper returns a value. On failure the zeroed stat is
  // returned and the comparison that follows fails too.
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return {st.st_ino, st.st_mtim};
}

// Each test starts from a saved collection with two pieces, p1 and p2, in its own folder `pasta`.
// Sources are written into `origem`, another folder.
class FotoImportar : public ::testing::Test {
 protected:
  void SetUp() override {
    idioma::IDIOMA_ATUAL.definir("pt-BR");
    // The collection lives directly in `pasta`. Writing it first makes colecao.json exist, so
    // tests can check it is rewritten or left as it was.
    colecao = Colecao{*pasta, "Moedas", "BRL", 1, {}, {}};
    colecao.itens = {peca("p1", "Um"), peca("p2", "Dois")};
    ASSERT_TRUE(acervo::gravar_colecao(colecao));
  }

  // Writes `bytes` as a source file outside the collection folder.
  std::string fonte(const std::string& nome, const std::string& bytes) {
    const fs::path p = *origem / nome;
    teste::escrever(p, bytes);
    return p.string();
  }
  std::string fonte(const std::string& nome, const Bytes& bytes) {
    return fonte(nome, foto_teste::texto(bytes));
  }

  // Reads a file named relative to the collection folder and decodes it, so tests see what was
  // actually stored.
  foto::Imagem armazenada(const std::string& relativo) {
    return foto_teste::decodificar([&] {
      const std::string s = acervo_teste::ler(*pasta / relativo);
      return Bytes(s.begin(), s.end());
    }());
  }

  // Defaults are piece p1, side "frente" and no crop. The fixture's collection is passed in and
  // updated in memory, so tests inspect its pieces afterwards.
  std::expected<ResultadoFoto, Erro> importar(const std::string& caminho, const char* id = "p1",
                                              std::string_view lado = "frente",
                                              bool recortar = false) {
    return acervo::importar_foto(colecao, id, caminho, lado, recortar);
  }

  acervo_teste::PastaTemporaria pasta;
  acervo_teste::PastaTemporaria origem;
  Colecao colecao;
};

// Orientation 6 turns the 4000 × 3000 picture into 3000 × 4000. Capping the long side at 2400
// scales by 0.6, giving 1800 × 2400. The thumbnail is a fifth of that, 360 × 480. The side "
// frente \t" is stored trimmed.
TEST_F(FotoImportar, AJpegTurnedByItsOrientationWithItsThumbnail) {
  const Bytes jpeg = foto_teste::jpeg(quadrantes(4000, 3000), foto_teste::exif(6), 80);
  const std::string nome = nome_de(foto_teste::texto(jpeg));
  const auto r = importar(fonte("IMG_0001.JPG", jpeg), "p1", "  frente \t");
  ASSERT_TRUE(r) << r.error().mensagem;
  // The expected Foto lists, in order, the stored file, the thumbnail, the side, the width and the
  // height.
  EXPECT_EQ(r->foto,
            (Foto{"fotos/" + nome + ".jpg", "miniaturas/" + nome + ".jpg", "frente", 1800, 2400}));
  EXPECT_FALSE(r->recortada);
  const foto::Imagem guardada = armazenada(r->foto.arquivo);
  EXPECT_EQ(std::pair(guardada.largura, guardada.altura), std::pair(1800u, 2400u));
  const foto::Imagem miniatura = armazenada(r->foto.miniatura);
  EXPECT_EQ(std::pair(miniatura.largura, miniatura.altura), std::pair(360u, 480u));
  // Rotated clockwise: blue, red on top; white, green below.
  perto(cor(guardada, 10, 10), {0, 0, 255});
  // Each sample sits 10 pixels inside a corner, away from the quadrant borders where JPEG blurs
  // the colours.
  perto(cor(guardada, 1789, 10), {255, 0, 0});
  perto(cor(guardada, 10, 2389), {255, 255, 255});
  perto(cor(guardada, 1789, 2389), {0, 255, 0});

  // On the piece, saved.
  ASSERT_EQ(colecao.itens[0].fotos.size(), 1u);
  EXPECT_EQ(colecao.itens[0].fotos[0], r->foto);
  EXPECT_NE(colecao.itens[0].alterado, "2001-02-03T04:05:06-03:00");
  // Reads colecao.json back, so the photo and the new change time are shown to be saved and not
  // only held in memory.
  const auto salvo = acervo::dados_de_json(acervo_teste::ler(*pasta / "colecao.json"));
  ASSERT_TRUE(salvo);
  EXPECT_EQ(salvo->itens[0].fotos, colecao.itens[0].fotos);
  EXPECT_EQ(salvo->itens[0].alterado, colecao.itens[0].alterado);
}

TEST_F(FotoImportar, PngAndWebpAreNeverTurnedAndSizesAreCapped) {
  const struct {
    std::string nome;
    Bytes bytes;
    std::uint32_t largura, altura;
  } casos[] = {
      {"com-orientacao.png", png_com_orientacao(foto_teste::padrao(400, 300)), 400, 300},
      {"faixa.png",
       foto_teste::png(
           {.largura = 10'000, .altura = 2, .amostras = std::vector<std::uint16_t>(60'000, 7)}),
       2400, 1},
      {"e-um-png.webp",
       foto_teste::png(
           {.largura = 2401, .altura = 100, .amostras = std::vector<std::uint16_t>(2401 * 300, 9)}),
       2400, 100},
      {"sem-perdas.webp",
       foto_teste::webp_sem_perdas(640, 480, foto_teste::padrao(640, 480).dados, false), 640, 480},
  };
  // Each case's content differs, so each one becomes a new photo on p1. The count after the loop
  // depends on that.
  for (const auto& c : casos) {
    const auto r = importar(fonte(c.nome, c.bytes));
    ASSERT_TRUE(r) << c.nome << ": " << r.error().mensagem;
    EXPECT_EQ(std::pair(r->foto.largura, r->foto.altura), std::pair(c.largura, c.altura)) << c.nome;
    const foto::Imagem guardada = armazenada(r->foto.arquivo);
    EXPECT_EQ(std::pair(guardada.largura, guardada.altura), std::pair(c.largura, c.altura));
  }
  EXPECT_EQ(colecao.itens[0].fotos.size(), std::size(casos));
}

TEST_F(FotoImportar, TransparentPixelsBecomeWhite) {
  Bytes rgba;
  // Even pixels are black at alpha 128 and flatten over white to about 127. Odd pixels are fully
  // transparent and become 255. The mean is about 191.
  for (int i = 0; i < 64 * 64; ++i)
    rgba.insert(rgba.end(), {0, 0, 0, static_cast<std::uint8_t>(i % 2 ? 0 : 128)});
  const Bytes png = foto_teste::png({.largura = 64,
                                     .altura = 64,
                                     .tipo = PNG_COLOR_TYPE_RGBA,
                                     .amostras = {rgba.begin(), rgba.end()}});
  const auto r = importar(fonte("alfa.png", png));
  ASSERT_TRUE(r) << r.error().mensagem;
  // Stored as JPEG: the pixels are near their flattened values (191 on average of 255 and 127).
  const foto::Imagem guardada = armazenada(r->foto.arquivo);
  long soma = 0;
  for (std::uint8_t v : guardada.dados) soma += v;
  // The tolerance of 2 leaves room for the JPEG encoding of the flattened pixels.
  EXPECT_NEAR(static_cast<double>(soma) / static_cast<double>(guardada.dados.size()), 191.0, 2.0);
}

TEST_F(FotoImportar, SizeLimitTellsBeforeReading) {
  // A photo at the start of a sparse file of exactly 80 MiB: accepted (what follows the PNG's
  // end is not read by its decoder).
  const Bytes png =
      foto_teste::png({.largura = 8, .altura = 8, .amostras = std::vector<std::uint16_t>(192, 50)});
  const std::string no_limite = fonte("limite.png", png);
  // truncate extends the file with zeros up to exactly the limit, without writing the data. This
  // stays cheap even at 80 MiB.
  ASSERT_EQ(::truncate(no_limite.c_str(), static_cast<off_t>(acervo::MAIOR_FOTO)), 0);
  const auto aceito = importar(no_limite);
  ASSERT_TRUE(aceito) << aceito.error().mensagem;
  EXPECT_EQ(aceito->foto.largura, 8u);

  const std::string acima = fonte("acima.png", png);
  ASSERT_EQ(::truncate(acima.c_str(), static_cast<off_t>(acervo::MAIOR_FOTO + 1)), 0);
  // One byte over the limit is refused with the size message and the source's path.
  EXPECT_EQ(importar(acima).error(),
            Erro::foto_invalida(acima, idioma::frase("msg-foto-grande-demais")));
}

// Each file is judged by its leading bytes alone. A RIFF file that is not WebP, empty files and
// text are unknown. GIF, BMP, PGM, TIFF and QOI signatures are known but refused, including a text
// file that merely starts with "BM".
TEST_F(FotoImportar, KindsRefusedWhateverTheFileName) {
  const std::string desconhecido = idioma::frase("msg-foto-formato-desconhecido");
  const std::string nao_suportado = idioma::frase("msg-foto-formato-nao-suportado");
  const struct {
    std::string nome, bytes, mensagem;
  } casos[] = {
      {"vazio.png", "", desconhecido},
      {"texto.png", "uma foto, juro", desconhecido},
      {"som.webp", std::string("RIFF\x24\0\0\0WAVEfmt ", 16), desconhecido},
      {"animacao.jpg", "GIF89a\x01\0\x01\0", nao_suportado},
      {"mapa.png", "BM\x36\0\0\0", nao_suportado},
      {"bm.txt", "BMW is a car", nao_suportado},
      {"p5.jpg", "P5\n1 1\n255\n\x80", nao_suportado},
      {"scan.jpg", std::string("II*\0\x08\0\0\0", 8), nao_suportado},
      {"qoi.webp", "qoif\0\0\0\x01", nao_suportado},
  };
  for (const auto& c : casos) {
    const std::string caminho = fonte(c.nome, c.bytes);
    EXPECT_EQ(importar(caminho).error(), Erro::foto_invalida(caminho, c.mensagem)) << c.nome;
  }
  // A damaged JPEG: the decoder's own words.
  Bytes cortado = foto_teste::jpeg(foto_teste::padrao(16, 16));
  // Cutting the file at 40 bytes leaves the JPEG header incomplete, so the decoder itself reports
  // the failure.
  cortado.resize(40);
  const auto r = importar(fonte("cortado.jpg", cortado));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().tipo, Erro::Tipo::foto_invalida);
  EXPECT_FALSE(r.error().mensagem.empty());
  EXPECT_TRUE(colecao.itens[0].fotos.empty());
  // A refusal creates no photo folder and adds nothing to the piece.
  EXPECT_FALSE(fs::exists(*pasta / "fotos"));
}

// The piece is looked up before the file is touched, so a missing file shows up only for an
// existing piece. "P1" is refused, so ids match with case.
TEST_F(FotoImportar, ThePieceComesFirstThenTheFile) {
  EXPECT_EQ(importar("/não/existe.jpg", "nenhuma").error(), Erro::item_nao_encontrado("nenhuma"));
  EXPECT_EQ(importar("/não/existe.jpg", "P1").error(), Erro::item_nao_encontrado("P1"));
  const auto faltando = importar("/não/existe.jpg");
  ASSERT_FALSE(faltando);
  EXPECT_EQ(faltando.error(),
            acervo::erro_de_leitura("/não/existe.jpg",
                                    std::make_error_code(std::errc::no_such_file_or_directory)));
}

TEST_F(FotoImportar, ASourceThatIsNotARegularFileIsUnreadable) {
  const fs::path fila = *origem / "fila.jpg";
  // A named pipe. Opening it for reading would block until a writer came, so it must be refused as
  // invalid beforehand.
  ASSERT_EQ(::mkfifo(fila.c_str(), 0600), 0);
  const auto r = importar(fila.string());  // must not wait for a writer
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(),
            acervo::erro_de_leitura(fila, std::make_error_code(std::errc::invalid_argument)));
  // A directory as the source is refused with is_a_directory.
  const auto pasta_r = importar((*origem).string());
  ASSERT_FALSE(pasta_r);
  EXPECT_EQ(pasta_r.error(),
            acervo::erro_de_leitura(*origem, std::make_error_code(std::errc::is_a_directory)));
  // A character device gives a read error whose exact code the test leaves open.
  const auto dispositivo = importar("/dev/zero");
  ASSERT_FALSE(dispositivo);
  EXPECT_EQ(dispositivo.error().tipo, Erro::Tipo::leitura);
}

// Importing identical bytes again returns the same answer. It writes nothing: colecao.json keeps
// its inode and time, and the piece keeps its change time.
TEST_F(FotoImportar, TheSameBytesAgainChangeNoFile) {
  const std::string caminho = fonte("a.jpg", foto_teste::jpeg(foto_teste::padrao(300, 200)));
  const auto primeira = importar(caminho, "p1", "frente");
  ASSERT_TRUE(primeira);
  const Inode colecao_antes = inode(*pasta / "colecao.json");
  const Inode foto_antes = inode(*pasta / primeira->foto.arquivo);
  const Inode miniatura_antes = inode(*pasta / primeira->foto.miniatura);
  const std::string alterado = colecao.itens[0].alterado;

  // Again into the same piece, from another place: same answer, nothing changed or saved.
  const std::string outra = fonte("copia/b.jpg", acervo_teste::ler(caminho));
  const auto segunda = importar(outra, "p1", " frente ");
  ASSERT_TRUE(segunda);
  EXPECT_EQ(segunda->foto, primeira->foto);
  EXPECT_EQ(segunda->avisos, primeira->avisos);
  EXPECT_EQ(colecao.itens[0].fotos.size(), 1u);
  EXPECT_EQ(colecao.itens[0].alterado, alterado);
  EXPECT_EQ(inode(*pasta / "colecao.json"), colecao_antes);

  // Into another piece: listed there too, the stored files as they were.
  const auto terceira = importar(caminho, "p2", "verso");
  ASSERT_TRUE(terceira);
  EXPECT_EQ(terceira->foto.arquivo, primeira->foto.arquivo);
  EXPECT_EQ(terceira->foto.lado, "verso");
  EXPECT_EQ(colecao.itens[1].fotos, std::vector<Foto>{terceira->foto});
  EXPECT_EQ(inode(*pasta / primeira->foto.arquivo), foto_antes);
  EXPECT_EQ(inode(*pasta / primeira->foto.miniatura), miniatura_antes);

  // A thumbnail that went missing is made again; the photo stays as it was.
  fs::remove(*pasta / primeira->foto.miniatura);
  // p2 already lists this photo, so the count stays 1 even though the side given now differs. The
  // missing thumbnail is rebuilt while the photo file keeps its inode.
  ASSERT_TRUE(importar(caminho, "p2", "   "));
  EXPECT_EQ(colecao.itens[1].fotos.size(), 1u);
  EXPECT_TRUE(fs::is_regular_file(*pasta / primeira->foto.miniatura));
  EXPECT_EQ(inode(*pasta / primeira->foto.arquivo), foto_antes);
  // Nothing of the source was changed or left behind.
  EXPECT_EQ(acervo_teste::ler(caminho), acervo_teste::ler(outra));
  // substr(6) drops "fotos/". The check is that no temporary ".<name>.gravando" file is left
  // beside the photo.
  EXPECT_FALSE(
      fs::exists(*pasta / "fotos" / ("." + primeira->foto.arquivo.substr(6) + ".gravando")));
}

TEST_F(FotoImportar, LadoIsTrimmed) {
  const std::string caminho = fonte("a.jpg", foto_teste::jpeg(foto_teste::padrao(64, 64)));
  EXPECT_EQ(importar(caminho, "p1", "   ")->foto.lado, "");
  // Trimming covers Unicode space U+3000 and the newline as well as ASCII spaces.
  EXPECT_EQ(importar(caminho, "p2", "\u3000 verso\n")->foto.lado, "verso");
}

TEST_F(FotoImportar, AFolderAtThePhotosPlaceFailsItsWrite) {
  const Bytes jpeg = foto_teste::jpeg(foto_teste::padrao(64, 64));
  const std::string nome = nome_de(foto_teste::texto(jpeg));
  // A directory takes the exact path the stored photo would have.
  fs::create_directories(*pasta / "fotos" / (nome + ".jpg"));
  const auto r = importar(fonte("a.jpg", jpeg));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().tipo, Erro::Tipo::gravacao);
  EXPECT_EQ(r.error().caminho, (*pasta / "fotos" / (nome + ".jpg")).string());
  EXPECT_TRUE(colecao.itens[0].fotos.empty());
  // The photo is written before its thumbnail, so when the photo's write fails no thumbnail exists
  // either.
  EXPECT_FALSE(fs::exists(*pasta / "miniaturas" / (nome + ".jpg")));
}

TEST_F(FotoImportar, ALinkAtThePhotosPlaceIsReplacedNotFollowed) {
  const Bytes jpeg = foto_teste::jpeg(foto_teste::padrao(64, 64));
  const std::string nome = nome_de(foto_teste::texto(jpeg));
  const fs::path alheio = *origem / "alheio.jpg";
  teste::escrever(alheio, "someone else's file");
  fs::create_directories(*pasta / "fotos");
  // The link points to a file outside the collection. The write must replace the link itself and
  // leave the other file's bytes unchanged.
  fs::create_symlink(alheio, *pasta / "fotos" / (nome + ".jpg"));
  ASSERT_TRUE(importar(fonte("a.jpg", jpeg)));
  EXPECT_FALSE(fs::is_symlink(*pasta / "fotos" / (nome + ".jpg")));
  EXPECT_EQ(acervo_teste::ler(alheio), "someone else's file");
  EXPECT_TRUE(acervo::arquivo_da_foto(*pasta, "fotos/" + nome + ".jpg"));
}

TEST_F(FotoImportar, CropWarningsAndAFailedSave) {
  // A dark piece on white, 1200 × 900: cropped when asked, whole otherwise.
  foto::ImagemRGB imagem = foto_teste::liso(1200, 900, 250, 250, 250);
  for (std::uint32_t y = 300; y < 600; ++y) {
    for (std::uint32_t x = 400; x < 800; ++x) {
      std::uint8_t* p = imagem.dados.data() + (std::size_t{y} * 1200 + x) * 3;
      // The red channel runs from 40 to 189 across the box, with green at 60 and blue at 30. The
      // box is textured but far from the background's 250.
      p[0] = static_cast<std::uint8_t>(40 + (x * 7 + y * 3) % 150), p[1] = 60, p[2] = 30;
    }
  }
  const std::string caminho =
      fonte("moeda.png", foto_teste::png({.largura = 1200,
                                          .altura = 900,
                                          .amostras = {imagem.dados.begin(), imagem.dados.end()}}));
  const auto inteira = importar(caminho, "p1", "", false);
  ASSERT_TRUE(inteira);
  EXPECT_FALSE(inteira->recortada);
  EXPECT_EQ(std::pair(inteira->foto.largura, inteira->foto.altura), std::pair(1200u, 900u));
  // The same bytes go into p2, this time with a crop. The answer carries the cropped size, 400 +
  // 2·12 by 300 + 2·12.
  const auto recortada = importar(caminho, "p2", "", true);
  ASSERT_TRUE(recortada);
  EXPECT_TRUE(recortada->recortada);
  // The box with a margin of 12 pixels (3 % of 400) on every side.
  EXPECT_EQ(std::pair(recortada->foto.largura, recortada->foto.altura), std::pair(424u, 324u));
  // The cropped size brings the small-photo warning.
  EXPECT_EQ(recortada->avisos, std::vector<std::string>{idioma::frase("aviso-foto-pequena")});
  // The stored files are those of the first import, whatever this one computed.
  EXPECT_EQ(armazenada(recortada->foto.arquivo).largura, 1200u);

  // No plain background: nothing cropped, no failure.
  const auto padrao = importar(
      fonte("padrao.png", foto_teste::png({.largura = 300,
                                           .altura = 200,
                                           .amostras =
                                               [] {
                                                 // The pattern's bytes are widened to the 16-bit
                                                 // samples the PNG helper takes. Lacking a plain
                                                 // background, the crop is skipped.
                                                 auto d = foto_teste::padrao(300, 200).dados;
                                                 return std::vector<std::uint16_t>(d.begin(),
                                                                                   d.end());
                                               }()})),
      "p1", "", true);
  ASSERT_TRUE(padrao);
  EXPECT_FALSE(padrao->recortada);

  // The save fails: the answer is its error, the photo stays on the piece in memory.
  fs::remove_all(*pasta / "copias");
  // A plain file where the copias folder was makes the collection's save fail after the photo has
  // already been added.
  teste::escrever(*pasta / "copias", "not a folder");
  const auto escura =
      importar(fonte("escura.jpg", foto_teste::jpeg(foto_teste::liso(100, 80, 5, 5, 5))), "p2");
  ASSERT_FALSE(escura);
  EXPECT_EQ(escura.error().tipo, Erro::Tipo::gravacao);
  // p2 now holds the cropped photo and this one. The in-memory piece keeps the photo even though
  // saving failed.
  EXPECT_EQ(colecao.itens[1].fotos.size(), 2u);
}

}  // namespace
