#pragma once
// What the command benchmarks run the application with: events go nowhere and the desktop
// launcher opens nothing.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/eventos.hpp"
#include "app/lancador.hpp"

namespace bancada {

class SemEventos final : public app::Eventos {
 public:
  bool emitir(std::string_view, std::string) override { return true; }
};

class SemLancador final : public app::Lancador {
 public:
  std::expected<void, std::string> abrir_pasta(const std::filesystem::path&) override { return {}; }
  std::expected<void, std::string> mostrar_arquivo(const std::filesystem::path&) override {
    return {};
  }
  std::expected<void, std::string> abrir(const std::string&) override { return {}; }
};

}  // namespace bancada
