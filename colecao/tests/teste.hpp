#pragma once
// Fixtures every test program may use: a temporary folder, environment changes that undo
// themselves, whole-file reads and writes, and a call that must not wait on a FIFO.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace teste {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it.
class PastaTemporaria {
 public:
  PastaTemporaria() {
    std::string molde = (fs::temp_directory_path() / "orbisle-teste-XXXXXX").string();
    caminho_ = ::mkdtemp(molde.data());
  }
  ~PastaTemporaria() {
    std::error_code e;
    fs::remove_all(caminho_, e);
  }
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;
  const fs::path& operator()() const { return caminho_; }

 private:
  fs::path caminho_;
};

// Sets or removes environment variables and puts the old values back at the end of the scope.
class Ambiente {
 public:
  Ambiente() = default;
  Ambiente(const Ambiente&) = delete;
  Ambiente& operator=(const Ambiente&) = delete;
  void definir(const std::string& nome, const std::optional<std::string>& valor) {
    const char* antes = std::getenv(nome.c_str());
    antigos_.emplace_back(nome, antes ? std::optional<std::string>(antes) : std::nullopt);
    if (valor)
      ::setenv(nome.c_str(), valor->c_str(), 1);
    else
      ::unsetenv(nome.c_str());
  }
  ~Ambiente() {
    for (auto it = antigos_.rbegin(); it != antigos_.rend(); ++it) {
      if (it->second)
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        ::unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> antigos_;
};

inline std::string ler(const fs::path& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  return {std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
}

// Writes the file, making its folders first.
inline void escrever(const fs::path& caminho, const std::string& conteudo) {
  fs::create_directories(caminho.parent_path());
  std::ofstream(caminho, std::ios::binary) << conteudo;
}

// The committed test file colecao/tests/dados/<nome>, whole.
inline std::string dado(const std::string& nome) {
  const char* raiz = std::getenv("ORBISLE_SOURCE_DIR");
  const fs::path pasta =
      raiz ? fs::path(raiz) / "colecao" / "tests" / "dados" : "colecao/tests/dados";
  return ler(pasta / nome);
}

// The answer of `chamada`, which must not wait on the FIFO `fila`; nothing when it still runs
// after 10 s: a writer then comes and goes so that it ends, and the test fails instead of hanging.
template <class F>
auto sem_esperar(const fs::path& fila, F chamada) -> std::optional<decltype(chamada())> {
  auto resposta = std::async(std::launch::async, std::move(chamada));
  if (resposta.wait_for(std::chrono::seconds(10)) == std::future_status::ready) {
    return resposta.get();
  }
  const int escritor = ::open(fila.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (escritor >= 0) ::close(escritor);
  resposta.wait();
  return std::nullopt;
}

}  // namespace teste
