#include "app/lancador.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "colecao/acervo.hpp"

extern char** environ;

namespace app {

namespace {

std::vector<char*> vetor(const std::vector<std::string>& argumentos) {
  std::vector<char*> argv;
  for (const auto& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

void esperar(pid_t pid) {
  int situacao = 0;
  while (::waitpid(pid, &situacao, 0) < 0 && errno == EINTR) {
  }
}

// Starts a program with exactly these arguments (no shell), without waiting for it; a detached
// thread reaps it so it never lingers as a zombie.
std::expected<void, std::string> iniciar(const std::vector<std::string>& argumentos) {
  auto argv = vetor(argumentos);
  pid_t pid = 0;
  if (int erro = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ)) {
    return std::unexpected(acervo::texto_do_sistema({erro, std::system_category()}));
  }
  std::thread([pid] { esperar(pid); }).detach();
  return {};
}

// Runs a short helper program and tells whether it ended with success. `gdbus` gives up by
// itself after its own timeout, so this never hangs.
bool executar(const std::vector<std::string>& argumentos) {
  auto argv = vetor(argumentos);
  posix_spawn_file_actions_t acoes;
  ::posix_spawn_file_actions_init(&acoes);
  ::posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int erro = ::posix_spawnp(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&acoes);
  if (erro) return false;
  int situacao = 0;
  while (::waitpid(pid, &situacao, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(situacao) && WEXITSTATUS(situacao) == 0;
}

// An absolute path, so that no argument handed to a program can begin with "-" and be read as
// one of its options.
std::string absoluto(const std::filesystem::path& caminho) {
  std::error_code erro;
  auto a = std::filesystem::absolute(caminho.empty() ? "." : caminho, erro);
  return erro ? (std::filesystem::path(".") / caminho).string() : a.string();
}

std::string uri_do_arquivo(const std::filesystem::path& caminho) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (unsigned char c : absoluto(caminho)) {
    if (std::isalnum(c) || std::strchr("/-._~", c)) {
      uri.push_back(static_cast<char>(c));
    } else {
      uri.push_back('%');
      uri.push_back(HEX[c >> 4]);
      uri.push_back(HEX[c & 0x0f]);
    }
  }
  return uri;
}

// The file manager's own "show this item" call (org.freedesktop.FileManager1.ShowItems).
bool mostrar_pelo_gerenciador(const std::filesystem::path& arquivo) {
  return executar({"gdbus", "call", "--session", "--timeout", "3", "--dest",
                   "org.freedesktop.FileManager1", "--object-path", "/org/freedesktop/FileManager1",
                   "--method", "org.freedesktop.FileManager1.ShowItems",
                   "['" + uri_do_arquivo(arquivo) + "']", "''"});
}

class LancadorDoSistema final : public Lancador {
 public:
  std::expected<void, std::string> abrir_pasta(const std::filesystem::path& pasta) override {
    return iniciar({"xdg-open", absoluto(pasta)});
  }

  std::expected<void, std::string> mostrar_arquivo(const std::filesystem::path& arquivo) override {
    if (mostrar_pelo_gerenciador(arquivo)) return {};
    return iniciar({"xdg-open", absoluto(std::filesystem::path(absoluto(arquivo)).parent_path())});
  }

  std::expected<void, std::string> abrir(const std::string& alvo) override {
    return iniciar({"xdg-open", alvo.starts_with('-') ? absoluto(alvo) : alvo});
  }
};

}  // namespace

std::unique_ptr<Lancador> lancador_do_sistema() {
  return std::make_unique<LancadorDoSistema>();
}

}  // namespace app
