#include "app/estado.hpp"

#include "colecao/idioma.hpp"

namespace app {

Erro erro_trava_envenenada() {
  return Erro::leitura("", TRAVA_ENVENENADA);
}

Erro erro_nenhuma_aberta() {
  return Erro::nao_e_colecao(idioma::frase("msg-nenhuma-aberta"));
}

}  // namespace app
