#pragma once
// Shared helpers of the storage tests: a temporary collection folder, small files and a saved
// collection to change.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "colecao/acervo.hpp"
#include "colecao/item.hpp"
#include "colecao/tests/teste.hpp"

namespace acervo_teste {

namespace fs = std::filesystem;

using teste::escrever;
using teste::ler;

// A temporary folder that reads as the collection's path: `*pasta`, `pasta / "colecao.json"`.
class PastaTemporaria {
 public:
  const fs::path& operator*() const { return pasta_(); }
  fs::path operator/(const fs::path& resto) const { return pasta_() / resto; }

 private:
  teste::PastaTemporaria pasta_;
};

// A piece that passes validation, with the given photo files ("fotos/<name>").
inline Item peca(std::string id, std::string titulo, std::vector<std::string> fotos = {}) {
  Item item;
  item.id = std::move(id);
  item.titulo = std::move(titulo);
  item.criado = item.alterado = "2001-02-03T04:05:06-03:00";
  for (std::string& nome : fotos) {
    item.fotos.push_back(Foto{"fotos/" + nome, "miniaturas/" + nome, "frente", 640, 480});
  }
  return item;
}

// A saved collection of three pieces: p1 uses a.jpg and b.jpg, p2 uses b.jpg, p3 has no photo.
class TresPecas : public ::testing::Test {
 protected:
  // Writes the named photo files and their thumbnails, then saves the collection once.
  void salvar(std::string nome, std::initializer_list<const char*> arquivos) {
    for (const char* arquivo : arquivos) {
      escrever(pasta / "fotos" / arquivo, arquivo);
      escrever(pasta / "miniaturas" / arquivo, arquivo);
    }
    colecao = Colecao{*pasta, std::move(nome), "BRL", 1, {}, {}};
    colecao.itens = {peca("p1", "Um", {"a.jpg", "b.jpg"}), peca("p2", "Dois", {"b.jpg"}),
                     peca("p3", "Três")};
    ASSERT_TRUE(acervo::gravar_colecao(colecao));
  }

  // The next save fails before it writes: a file stands where the copies' folder goes.
  void quebrar_gravacao() { escrever(pasta / "copias", "não é pasta"); }

  std::vector<Item> no_disco() const {
    auto dados = acervo::dados_de_json(ler(pasta / "colecao.json"));
    EXPECT_TRUE(dados);
    return dados ? dados->itens : std::vector<Item>{};
  }

  PastaTemporaria pasta;
  Colecao colecao;
};

}  // namespace acervo_teste
