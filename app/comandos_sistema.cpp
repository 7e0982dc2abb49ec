// Commands on things outside the collection: the file manager, the model download's cancel
// request and the current language.

#include <system_error>

#include "app/comandos.hpp"
#include "colecao/idioma.hpp"

namespace app {

std::expected<void, std::string> abrir_pasta(Lancador& lancador, const std::string& caminho) {
  namespace fs = std::filesystem;
  std::error_code erro;
  const auto situacao = fs::status(caminho, erro);
  if (erro || !fs::exists(situacao)) {
    return std::unexpected(idioma::frase("msg-nao-encontrado", {{"caminho", caminho}}));
  }
  if (fs::is_regular_file(situacao)) return lancador.mostrar_arquivo(caminho);
  return lancador.abrir_pasta(caminho);
}

void cancelar_download(Estado& estado) {
  estado.cancelar.store(true, std::memory_order_relaxed);
}

std::string definir_idioma(const std::string& codigo) {
  return std::string(idioma::IDIOMA_ATUAL.definir(codigo));
}

}  // namespace app
