// Reports and spreadsheets: the open collection written to files the user picks, and pieces
// read from a spreadsheet.

#include "app/comandos.hpp"
#include "colecao/acervo.hpp"
#include "colecao/idioma.hpp"
#include "colecao/planilha.hpp"
#include "colecao/relatorio.hpp"

namespace app {

namespace {

// A report or a spreadsheet is never written over the collection's own files: those writes
// keep no rolling copy, and the collection would be lost under HTML or CSV.
std::expected<void, Erro> conferir_destino(const Colecao& colecao, const std::string& destino) {
  if (acervo::pertence_a_colecao(colecao.pasta, destino)) {
    return std::unexpected(
        acervo::erro_de_conferencia(destino, idioma::frase("msg-destino-da-colecao")));
  }
  return {};
}

// Builds the text with `montar` and writes it to `destino`, still holding the collection.
template <class F>
std::expected<std::string, Erro> gravar_saida(Estado& estado, const std::string& destino,
                                              F&& montar) {
  return com_colecao(estado, [&](Colecao& colecao) -> std::expected<std::string, Erro> {
    if (auto r = conferir_destino(colecao, destino); !r) return std::unexpected(r.error());
    if (auto r = acervo::gravar_seguro(destino, montar(colecao)); !r) {
      return std::unexpected(r.error());
    }
    return destino;
  });
}

}  // namespace

std::expected<std::string, Erro> gerar_relatorio(Estado& estado, const std::string& destino,
                                                 const std::string& titulo,
                                                 const std::string& responsavel) {
  return gravar_saida(estado, destino, [&](const Colecao& colecao) {
    return relatorio::montar_relatorio(colecao, titulo, responsavel, valor::hoje());
  });
}

std::expected<std::string, Erro> exportar_planilha(Estado& estado, const std::string& destino) {
  return gravar_saida(estado, destino, [](const Colecao& colecao) {
    return planilha::montar_planilha(colecao.itens);
  });
}

std::expected<RespostaJson, Erro> importar_planilha(Estado& estado, const std::string& caminho) {
  // A slow file must not hold the collection.
  auto itens = planilha::ler_planilha(caminho);
  if (!itens) return std::unexpected(itens.error());
  const std::uint64_t total = itens->size();
  return com_colecao(estado, [&](Colecao& colecao) -> std::expected<RespostaJson, Erro> {
    auto entraram = acervo::acrescentar_itens(colecao, std::move(*itens));
    if (!entraram) return std::unexpected(entraram.error());
    return resposta_com_visao(colecao, 64, [&](json::Escritor& e) {
      e.abrir_objeto();
      e.chave("entraram");
      e.inteiro(*entraram);
      e.chave("total");
      e.inteiro(total);
      e.chave("visao");
      visao::visao_para_json(visao::montar_visao(colecao), e);
      e.fechar_objeto();
    });
  });
}

}  // namespace app
