// Stored photo paths: the rule, their files, and the moves to and from "lixeira".

#include <gtest/gtest.h>

#include "acervo_teste.hpp"
#include "colecao/acervo.hpp"
#include "colecao/idioma.hpp"

namespace {

using acervo_teste::escrever;
using acervo_teste::ler;
using acervo_teste::PastaTemporaria;
namespace fs = std::filesystem;

// Reading the cases, a valid stored path is "fotos" or "miniaturas", spelled in lower case, then
// one file name, with either slash as separator. Doubled separators, "." segments and a trailing
// slash are tolerated. Subfolders, "..", roots, drive letters, server shares, a leading "./",
// other folders such as "lixeira", the empty string and an embedded NUL are refused.
TEST(CaminhoDeFoto, FollowsTheRule) {
  struct Caso {
    std::string caminho;
    bool valido;
  };
  // The NUL case is built with an explicit length of 13, so the byte stays inside the string
  // instead of ending the literal there.
  const Caso casos[] = {
      {"fotos\\a.jpg", true},
      {"fotos/a.jpg", true},
      {"miniaturas\\a.jpg", true},
      {"fotos//a.jpg", true},
      {"fotos/./a.jpg", true},
      {"fotos/a.jpg/", true},
      {"fotos/3fa4c2d19b0e7a65.jpg", true},
      {"Fotos\\a.jpg", false},
      {"fotos", false},
      {"fotos/", false},
      {"fotos\\sub\\a.jpg", false},
      {"..\\fotos\\a.jpg", false},
      {"fotos\\..\\a.jpg", false},
      {"fotos/..", false},
      {"\\fotos\\a.jpg", false},
      {"/fotos/a.jpg", false},
      {"C:\\fotos\\a.jpg", false},
      {"C:fotos\\a.jpg", false},
      {"\\\\servidor\\fotos\\a.jpg", false},
      {"./fotos/a.jpg", false},
      {"lixeira/a.jpg", false},
      {"", false},
      {std::string("fotos/a\0b.jpg", 13), false},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(acervo::caminho_de_foto_valido(caso.caminho), caso.valido) << caso.caminho;
  }
}

// Only a regular file reached at the photo's own place counts. A missing name, a folder, a link, a
// "..", or a bare name outside the photo folders all answer nullopt.
TEST(ArquivoDaFoto, ResolvesOnlyPlainFilesInsideThePhotoFolders) {
  PastaTemporaria pasta;
  escrever(pasta / "fotos/a.jpg", "a");
  escrever(pasta / "b.jpg", "b");
  fs::create_directories(pasta / "fotos/pasta.jpg");
  fs::create_directories(pasta / "miniaturas");
  // A link at a photo's place may point anywhere on the disk: it counts as no file, even when
  // it names a photo of the collection itself.
  fs::create_symlink(pasta / "b.jpg", pasta / "fotos/fora.jpg");
  fs::create_symlink(pasta / "fotos/a.jpg", pasta / "miniaturas/ligada.jpg");
  fs::create_symlink(pasta / "fotos/nada.jpg", pasta / "miniaturas/quebrada.jpg");

  // The Windows spelling resolves to the same native path as the slash spelling.
  EXPECT_EQ(acervo::arquivo_da_foto(*pasta, "fotos\\a.jpg"), pasta / "fotos/a.jpg");
  for (const char* caminho :
       {"fotos/nada.jpg", "fotos/pasta.jpg", "fotos/fora.jpg", "miniaturas/ligada.jpg",
        "miniaturas/quebrada.jpg", "fotos/../b.jpg", "b.jpg"}) {
    EXPECT_EQ(acervo::arquivo_da_foto(*pasta, caminho), std::nullopt) << caminho;
  }
  // conferir_fotos goes through the same resolution, so a photo whose file is a link fails the
  // check.
  EXPECT_FALSE(acervo::conferir_fotos(
      *pasta, std::vector{Foto{"fotos/fora.jpg", "miniaturas/fora.jpg", "", 1, 1}}));
}

// A link standing for the photo folder itself is followed, since only the file's own place must
// not be a link. The answer still names the path inside the collection.
TEST(ArquivoDaFoto, FollowsLinkedPhotoFolders) {
  PastaTemporaria pasta;
  PastaTemporaria outro_disco;
  escrever(outro_disco / "a.jpg", "a");
  fs::create_directory_symlink(*outro_disco, pasta / "fotos");
  EXPECT_EQ(acervo::arquivo_da_foto(*pasta, "fotos/a.jpg"), pasta / "fotos/a.jpg");
}

TEST(ConferirFotos, NamesTheFirstPhotoOutsideTheCollection) {
  PastaTemporaria pasta;
  escrever(pasta / "fotos/a.jpg", "a");
  const auto foto = [](std::string arquivo, std::string miniatura) {
    return Foto{std::move(arquivo), std::move(miniatura), "frente", 10, 10};
  };
  const auto fora = [](const std::string& arquivo) {
    return Erro::invalido(idioma::frase("campo-fotos"),
                          idioma::frase("msg-foto-fora", {{"arquivo", arquivo}}));
  };

  // A missing thumbnail file does not matter; a missing photo file does.
  EXPECT_TRUE(acervo::conferir_fotos(*pasta, {}));
  const Foto boa = foto("fotos/a.jpg", "miniaturas/a.jpg");
  EXPECT_TRUE(acervo::conferir_fotos(*pasta, std::vector{boa}));

  // The first photo passes and "fotos/b.jpg" fails for its missing file before the invalid
  // "../x.jpg" is reached. The error therefore names the first failing photo in vector order.
  const std::vector<Foto> sem_arquivo{boa, foto("fotos/b.jpg", "miniaturas/b.jpg"),
                                      foto("../x.jpg", "miniaturas/x.jpg")};
  EXPECT_EQ(acervo::conferir_fotos(*pasta, sem_arquivo).error(), fora("fotos/b.jpg"));
  // A thumbnail path that breaks the rule is reported with the photo's own path.
  EXPECT_EQ(acervo::conferir_fotos(*pasta, std::vector{foto("fotos/a.jpg", "/etc/passwd")}).error(),
            fora("fotos/a.jpg"));
}

// Builds a piece that has only an id and photo paths; each photo gets an empty thumbnail and
// caption and a size of 1 by 1.
Item com_fotos(std::string id, std::vector<std::string> arquivos) {
  Item item;
  item.id = std::move(id);
  for (std::string& arquivo : arquivos)
    item.fotos.push_back(Foto{std::move(arquivo), "", "", 1, 1});
  return item;
}

// A leaving path is moved only when its file exists, its path keeps the rule, and no remaining
// piece uses it under either separator spelling.
TEST(RecolherFotos, MovesOnlyFilesNoPieceUses) {
  PastaTemporaria pasta;
  for (const char* nome : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}) {
    escrever(pasta / "fotos" / nome, nome);
    escrever(pasta / "miniaturas" / nome, nome);
  }
  escrever(pasta / "lixeira/c.jpg", "mais antigo");
  escrever(pasta / "fora.jpg", "fora");
  // "b" is still used under its Windows spelling; "nada" has no file.
  const std::vector<Item> restantes{com_fotos("1", {"fotos\\b.jpg"}),
                                    com_fotos("2", {"fotos/d.jpg"})};
  const std::vector<std::string> saindo{"fotos/a.jpg",    "fotos/b.jpg", "fotos/c.jpg",
                                        "fotos/nada.jpg", "../fora.jpg", "fotos/d.jpg"};
  acervo::recolher_fotos(*pasta, restantes, saindo);

