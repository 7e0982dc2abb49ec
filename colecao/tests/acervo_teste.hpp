#pragma once
// Shared helpers of the storage tests: a temporary collection folder and small files.

#include <filesystem>
#include <string>
#include <vector>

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

}  // namespace acervo_teste
