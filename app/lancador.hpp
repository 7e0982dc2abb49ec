#pragma once
// Hands folders, files and web addresses to the desktop: the file manager or the browser.
// Programs are started with an argument vector, never through a shell, and never waited for.

#include <expected>
#include <filesystem>
#include <memory>
#include <string>

namespace app {

struct Lancador {
  virtual ~Lancador() = default;
  // Opens the folder in the file manager. Fails with the system's error text.
  virtual std::expected<void, std::string> abrir_pasta(const std::filesystem::path& pasta) = 0;
  // Shows the file selected in its folder; where the file manager cannot select, opens the
  // containing folder. Never opens the file itself.
  virtual std::expected<void, std::string> mostrar_arquivo(
      const std::filesystem::path& arquivo) = 0;
  // Opens a document or a web address with the desktop's default program.
  virtual std::expected<void, std::string> abrir(const std::string& alvo) = 0;
};

// The desktop's own opener: `xdg-open`; a file is shown through the file manager's show-item
// call over D-Bus (`gdbus`), else its folder is opened.
std::unique_ptr<Lancador> lancador_do_sistema();

}  // namespace app
