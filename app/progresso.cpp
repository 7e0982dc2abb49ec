/*
 * Formats progress counts as JSON and sends them through the application's event channel under a
 * chosen event name.
 */
#include "app/progresso.hpp"

#include "app/aplicacao.hpp"

namespace app {

std::string progresso_para_json(const Progresso& progresso) {
  // Both fields are integers, so plain concatenation needs no escaping: {3, 10} gives
  // {"feitos":3,"total":10}.
  return "{\"feitos\":" + std::to_string(progresso.feitos) +
         ",\"total\":" + std::to_string(progresso.total) + "}";
}

bool emitir_progresso(Aplicacao& app, std::string_view nome, std::uint64_t feitos,
                      std::uint64_t total) {
  return app.eventos().emitir(nome, progresso_para_json({feitos, total}));
}

void progresso_indexacao(Aplicacao& app, std::uint64_t feitos, std::uint64_t total) {
  (void)emitir_progresso(app, EVENTO_INDEXAR, feitos, total);
}

}  // namespace app
