/*
 * Supplies the fixtures the benchmarks share: Pasta makes a uniquely named folder under the
 * system's temporary directory and deletes it with all its contents when destroyed, and
 * colecao_grande fills a Colecao rooted at a given folder with PECAS pieces whose every field is
 * set. A benchmark creates a Pasta first and passes *pasta to colecao_grande, so the collection's
 * files land in a folder that the Pasta later removes.
 */
#pragma once
// What the benchmarks measure on: a temporary folder and a realistic collection of 10,000 pieces.

#include <filesystem>
#include <random>
#include <string>

#include "colecao/acervo.hpp"

namespace amostra {

namespace fs = std::filesystem;

inline constexpr std::size_t PECAS = 10'000;

class Pasta {
 public:
  Pasta()
      : caminho_(fs::temp_directory_path() /
                 ("orbisle-bench-" + std::to_string(std::random_device{}()))) {
    // create_directories throws if it fails, so a Pasta that finishes constructing always has its
    // folder.
    fs::create_directories(caminho_);
  }
  ~Pasta() { fs::remove_all(caminho_); }
  const fs::path& operator*() const { return caminho_; }

 private:
  fs::path caminho_;
};

// A realistic piece: every text filled, a purchase, two photos and three price references.
inline Colecao colecao_grande(const fs::path& pasta) {
  Colecao colecao{pasta, "Coleção de teste", "BRL", 1, {}, {}};
  colecao.itens.reserve(PECAS);
  for (std::size_t i = 0; i < PECAS; ++i) {
    const std::string n = std::to_string(i);
    Item item;
    // The number is zero-padded to 11 digits behind "p", so every id has 12 characters and text
    // order matches numeric order: i = 42 gives "p00000000042".
    item.id = "p" + std::string(11 - n.size(), '0') + n;
    item.tipo = static_cast<Tipo>(i % 6);
    item.titulo = "1 Cruzeiro " + n;
    item.pais = "Brasil";
    // Years run from 1900 to 2019 and quantities from 1 to 3, cycling with i.
    item.ano = std::to_string(1900 + i % 120);
    item.valor_facial = "1 Cruzeiro";
    item.serie = "Série " + n;
    item.catalogo = "KM#" + n;
    item.material = "Prata";
    item.estado = "mbc";
    item.quantidade = 1 + i % 3;
    item.compra = Compra{12.5 + static_cast<double>(i % 100), "BRL", "2024-05-01", "Feira"};
    item.guardado_em = "Álbum 3, página " + std::to_string(i % 40);
    item.notas = "Comprada junto com o lote da feira de domingo.";
    for (const char* lado : {"frente", "verso"}) {
      const std::string nome = n + lado + ".jpg";
      item.fotos.push_back(Foto{"fotos/" + nome, "miniaturas/" + nome, lado, 1600, 1600});
    }
    for (int r = 0; r < 3; ++r) {
      // r != 1 makes the middle one of the three references the only one whose last field is
      // false.
      item.referencias.push_back(Referencia{"Leilão", "https://exemplo.com/lote/" + n, "2024-06-01",
                                            20.0 + r * 3.25, "BRL", "mbc", r != 1});
    }
    item.criado = item.alterado = "2024-05-01T10:20:30-03:00";
    colecao.itens.push_back(std::move(item));
  }
  return colecao;
}

}  // namespace amostra
