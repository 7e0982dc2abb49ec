/*
 * Builds the two shared errors and loads the model slot. `abrir_modelo` takes the slot's lock
 * first and holds it through every later step, so no two callers load the session at once. A
 * session that is already loaded, or a model that is not installed, returns the held slot
 * unchanged; only a successful load fills it.
 */
#include "app/estado.hpp"

#include <system_error>

#include "colecao/idioma.hpp"
#include "colecao/modelo.hpp"

namespace app {

Erro erro_trava_envenenada() {
  return Erro::leitura("", TRAVA_ENVENENADA);
}

Erro erro_nenhuma_aberta() {
  return Erro::nao_e_colecao(idioma::frase("msg-nenhuma-aberta"));
}

std::expected<SlotDoModelo, Erro> abrir_modelo(Estado& estado) {
  auto slot = estado.modelo.travar();
  if (!slot) return std::unexpected(slot.error());
  if (**slot) return slot;
  const LocalModelo local = modelo::pasta_dos_modelos();
  if (!modelo::instalado(local)) return slot;
  if (const auto& ambiente = modelo::ambiente_onnx(); !ambiente) {
    return std::unexpected(Erro::reconhecimento(ambiente.error()));
  }
  const auto arquivo = modelo::caminho_do_modelo(local.pasta);
  std::error_code erro;
  if (!std::filesystem::is_regular_file(arquivo, erro)) {
    return std::unexpected(Erro::reconhecimento(idioma::frase("msg-modelo-nao-baixado")));
  }
  auto sessao = modelo::abrir_sessao(arquivo);
  if (!sessao) return std::unexpected(Erro::reconhecimento(std::move(sessao.error())));
  **slot = std::move(*sessao);
  return slot;
}

}  // namespace app