  EXPECT_EQ(ler(pasta / "lixeira/a.jpg"), "a.jpg");
  // The older file already in "lixeira" is replaced by the one moved in.
  EXPECT_EQ(ler(pasta / "lixeira/c.jpg"), "c.jpg");
  EXPECT_FALSE(fs::exists(pasta / "fotos/a.jpg"));
  EXPECT_TRUE(fs::exists(pasta / "fotos/b.jpg"));
  EXPECT_TRUE(fs::exists(pasta / "fotos/d.jpg"));
  EXPECT_TRUE(fs::exists(pasta / "fora.jpg"));
  // Thumbnails stay where they are; only the photo files move.
  EXPECT_TRUE(fs::exists(pasta / "miniaturas/a.jpg"));
}

// With a plain file where "lixeira" should be, the move fails without any error to check, and the
// photo stays in place.
TEST(RecolherFotos, IgnoresALixeiraThatCannotBeMade) {
  PastaTemporaria pasta;
  escrever(pasta / "fotos/a.jpg", "a");
  escrever(pasta / "lixeira", "um arquivo no lugar da pasta");
  acervo::recolher_fotos(*pasta, {}, std::vector<std::string>{"fotos/a.jpg"});
  EXPECT_EQ(ler(pasta / "fotos/a.jpg"), "a");
}

// Each photo of the piece is brought back from "lixeira" when its file is not already in place.
// Photos with no file anywhere, or whose path breaks the rule, are dropped from the piece.
TEST(DevolverFotos, BringsFilesBackAndDropsPhotosWithoutOne) {
  PastaTemporaria pasta;
  escrever(pasta / "lixeira/a.jpg", "a");
  escrever(pasta / "lixeira/b.jpg", "b na lixeira");
  escrever(pasta / "fotos/b.jpg", "b de volta");
  escrever(pasta / "lixeira/fora.jpg", "fora");
  Item item = com_fotos("1", {"fotos\\a.jpg", "fotos/b.jpg", "fotos/apagada.jpg", "../fora.jpg"});
  acervo::devolver_fotos(*pasta, item);

  // "apagada" has no file and "../fora.jpg" breaks the rule, so two photos remain, in their order
  // and with their stored spellings.
  EXPECT_EQ(item.fotos.size(), 2u);
  EXPECT_EQ(item.fotos[0].arquivo, "fotos\\a.jpg");
  EXPECT_EQ(item.fotos[1].arquivo, "fotos/b.jpg");
  EXPECT_EQ(ler(pasta / "fotos/a.jpg"), "a");
  // The file already in "fotos" wins, and the copy in "lixeira" is left as it was.
  EXPECT_EQ(ler(pasta / "fotos/b.jpg"), "b de volta");
  EXPECT_EQ(ler(pasta / "lixeira/b.jpg"), "b na lixeira");
  EXPECT_TRUE(fs::exists(pasta / "lixeira/fora.jpg"));
}

}  // namespace
