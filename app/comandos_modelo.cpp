// The image model's commands: installing it from a file and downloading it.

#include <mutex>

#include "app/aplicacao.hpp"
#include "app/comandos.hpp"
#include "app/progresso.hpp"
#include "colecao/modelo.hpp"

namespace app {

std::expected<void, std::string> importar_modelo(const std::string& caminho) {
  return modelo::importar(modelo::pasta_dos_modelos(), caminho);
}

std::expected<void, std::string> baixar_modelo(Aplicacao& app) {
  Estado& estado = app.estado();
  // Waiting here, before the download clears the cancel flag, keeps a running download's cancel.
  std::lock_guard um_por_vez(estado.baixando);
  return modelo::baixar(modelo::pasta_dos_modelos(), estado.cancelar,
                        [&app](std::uint64_t feitos, std::uint64_t total) {
                          (void)emitir_progresso(app, EVENTO_MODELO, feitos, total);
                        });
}

}  // namespace app
