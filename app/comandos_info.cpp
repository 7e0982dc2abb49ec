// The information commands: none of them touches the state or fails once its arguments are read.

#include <system_error>

#include "app/comandos.hpp"
#include "app/configuracao.hpp"
#include "app/contexto.hpp"
#include "colecao/modelo.hpp"

namespace app {

Sobre sobre() {
  // The last collection and the suggested folder are read afresh on each call, from app.json and
  // from the environment.
  return Sobre{URL_DO_PRODUTO, std::string(VERSAO), ultima_colecao(), pasta_sugerida()};
}

std::vector<item::Grau> estados(Tipo tipo) {
  return item::estados(tipo);
}

Detalhes detalhes(const Item& item) {
  // The range is estimated for today's date, so the same piece can answer a different range on
  // another day.
  return Detalhes{valor::faixa_estimada(item, valor::hoje()), links::links_de_pesquisa(item)};
}

SituacaoModelo situacao_modelo() {
  const LocalModelo local = modelo::pasta_dos_modelos();
  std::error_code erro;
  // Only the runtime file's presence is checked, and an error reading its status counts as absent;
  // nothing tries to load it.
  const bool motor =
      std::filesystem::exists(std::filesystem::status(modelo::caminho_onnxruntime(), erro));
  return SituacaoModelo{
      .instalado = modelo::instalado(local),
      .bytes = local.bytes,
      .nome = std::string(modelo::MODELO.nome),
      .licenca = std::string(modelo::MODELO.licenca),
      .pasta = acervo::texto_do_caminho(local.pasta),
      .motor = motor,
  };
}

}  // namespace app
