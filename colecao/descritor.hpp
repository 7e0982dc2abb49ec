#pragma once
// What the engine's direct file-system calls share: the error they leave in errno, and a file
// descriptor closed on every path out of the function that opened it.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <expected>
#include <filesystem>
#include <system_error>

namespace descritor {

inline std::error_code erro_do_sistema() {
  return {errno, std::system_category()};
}

struct Descritor {
  int fd = -1;
  Descritor() = default;
  explicit Descritor(int aberto) : fd(aberto) {}
  Descritor(const Descritor&) = delete;
  Descritor& operator=(const Descritor&) = delete;
  ~Descritor() {
    if (fd >= 0) ::close(fd);
  }
};

// Opens a file to read it only when it is a regular file, and never waits: opening a FIFO
// plainly would wait for a writer. A folder is EISDIR, anything else that is not a regular file
// (a FIFO, a device, a socket) EINVAL. `st` receives the open file's status.
inline std::expected<void, std::error_code> abrir_regular(const std::filesystem::path& caminho,
                                                          Descritor& arquivo, struct stat& st) {
  arquivo.fd = ::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (arquivo.fd < 0) return std::unexpected(erro_do_sistema());
  if (::fstat(arquivo.fd, &st) != 0) return std::unexpected(erro_do_sistema());
  if (S_ISDIR(st.st_mode)) return std::unexpected(std::error_code{EISDIR, std::system_category()});
  if (!S_ISREG(st.st_mode)) return std::unexpected(std::error_code{EINVAL, std::system_category()});
  return {};
}

}  // namespace descritor
