#pragma once
// The event sink that carries named events to every window of the program.

#include <string>
#include <string_view>

namespace app {

struct Eventos {
  virtual ~Eventos() = default;
  // Sends event `nome` with the compact JSON `dados` to every window; false when it could not be
  // sent. Callable from any thread, never blocks on the UI.
  virtual bool emitir(std::string_view nome, std::string dados) = 0;
};

}  // namespace app
