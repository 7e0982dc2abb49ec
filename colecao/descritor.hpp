#pragma once
// What the engine's direct file-system calls share: the error they leave in errno, and a file
// descriptor closed on every path out of the function that opened it.

#include <unistd.h>

#include <cerrno>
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

}  // namespace descritor
