// Removed pieces: removidos.json, and their photo files in "lixeira".

#include <algorithm>
#include <ranges>

#include "colecao/acervo.hpp"

namespace fs = std::filesystem;

namespace acervo {
namespace {

// removidos.json sits directly in the collection folder; every read and write of the removed list
// uses this path.
fs::path arquivo_de_removidos(const fs::path& pasta) {
  return pasta / "removidos.json";
}

}  // namespace

// A missing file reads as an empty list, so the first removal starts from nothing. Any other read
// failure, JSON that does not parse as items, or text after the list is an error naming the file.
// leitor.fim runs only once the items parsed, so `falha` is whichever step failed first.
std::expected<std::vector<Item>, Erro> ler_lista(const fs::path& caminho) {
  auto texto = ler_arquivo(caminho);
  if (!texto) {
    if (texto.error() == std::errc::no_such_file_or_directory) return std::vector<Item>{};
    return std::unexpected(erro_de_leitura(caminho, texto.error()));
  }
  json::Leitor leitor(*texto);
  auto itens = item::itens_de_json(leitor);
  std::expected<void, json::Falha> fim;
  if (itens) fim = leitor.fim();
  if (!itens || !fim) {
    const json::Falha& falha = itens ? fim.error() : itens.error();
    return std::unexpected(Erro::danificada(texto_do_caminho(caminho), json::descrever(falha)));
  }
  return std::move(*itens);
}

std::string lista_para_json(std::span<const Item> itens) {
  std::string texto;
  auto escritor = json::Escritor::formatado(texto);
  item::itens_para_json(itens, escritor);
  return texto;
}

// The order matters: the piece is first added to removidos.json, then dropped from the collection,
// and only then are its photos moved aside. If removidos.json cannot be written, nothing has
// changed yet.
std::expected<Item, Erro> remover_item(Colecao& colecao, std::string_view id,
                                       const std::function<void()>& ao_gravar) {
  const auto posicao = std::ranges::find(colecao.itens, id, &Item::id);
  if (posicao == colecao.itens.end()) {
    return std::unexpected(Erro::item_nao_encontrado(std::string(id)));
  }
  const fs::path arquivo = arquivo_de_removidos(colecao.pasta);
  auto lista = ler_lista(arquivo);
  if (!lista) return std::unexpected(lista.error());
  lista->push_back(*posicao);
  if (auto gravado = gravar_seguro(arquivo, lista_para_json(*lista)); !gravado) {
    return std::unexpected(gravado.error());
  }

  // The index puts the piece back at its old place if the save fails, so the collection's order is
  // unchanged.
  const auto indice = posicao - colecao.itens.begin();
  Item removido = std::move(*posicao);
  colecao.itens.erase(posicao);
  if (auto gravado = gravar_colecao(colecao, ao_gravar); !gravado) {
    // removidos.json keeps its copy: the piece is then in both files, never in neither.
    colecao.itens.insert(colecao.itens.begin() + indice, std::move(removido));
    return std::unexpected(gravado.error());
  }

  std::vector<std::string> caminhos;
  for (const Foto& foto : removido.fotos) caminhos.push_back(foto.arquivo);
  // recolher_fotos checks against the pieces that remain, so a photo another piece still uses
  // stays in place.
  recolher_fotos(colecao.pasta, colecao.itens, caminhos);
  return removido;
}

// Removals are appended, so reversing puts the most recent one first.
std::expected<std::vector<Item>, Erro> removidos(const fs::path& pasta) {
  auto lista = ler_lista(arquivo_de_removidos(pasta));
  if (lista) std::ranges::reverse(*lista);
  return lista;
}

// An id can appear more than once in the list, for instance after a failed save left a piece in
// both files. The last entry, the most recent removal, is the one restored.
std::expected<void, Erro> restaurar_item(Colecao& colecao, std::string_view id,
                                         const std::function<void()>& ao_gravar) {
  const fs::path arquivo = arquivo_de_removidos(colecao.pasta);
  auto lista = ler_lista(arquivo);
  if (!lista) return std::unexpected(lista.error());
  const auto ultima = std::ranges::find(std::views::reverse(*lista), id, &Item::id);
  if (ultima == std::views::reverse(*lista).end()) {
    return std::unexpected(Erro::item_nao_encontrado(std::string(id)));
  }
  // A reverse iterator's base points one past its element in forward order, hence std::prev.
  const auto posicao = std::prev(ultima.base());
  Item peca = std::move(*posicao);
  lista->erase(posicao);

  // devolver_fotos moves photos back from "lixeira" and drops those whose files are not in place.
  devolver_fotos(colecao.pasta, peca);
  // If the id is taken in the collection, the piece gets a fresh one rather than a duplicate.
  if (std::ranges::find(colecao.itens, peca.id, &Item::id) != colecao.itens.end()) {
    peca.id = id_livre(colecao.itens);
  }
  colecao.itens.push_back(std::move(peca));
  if (auto gravado = gravar_colecao(colecao, ao_gravar); !gravado) {
    colecao.itens.pop_back();
    return gravado;
  }
  // removidos.json is rewritten only after the collection is saved. If this write fails, the piece
  // is in both files, never in neither.
  return gravar_seguro(arquivo, lista_para_json(*lista));
}

}  // namespace acervo
