// Changing pieces of the open collection: editing, adding a batch, taking a photo off.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "acervo_teste.hpp"
#include "colecao/acervo.hpp"
#include "colecao/idioma.hpp"

namespace {

using acervo_teste::escrever;
using acervo_teste::ler;
using acervo_teste::peca;
namespace fs = std::filesystem;

// Also a loose c.jpg in the photo folders.
class Pecas : public acervo_teste::TresPecas {
 protected:
  // Writes the photo files and thumbnails before the one save. No piece refers to c.jpg, which is
  // what the last photo-removal check needs: a file that moves to "lixeira" even though the piece
  // it is asked for never had it.
  void SetUp() override { salvar("Moedas", {"a.jpg", "b.jpg", "c.jpg"}); }
};

// Saves an edit of p2 with a padded title and 1999 stamps. The stored record must come back at
// p2's old index with a trimmed title, the fixture's creation time, a fresh change time, and the
// same items that colecao.json holds.
TEST_F(Pecas, SavingAnEditedPieceKeepsItsPlaceAndCreationTime) {
  Item editada = peca("p2", "  Dois réis  ", {"b.jpg"});
  // The caller's stamps are not kept. criado comes back as the stored 2001 value, and alterado is
  // replaced by the time of the save.
  editada.criado = "1999-01-01T00:00:00+00:00";
  editada.alterado = "1999-01-01T00:00:00+00:00";
  ASSERT_TRUE(acervo::salvar_item(colecao, editada));

  // p2 was second in the fixture, so finding it at index 1 shows the edit replaced the record
  // where it stood instead of appending it.
  const Item& salva = colecao.itens[1];
  EXPECT_EQ(salva.titulo, "Dois réis");  // validation trims in place
  EXPECT_EQ(salva.criado, "2001-02-03T04:05:06-03:00");
  // Accepts a local time with a numeric offset, such as 2024-05-06T07:08:09-03:00, without fixing
  // its value. The failure message prints the stamp that did not match.
  EXPECT_TRUE(std::regex_match(salva.alterado,
                               std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)")))
      << salva.alterado;
  // Matching the pattern alone would also accept the old stamp, so this line checks that alterado
  // was renewed.
  EXPECT_NE(salva.alterado, "2001-02-03T04:05:06-03:00");
  EXPECT_EQ(no_disco(), colecao.itens);
}

// Three saves, each rejected for one more reason than the last one fixed: a blank title first,
// then a missing photo, then an unknown id. The error returned shows which check runs first.
TEST_F(Pecas, SavingReportsValidationThenPhotosThenAMissingId) {
  const std::vector<Item> antes = colecao.itens;
  const Erro foto_fora = Erro::invalido(
      idioma::frase("campo-fotos"), idioma::frase("msg-foto-fora", {{"arquivo", "fotos/x.jpg"}}));
  Item sem_titulo = peca("nenhuma", " ", {"x.jpg"});
  Item foto_ausente = peca("nenhuma", "X", {"x.jpg"});
  const auto invalido = acervo::salvar_item(colecao, sem_titulo);
  ASSERT_FALSE(invalido);
  EXPECT_EQ(invalido.error().tipo, Erro::Tipo::invalido);
  // sem_titulo also refers to the missing x.jpg. Getting a validation error that is not the photo
  // error shows the title is checked before the photos.
  EXPECT_NE(invalido.error(), foto_fora);
  EXPECT_EQ(acervo::salvar_item(colecao, foto_ausente).error(), foto_fora);
  // A real title and an existing photo leave only the unknown id, so the id lookup comes after
  // both checks.
  EXPECT_EQ(acervo::salvar_item(colecao, peca("nenhuma", "X", {"a.jpg"})).error(),
            Erro::item_nao_encontrado("nenhuma"));
  // The photo file was deleted by hand: the piece that uses it cannot be saved.
  fs::remove(pasta / "fotos/a.jpg");
  // Saving p1 unchanged still checks its photo files on disk, so a file deleted outside the
  // program blocks the save.
  EXPECT_EQ(acervo::salvar_item(colecao, colecao.itens[0]).error(),
            Erro::invalido(idioma::frase("campo-fotos"),
                           idioma::frase("msg-foto-fora", {{"arquivo", "fotos/a.jpg"}})));
  // A missing thumbnail does not stop it.
  fs::remove(pasta / "miniaturas/b.jpg");
  // p2's fotos/b.jpg is still present. Only its thumbnail is missing, and thumbnails are not
  // checked.
  EXPECT_TRUE(acervo::salvar_item(colecao, colecao.itens[1]));
  // Every save here either replaced an existing id or was rejected, so the piece count never
  // changed.
  EXPECT_EQ(colecao.itens.size(), antes.size());
}

// quebrar_gravacao makes the save fail before it writes anything. The edited p1 must not stay in
// memory, and colecao.json must still hold the old items.
TEST_F(Pecas, FailedSaveOfAnEditPutsTheOldRecordBack) {
  const std::vector<Item> antes = colecao.itens;
  quebrar_gravacao();
  const auto salvo = acervo::salvar_item(colecao, peca("p1", "Outro título"));
  ASSERT_FALSE(salvo);
  EXPECT_EQ(salvo.error().tipo, Erro::Tipo::gravacao);
  EXPECT_EQ(colecao.itens, antes);
  EXPECT_EQ(no_disco(), antes);
}

// The batch mixes an id already in the collection (p1), an empty id, a new id (n1) and a repeat of
// that new id. All four are added after the three existing pieces: 3 + 4 = 7.
TEST_F(Pecas, AddingABatchGivesFreeIdsAndDropsPhotos) {
  std::vector<Item> lote{peca("p1", "Repete p1", {"a.jpg"}), peca("", "Sem id"), peca("n1", "Nova"),
                         peca("n1", "Repete a nova")};
  const auto acrescentados = acervo::acrescentar_itens(colecao, lote);
  ASSERT_TRUE(acrescentados);
  EXPECT_EQ(*acrescentados, 4u);
  ASSERT_EQ(colecao.itens.size(), 7u);
  std::vector<std::string> ids;
  for (const Item& item : colecao.itens) ids.push_back(item.id);
  // The third item of the batch, n1, was free, so it keeps its id at index 3 + 2 = 5.
  EXPECT_EQ(ids[5], "n1");
  // The existing p1, the empty id and the second n1 (indexes 3, 4 and 6) each get a generated id
  // of 12 characters. The pattern allows digits and lowercase letters except i, l, o and u.
  for (std::size_t i : {3u, 4u, 6u}) {
    EXPECT_TRUE(std::regex_match(ids[i], std::regex("[0-9a-hjkmnp-tv-z]{12}"))) << ids[i];
  }
  // Sorting and then finding no equal neighbours shows the seven ids are all different, both the
  // generated ones and the ones kept.
  std::ranges::sort(ids);
  EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end());
  // The batch's first item came with a.jpg, yet it is stored with no photos. Its creation time is
  // the one it arrived with.
  EXPECT_TRUE(colecao.itens[3].fotos.empty());
  EXPECT_EQ(colecao.itens[3].criado, "2001-02-03T04:05:06-03:00");
  EXPECT_EQ(no_disco(), colecao.itens);
}

// An empty batch returns a count of 0 and still saves.
TEST_F(Pecas, AnEmptyBatchStillSaves) {
  const auto acrescentados = acervo::acrescentar_itens(colecao, {});
  ASSERT_TRUE(acrescentados);
  EXPECT_EQ(*acrescentados, 0u);
  // After the fixture's save and this one, copias holds exactly one file.
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta / "copias"), {}), 1);
}

