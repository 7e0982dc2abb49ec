#pragma once
// Shared helpers of the storage tests: a temporary collection folder and small files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "colecao/item.hpp"

namespace acervo_teste {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it.
class PastaTemporaria {
 public:
  PastaTemporaria() {
    std::random_device aleatorio;
    caminho_ = fs::temp_directory_path() /
               ("orbisle-acervo-" + std::to_string(::getpid()) + "-" + std::to_string(aleatorio()));
    fs::create_directories(caminho_);
  }
  ~PastaTemporaria() {
    std::error_code ec;
    fs::remove_all(caminho_, ec);
  }
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;

  const fs::path& operator*() const { return caminho_; }
  fs::path operator/(const fs::path& resto) const { return caminho_ / resto; }

 private:
  fs::path caminho_;
};

inline void escrever(const fs::path& caminho, const std::string& conteudo) {
  fs::create_directories(caminho.parent_path());
  std::ofstream(caminho, std::ios::binary) << conteudo;
}

inline std::string ler(const fs::path& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  std::ostringstream texto;
  texto << arquivo.rdbuf();
  return texto.str();
}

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
