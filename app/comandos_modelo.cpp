// The image model's commands: installing it from a file and downloading it.

#include "app/comandos.hpp"
#include "colecao/modelo.hpp"

namespace app {

std::expected<void, std::string> importar_modelo(const std::string& caminho) {
  return modelo::importar(modelo::pasta_dos_modelos(), caminho);
}

}  // namespace app
