// The jobs of the recognition commands. Each takes the model slot, then the collection slot, and
// holds both until it answers, so it runs alone with the model and the collection.

#include "app/aplicacao.hpp"
#include "app/comandos.hpp"
#include "app/progresso.hpp"
#include "colecao/idioma.hpp"

namespace app {

namespace {

// The held model slot with the loaded model. A model that is not installed ends the job here,
// before the collection is looked at.
std::expected<SlotDoModelo, Erro> modelo_carregado(Estado& estado) {
  auto slot = abrir_modelo(estado);
  if (!slot) return std::unexpected(std::move(slot.error()));
  if (!**slot) {
    return std::unexpected(Erro::reconhecimento(idioma::frase("msg-modelo-nao-baixado")));
  }
  return slot;
}

}  // namespace

std::expected<Reconhecimento, Erro> tarefa_reconhecer(Estado& estado, const std::string& id) {
  auto slot = modelo_carregado(estado);
  if (!slot) return std::unexpected(std::move(slot.error()));
  Sessao& sessao = ***slot;
  return com_colecao(estado, [&](Colecao& colecao) -> std::expected<Reconhecimento, Erro> {
    auto indexadas = visao::indexar(colecao, sessao, [](std::uint64_t, std::uint64_t) {});
    if (!indexadas) return std::unexpected(std::move(indexadas.error()));
    return visao::reconhecer(colecao, sessao, id);
  });
}

std::expected<std::vector<ParRepetido>, Erro> tarefa_repetidas(Aplicacao& app) {
  auto slot = modelo_carregado(app.estado());
  if (!slot) return std::unexpected(std::move(slot.error()));
  Sessao& sessao = ***slot;
  return com_colecao(
      app.estado(), [&](Colecao& colecao) -> std::expected<std::vector<ParRepetido>, Erro> {
        auto indexadas = visao::indexar(colecao, sessao, [&](std::uint64_t k, std::uint64_t n) {
          progresso_indexacao(app, k, n);
        });
        if (!indexadas) return std::unexpected(std::move(indexadas.error()));
        return visao::repetidas(colecao);
      });
}

}  // namespace app