// First a batch whose second item has an empty title: the whole batch is rejected, so the valid n1
// is not added either. Then a valid batch whose save fails: nothing is added in memory or on disk.
TEST_F(Pecas, AFailedBatchLeavesTheCollectionAsItWas) {
  const std::vector<Item> antes = colecao.itens;
  const auto invalido = acervo::acrescentar_itens(colecao, {peca("n1", "Boa"), peca("n2", "")});
  ASSERT_FALSE(invalido);
  EXPECT_EQ(invalido.error().tipo, Erro::Tipo::invalido);
  EXPECT_EQ(colecao.itens, antes);

  quebrar_gravacao();
  const auto sem_gravar = acervo::acrescentar_itens(colecao, {peca("n1", "Boa")});
  ASSERT_FALSE(sem_gravar);
  EXPECT_EQ(sem_gravar.error().tipo, Erro::Tipo::gravacao);
  EXPECT_EQ(colecao.itens, antes);
  EXPECT_EQ(no_disco(), antes);
}

// The same piece loses its photos one at a time. Each photo's file moves to "lixeira" only when no
// piece in the collection refers to it any more, and thumbnails are never moved.
TEST_F(Pecas, TakingOffAPhotoMovesItsFileOnlyOnceUnused) {
  // A different file already waits in "lixeira" under the same name. This lets the next steps show
  // that the moved photo overwrites it.
  escrever(pasta / "lixeira/a.jpg", "mais antigo");
  // b.jpg is still used by p2: its file stays.
  ASSERT_TRUE(acervo::tirar_foto(colecao, "p1", "fotos/b.jpg"));
  // p1 had a.jpg and b.jpg, so one photo is left.
  EXPECT_EQ(colecao.itens[0].fotos.size(), 1u);
  EXPECT_TRUE(fs::exists(pasta / "fotos/b.jpg"));
  // a.jpg goes to "lixeira", replacing the file there; its thumbnail stays.
  ASSERT_TRUE(acervo::tirar_foto(colecao, "p1", "fotos/a.jpg"));
  EXPECT_TRUE(colecao.itens[0].fotos.empty());
  // Taking off a photo leaves alterado at the fixture's stamp. Only the list of photos changes.
  EXPECT_EQ(colecao.itens[0].alterado, "2001-02-03T04:05:06-03:00");
  EXPECT_FALSE(fs::exists(pasta / "fotos/a.jpg"));
  EXPECT_EQ(ler(pasta / "lixeira/a.jpg"), "a.jpg");
  EXPECT_TRUE(fs::exists(pasta / "miniaturas/a.jpg"));
  EXPECT_EQ(no_disco(), colecao.itens);
  // A photo the piece does not have: the piece stays, the file no piece refers to moves.
  ASSERT_TRUE(acervo::tirar_foto(colecao, "p3", "fotos\\c.jpg"));
  EXPECT_EQ(ler(pasta / "lixeira/c.jpg"), "c.jpg");

  // An unknown id fails with item_nao_encontrado, even for a photo that exists.
  EXPECT_EQ(acervo::tirar_foto(colecao, "nenhuma", "fotos/b.jpg").error(),
            Erro::item_nao_encontrado("nenhuma"));
}

// If the save fails, the photo stays on the piece and its file stays in fotos. The file is not
// moved when the record change is not kept.
TEST_F(Pecas, AFailedSaveKeepsThePhotoAndItsFile) {
  const std::vector<Item> antes = colecao.itens;
  quebrar_gravacao();
  const auto tirada = acervo::tirar_foto(colecao, "p1", "fotos/a.jpg");
  ASSERT_FALSE(tirada);
  EXPECT_EQ(tirada.error().tipo, Erro::Tipo::gravacao);
  EXPECT_EQ(colecao.itens, antes);
  EXPECT_TRUE(fs::exists(pasta / "fotos/a.jpg"));
}

}  // namespace
