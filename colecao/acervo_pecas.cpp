// Changing pieces of the open collection: editing, adding a batch, taking a photo off.

#include <algorithm>
#include <string>
#include <unordered_set>

#include "colecao/acervo.hpp"

namespace acervo {
namespace {

bool id_em_uso(const std::vector<Item>& itens, std::string_view id) {
  return std::ranges::any_of(itens, [&](const Item& peca) { return peca.id == id; });
}

// A new id for which `em_uso` answers false.
template <class F>
std::string id_fora_de(F&& em_uso) {
  std::string id = item::novo_id();
  while (em_uso(id)) id = item::novo_id();
  return id;
}

}  // namespace

std::string id_livre(const std::vector<Item>& itens) {
  return id_fora_de([&](const std::string& id) { return id_em_uso(itens, id); });
}

std::expected<void, Erro> salvar_item(Colecao& colecao, Item peca,
                                      const std::function<void()>& ao_gravar) {
  if (auto valido = item::validar_item(peca); !valido) return valido;
  if (auto fotos = conferir_fotos(colecao.pasta, peca.fotos); !fotos) return fotos;
  const auto guardada = std::ranges::find(colecao.itens, peca.id, &Item::id);
  if (guardada == colecao.itens.end()) {
    return std::unexpected(Erro::item_nao_encontrado(peca.id));
  }
  peca.criado = guardada->criado;
  peca.alterado = item::agora();
  std::swap(*guardada, peca);
  if (auto gravado = gravar_colecao(colecao, ao_gravar); !gravado) {
    std::swap(*guardada, peca);
    return gravado;
  }
  return {};
}

std::expected<std::uint64_t, Erro> acrescentar_itens(Colecao& colecao, std::vector<Item> itens) {
  const std::size_t antes = colecao.itens.size();
  // A batch is all or nothing: a failure leaves the collection as the caller last saw it.
  const auto desfazer = [&](Erro erro) {
    colecao.itens.resize(antes);
    return std::unexpected(std::move(erro));
  };
  // The ids taken so far, kept as the batch grows: a spreadsheet of many rows would otherwise
  // pass over the whole collection once or twice per row.
  std::unordered_set<std::string> em_uso;
  em_uso.reserve(antes + itens.size());
  for (const Item& peca : colecao.itens) em_uso.insert(peca.id);
  const auto usado = [&](const std::string& id) { return em_uso.contains(id); };
  for (Item& peca : itens) {
    if (auto valido = item::validar_item(peca); !valido) return desfazer(valido.error());
    peca.fotos.clear();
    if (peca.id.empty() || usado(peca.id)) peca.id = id_fora_de(usado);
    em_uso.insert(peca.id);
    colecao.itens.push_back(std::move(peca));
  }
  if (auto gravado = gravar_colecao(colecao); !gravado) return desfazer(gravado.error());
  return colecao.itens.size() - antes;
}

std::expected<void, Erro> tirar_foto(Colecao& colecao, std::string_view id,
                                     std::string_view arquivo,
                                     const std::function<void()>& ao_gravar) {
  const auto peca = std::ranges::find(colecao.itens, id, &Item::id);
  if (peca == colecao.itens.end()) {
    return std::unexpected(Erro::item_nao_encontrado(std::string(id)));
  }
  std::vector<Foto> antes = peca->fotos;
  std::erase_if(peca->fotos, [&](const Foto& foto) { return foto.arquivo == arquivo; });
  if (auto gravado = gravar_colecao(colecao, ao_gravar); !gravado) {
    peca->fotos = std::move(antes);
    return gravado;
  }
  recolher_fotos(colecao.pasta, colecao.itens, std::vector{std::string(arquivo)});
  return {};
}

}  // namespace acervo
