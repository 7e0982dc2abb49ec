// The photo import command's job, run on the worker pool.

#include <optional>

#include "app/comandos.hpp"
#include "colecao/foto.hpp"

namespace app {

std::expected<RespostaJson, Erro> tarefa_importar_foto(Estado& estado, const std::string& id,
                                                       const std::string& caminho,
                                                       const std::string& lado, bool recortar) {
  // The model slot first, as every job takes the slots. A model that cannot be opened (poisoned
  // slot, runtime missing, file the runtime refuses) is set aside: the photo is imported all the
  // same, without holding the slot. Declared before the collection's guard, the slot is released
  // after it.
  std::optional<SlotDoModelo> modelo;
  if (auto aberto = abrir_modelo(estado)) modelo.emplace(std::move(*aberto));

  return com_colecao(estado, [&](Colecao& colecao) -> std::expected<RespostaJson, Erro> {
    auto importada = acervo::importar_foto(colecao, id, caminho, lado, recortar);
    if (!importada) return std::unexpected(importada.error());
    // With a loaded model, the new photo's signature now; its failure is set aside, the photo
    // then gets its signature at the next indexing.
    if (modelo && **modelo) {
      (void)visao::assinatura_da_foto(colecao, ***modelo, importada->foto.arquivo);
    }
    std::size_t avisos = 0;
    for (const std::string& aviso : importada->avisos) avisos += aviso.size() + 3;
    return resposta_com_visao(colecao, avisos + 64, [&](json::Escritor& e) {
      e.abrir_objeto();
      e.chave("visao");
      visao::visao_para_json(visao::montar_visao(colecao), e);
      e.chave("avisos");
      e.abrir_lista();
      for (const std::string& aviso : importada->avisos) e.texto(aviso);
      e.fechar_lista();
      e.chave("recortada");
      e.booleano(importada->recortada);
      e.fechar_objeto();
    });
  });
}

}  // namespace app
