#pragma once
// Shared helpers of the storage tests: a temporary collection folder, small files, a saved
// collection to change, and a disk that fills up.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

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

// Files of this process may not grow past `bytes` while it lives: a write beyond fails with
// EFBIG, as a full disk fails with ENOSPC.
class LimiteDeArquivo {
 public:
  explicit LimiteDeArquivo(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &antes_);
    sinal_ = ::signal(SIGXFSZ, SIG_IGN);  // the failure, not the signal that ends the process
    const rlimit limite{bytes, antes_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~LimiteDeArquivo() {
    ::setrlimit(RLIMIT_FSIZE, &antes_);
    ::signal(SIGXFSZ, sinal_);
  }
  LimiteDeArquivo(const LimiteDeArquivo&) = delete;
  LimiteDeArquivo& operator=(const LimiteDeArquivo&) = delete;

 private:
  rlimit antes_{};
  sighandler_t sinal_;
};

// A small memory disk mounted on `pasta` for the life of the object, where this machine lets
// the tests mount one (it needs the right to mount: tests without it skip).
class DiscoPequeno {
 public:
  DiscoPequeno(fs::path pasta, const std::string& tamanho) : pasta_(std::move(pasta)) {
    fs::create_directories(pasta_);
    montado_ = ::mount("tmpfs", pasta_.c_str(), "tmpfs", 0, ("size=" + tamanho).c_str()) == 0;
  }
  ~DiscoPequeno() {
    if (montado_) ::umount2(pasta_.c_str(), MNT_DETACH);
  }
  DiscoPequeno(const DiscoPequeno&) = delete;
  DiscoPequeno& operator=(const DiscoPequeno&) = delete;
  bool montado() const { return montado_; }

  // Fills the disk with the file `arquivo` until not one more byte fits.
  static void encher(const fs::path& arquivo) {
    const int fd = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::string bloco(4096, 'x');
    while (::write(fd, bloco.data(), bloco.size()) > 0) {
    }
    while (::write(fd, bloco.data(), 1) > 0) {
    }
    ::close(fd);
  }

 private:
  fs::path pasta_;
  bool montado_ = false;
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
