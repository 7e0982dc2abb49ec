#pragma once
// Progress of long work, sent to every window as an event.

#include <cstdint>
#include <string>
#include <string_view>

namespace app {

class Aplicacao;

inline constexpr std::string_view EVENTO_MODELO = "modelo-progresso";
inline constexpr std::string_view EVENTO_INDEXAR = "indexar-progresso";

struct Progresso {
  std::uint64_t feitos = 0;
  std::uint64_t total = 0;
};

// {"feitos":N,"total":N}
std::string progresso_para_json(const Progresso& progresso);

// Sends event `nome` with the payload {feitos, total}; false when the event could not be sent.
// Callable from any thread.
bool emitir_progresso(Aplicacao& app, std::string_view nome, std::uint64_t feitos,
                      std::uint64_t total);

// The progress callback of the photo indexing of `repetidas`: "indexar-progresso", failures
// dropped.
void progresso_indexacao(Aplicacao& app, std::uint64_t feitos, std::uint64_t total);

}  // namespace app
