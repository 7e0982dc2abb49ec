#pragma once
// The window layer: GTK 3 and WebKitGTK. One frameless window `main` shows the embedded front
// end from the program's own scheme; the page's commands reach the program through the bridge,
// and events go back to the page from any thread.

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/contexto.hpp"
#include "app/despacho.hpp"
#include "app/eventos.hpp"

namespace app::shell {

// Runs one of the program's own commands (a name without "plugin:"); false for a name it does
// not know. Called on the one command thread, one call at a time, in arrival order.
using Executor = std::function<bool(Invocacao)>;

class Shell final : public Eventos {
 public:
  Shell();
  ~Shell() override;
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // The handler of the program's own commands; set before `executar`.
  void atender(Executor executor);

  // Starts the toolkit and opens window `main` as the context describes. Fails with the
  // toolkit's description (no display, for one).
  std::expected<void, std::string> construir(const Contexto& contexto);

  // Runs the event loop on this thread until the window closes, then lets the commands already
  // sent finish.
  void executar();

  // Delivers the event to the page's listeners of `nome`; callable from any thread, never
  // waits for the window. False once the window is gone.
  bool emitir(std::string_view nome, std::string dados) override;

  struct Nucleo;

 private:
  std::unique_ptr<Nucleo> nucleo_;
};

}  // namespace app::shell
