// New pieces: identifiers from the system's random source and the local time of creation.

#include "colecao/item.hpp"

#include <fmt/format.h>
#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "colecao/idioma.hpp"

namespace item {

// Reads 12 bytes from getrandom, looping over short reads and EINTR. Each byte's low 5 bits pick
// one of the 32 characters, so an id is 12 characters carrying 60 random bits.
std::string novo_id() {
  static constexpr std::string_view alfabeto = "0123456789abcdefghjkmnpqrstvwxyz";
  unsigned char bytes[12];
  std::size_t lidos = 0;
  while (lidos < sizeof bytes) {
    const ssize_t n = getrandom(bytes + lidos, sizeof bytes - lidos, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Ids must never repeat by accident: without the system's randomness there is no safe id.
      std::fprintf(stderr, "gerador de números aleatórios do sistema: %s (os error %d)\n",
                   std::strerror(errno), errno);
      std::abort();
    }
    lidos += static_cast<std::size_t>(n);
  }
  std::string id;
  id.reserve(sizeof bytes);
  for (unsigned char b : bytes) id += alfabeto[b & 0x1F];
  return id;
}

// Local time as "YYYY-MM-DDTHH:MM:SS" plus a numeric offset. tm_gmtoff is in seconds, so -10800
// becomes -180 minutes and then "-03:00".
std::string agora() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char data[32];
  std::strftime(data, sizeof data, "%Y-%m-%dT%H:%M:%S", &local);
  const long deslocamento = local.tm_gmtoff / 60;
  const long minutos = deslocamento < 0 ? -deslocamento : deslocamento;
  return fmt::format("{}{}{:02}:{:02}", data, deslocamento < 0 ? '-' : '+', minutos / 60,
                     minutos % 60);
}

}  // namespace item

// Takes a single timestamp so criado and alterado start equal. The title is stored with Unicode
// white space trimmed from both ends.
Item Item::novo(Tipo tipo, std::string_view titulo) {
  const std::string quando = item::agora();
  Item peca;
  peca.id = item::novo_id();
  peca.tipo = tipo;
  peca.titulo = std::string(idioma::aparar(titulo));
  peca.criado = quando;
  peca.alterado = quando;
  return peca;
}
