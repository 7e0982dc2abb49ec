// Removed pieces: removidos.json, "lixeira", and bringing pieces back.

#include <gtest/gtest.h>

#include <regex>

#include "acervo_teste.hpp"
#include "colecao/acervo.hpp"

namespace {

using acervo_teste::escrever;
using acervo_teste::ler;
using acervo_teste::peca;
namespace fs = std::filesystem;

// Writes only a.jpg and b.jpg, the two files the fixture's pieces use.
class Removidos : public acervo_teste::TresPecas {
 protected:
  void SetUp() override { salvar("Cédulas", {"a.jpg", "b.jpg"}); }

  // Reads removidos.json with the engine's own reader. If it cannot be read, the test is marked
  // failed but keeps running, and an empty list is returned so later comparisons also report.
  std::vector<Item> lista() const {
    auto itens = acervo::ler_lista(pasta / "removidos.json");
    EXPECT_TRUE(itens);
    return itens ? *itens : std::vector<Item>{};
  }
  // The ids of the list in the order the file holds them, oldest removal first.
  std::vector<std::string> ids_na_lista() const {
    std::vector<std::string> ids;
    for (const Item& item : lista()) ids.push_back(item.id);
    return ids;
  }
};

// Before anything is removed there is no removidos.json, and removidos() returns an empty list,
// not an error. The first removal creates the file.
TEST_F(Removidos, RemovingCreatesTheListInTheCollectionLayout) {
  EXPECT_FALSE(fs::exists(pasta / "removidos.json"));
  EXPECT_EQ(acervo::removidos(*pasta).value(), std::vector<Item>{});

  const auto removido = acervo::remover_item(colecao, "p3");
  ASSERT_TRUE(removido);
  EXPECT_EQ(removido->titulo, "Três");
  const std::string texto = ler(pasta / "removidos.json");
  // The list uses the layout of colecao.json: a JSON array indented by two spaces per level, with
  // no newline after the closing bracket.
  EXPECT_TRUE(texto.starts_with("[\n  {\n    \"id\": \"p3\",\n")) << texto;
  EXPECT_TRUE(texto.ends_with("\n  }\n]")) << texto;
  EXPECT_EQ(lista(), std::vector{*removido});
  EXPECT_EQ(colecao.itens.size(), 2u);
  EXPECT_EQ(no_disco(), colecao.itens);
  // p3 is gone from the collection, so removing it again fails with item_nao_encontrado even
  // though it is in the list.
  EXPECT_EQ(acervo::remover_item(colecao, "p3").error(), Erro::item_nao_encontrado("p3"));
}

// Removing p1 moves a.jpg to "lixeira", because no other piece uses it. b.jpg stays for p2, and
// the thumbnail of a.jpg stays where it was.
TEST_F(Removidos, PhotoFilesGoToLixeiraOnlyWhenNoPieceUsesThem) {
  ASSERT_TRUE(acervo::remover_item(colecao, "p1"));
  EXPECT_FALSE(fs::exists(pasta / "fotos/a.jpg"));
  EXPECT_EQ(ler(pasta / "lixeira/a.jpg"), "a.jpg");
  EXPECT_TRUE(fs::exists(pasta / "fotos/b.jpg"));  // p2 still uses it
  EXPECT_TRUE(fs::exists(pasta / "miniaturas/a.jpg"));

  // With fotos/b.jpg already gone, removing p2, the last user of b.jpg, still succeeds. Nothing
  // reaches "lixeira", because there was no file to move.
  fs::remove(pasta / "fotos/b.jpg");  // missing file: the removal still succeeds
  ASSERT_TRUE(acervo::remover_item(colecao, "p2"));
  EXPECT_FALSE(fs::exists(pasta / "lixeira/b.jpg"));
}

TEST_F(Removidos, RemoveRestoreRemoveCycle) {
  ASSERT_TRUE(acervo::remover_item(colecao, "p1"));
  EXPECT_EQ(ids_na_lista(), std::vector<std::string>{"p1"});

  ASSERT_TRUE(acervo::restaurar_item(colecao, "p1"));
  EXPECT_EQ(ids_na_lista(), std::vector<std::string>{});
  // Restoring the only entry leaves the file in place with an empty array, not a deleted file.
  EXPECT_EQ(ler(pasta / "removidos.json"), "[]");
  EXPECT_EQ(ler(pasta / "fotos/a.jpg"), "a.jpg");
  EXPECT_FALSE(fs::exists(pasta / "lixeira/a.jpg"));
  ASSERT_EQ(colecao.itens.size(), 3u);
  // A restored piece is appended at the end of the collection, not put back at its old index.
  const Item& de_volta = colecao.itens.back();
  // Equal to the fixture's piece: the same stamps and both photos. Restoring does not renew
  // alterado.
  EXPECT_EQ(de_volta, peca("p1", "Um", {"a.jpg", "b.jpg"}));  // nothing else changed
  EXPECT_EQ(no_disco(), colecao.itens);

  ASSERT_TRUE(acervo::remover_item(colecao, "p1"));
  EXPECT_EQ(ids_na_lista(), std::vector<std::string>{"p1"});
  EXPECT_EQ(ler(pasta / "lixeira/a.jpg"), "a.jpg");
}

// After two removals of p2 and one of p3, removidos() lists the newest removal first.
// restaurar_item takes the newest entry for an id.
TEST_F(Removidos, ListingAndRestoringTakeTheLastRemovalFirst) {
  ASSERT_TRUE(acervo::remover_item(colecao, "p2"));
  ASSERT_TRUE(acervo::remover_item(colecao, "p3"));
  // A second entry for p2, as a failed save of the collection leaves behind.
  colecao.itens.push_back(peca("p2", "Dois, de novo"));
  ASSERT_TRUE(acervo::remover_item(colecao, "p2"));

  const auto listados = acervo::removidos(*pasta);
  ASSERT_TRUE(listados);
  ASSERT_EQ(listados->size(), 3u);
  EXPECT_EQ((*listados)[0].titulo, "Dois, de novo");
  EXPECT_EQ((*listados)[1].id, "p3");
  EXPECT_EQ((*listados)[2].titulo, "Dois");

  // Brings back the newer "Dois, de novo" entry. The older p2 stays listed, before p3, because the
  // file keeps the oldest removal first.
  ASSERT_TRUE(acervo::restaurar_item(colecao, "p2"));
  EXPECT_EQ(colecao.itens.back().titulo, "Dois, de novo");
  EXPECT_EQ(ids_na_lista(), (std::vector<std::string>{"p2", "p3"}));
  EXPECT_EQ(acervo::restaurar_item(colecao, "nenhuma").error(),
            Erro::item_nao_encontrado("nenhuma"));
}

// Another piece now holds p3, so the restored piece keeps its title but gets a generated id of the
// same form as a batch's new ids.
TEST_F(Removidos, RestoringGivesANewIdWhenItsOwnIsTaken) {
  ASSERT_TRUE(acervo::remover_item(colecao, "p3"));
  colecao.itens.push_back(peca("p3", "Outra"));
  ASSERT_TRUE(acervo::restaurar_item(colecao, "p3"));
  const Item& de_volta = colecao.itens.back();
  EXPECT_EQ(de_volta.titulo, "Três");
  EXPECT_TRUE(std::regex_match(de_volta.id, std::regex("[0-9a-hjkmnp-tv-z]{12}"))) << de_volta.id;
}

// Removing p1 and then p2 puts both a.jpg and b.jpg in "lixeira". Then a.jpg is deleted and a
// different b.jpg is written to fotos.
TEST_F(Removidos, RestoringKeepsOnlyPhotosWhoseFileIsInPlace) {
  ASSERT_TRUE(acervo::remover_item(colecao, "p1"));
  ASSERT_TRUE(acervo::remover_item(colecao, "p2"));
  ASSERT_TRUE(fs::exists(pasta / "lixeira/b.jpg"));
  // a.jpg was deleted from "lixeira" by hand; b.jpg came back to "fotos" some other way.
  fs::remove(pasta / "lixeira/a.jpg");
  escrever(pasta / "fotos/b.jpg", "outra b");

  // When p1 is restored, a.jpg has no file anywhere and is dropped. b.jpg is kept because
  // fotos/b.jpg exists; that file is not overwritten, and the copy in "lixeira" stays.
  ASSERT_TRUE(acervo::restaurar_item(colecao, "p1"));
  const Item& de_volta = colecao.itens.back();
  ASSERT_EQ(de_volta.fotos.size(), 1u);
  EXPECT_EQ(de_volta.fotos[0].arquivo, "fotos/b.jpg");
  EXPECT_EQ(ler(pasta / "fotos/b.jpg"), "outra b");
  EXPECT_EQ(ler(pasta / "lixeira/b.jpg"), "b.jpg");
  EXPECT_EQ(no_disco(), colecao.itens);
}

// The list holds a JSON object where an array belongs. Removing, listing and restoring each stop
// with a danificada error naming the file and quoting the parser. The collection and the photo
// files stay as they were.
TEST_F(Removidos, ADamagedListStopsEveryOperation) {
  escrever(pasta / "removidos.json", R"({"id": "p1"})");
  const std::vector<Item> antes = colecao.itens;
  const std::string caminho = acervo::texto_do_caminho(pasta / "removidos.json");
  // Checks the error's kind, its path and the opening of the parser's message. The message goes on
  // with a column number, which is not checked.
  const auto danificada = [&](const Erro& erro) {
    EXPECT_EQ(erro.tipo, Erro::Tipo::danificada);
    EXPECT_EQ(erro.caminho, caminho);
    EXPECT_TRUE(erro.mensagem.starts_with("invalid type: map, expected a sequence at line 1"))
        << erro.mensagem;
  };
  danificada(acervo::remover_item(colecao, "p1").error());
  danificada(acervo::removidos(*pasta).error());
  danificada(acervo::restaurar_item(colecao, "p1").error());
  EXPECT_EQ(colecao.itens, antes);
  EXPECT_TRUE(fs::exists(pasta / "fotos/a.jpg"));

  fs::remove(pasta / "removidos.json");
  // A folder named removidos.json fails as a read error carrying the system's text, not as a
  // damaged file.
  fs::create_directories(pasta / "removidos.json");
  EXPECT_EQ(acervo::removidos(*pasta).error(),
            Erro::leitura(caminho, "Is a directory (os error 21)"));
}

// The save of the collection fails after the list already holds p1. p1 stays in the collection,
// and its photo file stays in fotos.
TEST_F(Removidos, AFailedSaveKeepsThePieceInTheCollection) {
  const std::vector<Item> antes = colecao.itens;
  quebrar_gravacao();
  const auto removido = acervo::remover_item(colecao, "p1");
  ASSERT_FALSE(removido);
  EXPECT_EQ(removido.error().tipo, Erro::Tipo::gravacao);
  EXPECT_EQ(colecao.itens, antes);
  EXPECT_EQ(ids_na_lista(), std::vector<std::string>{"p1"});
  EXPECT_TRUE(fs::exists(pasta / "fotos/a.jpg"));

  // Restoring that entry now fails at the save: nothing is added, it stays listed.
  const auto restaurado = acervo::restaurar_item(colecao, "p1");
  ASSERT_FALSE(restaurado);
  EXPECT_EQ(colecao.itens, antes);
  EXPECT_EQ(ids_na_lista(), std::vector<std::string>{"p1"});
}

// A folder sits at the list's temporary name, so writing the list fails with a gravacao error
// naming that path. The list is written before the collection: copias is never created, and
// colecao.json and the photos are untouched.
TEST_F(Removidos, AListThatCannotBeWrittenStopsTheRemovalBeforeAnythingChanges) {
  const std::vector<Item> antes = colecao.itens;
  fs::create_directories(pasta / ".removidos.json.gravando");
  const auto removido = acervo::remover_item(colecao, "p1");
  ASSERT_FALSE(removido);
  EXPECT_EQ(removido.error().tipo, Erro::Tipo::gravacao);
  EXPECT_EQ(removido.error().caminho, acervo::texto_do_caminho(pasta / ".removidos.json.gravando"));
  EXPECT_EQ(colecao.itens, antes);
  EXPECT_EQ(no_disco(), antes);
  EXPECT_FALSE(fs::exists(pasta / "copias"));
  EXPECT_TRUE(fs::exists(pasta / "fotos/a.jpg"));
}

// On restore the collection is saved first. Only the rewrite of the list then fails, so p3 is back
// in memory and on disk but still listed.
TEST_F(Removidos, RestoredPieceStaysSavedWhenTheListCannotBeRewritten) {
  ASSERT_TRUE(acervo::remover_item(colecao, "p3"));
  fs::create_directories(pasta / ".removidos.json.gravando");
  const auto restaurado = acervo::restaurar_item(colecao, "p3");
  ASSERT_FALSE(restaurado);
  EXPECT_EQ(restaurado.error().caminho,
            acervo::texto_do_caminho(pasta / ".removidos.json.gravando"));
  EXPECT_EQ(colecao.itens.back().id, "p3");
  EXPECT_EQ(no_disco(), colecao.itens);
  EXPECT_EQ(ids_na_lista(), std::vector<std::string>{"p3"});
}

}  // namespace
