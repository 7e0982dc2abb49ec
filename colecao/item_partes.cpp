// Long lists of pieces written on several processors.

#include <algorithm>

#include "colecao/item.hpp"

namespace item {
namespace {

// Pieces that make a run worth a task of its own. Runs of this size are short enough for the
// first to be ready early, when the list goes to a file as it is made.
constexpr std::size_t PECAS_POR_PARTE = 256;
constexpr unsigned THREADS_DA_LISTA = 4;

}  // namespace

bool ListaEmPartes::vale_a_pena(std::size_t n) {
  return n >= 2 * PECAS_POR_PARTE && paralelo::processadores() >= 2;
}

ListaEmPartes::ListaEmPartes(std::span<const Item> itens, json::Escritor::Nivel nivel,
                             std::size_t estimativa, unsigned threads)
    : itens_(itens),
      nivel_(nivel),
      estimativa_(estimativa),
      partes_(std::max<std::size_t>(1, itens.size() / PECAS_POR_PARTE)),
      trabalho_(partes_.size(), [this](std::size_t k) {
        const std::size_t n = itens_.size(), p = partes_.size();
        const std::size_t inicio = n * k / p, fim = n * (k + 1) / p;
        // Written in a string of the task's own: the parts' string records lie side by side,
        // and every append to one would take its neighbours' away from the other processors.
        std::string parte;
        parte.reserve(estimativa_ / p + 4096);
        auto escritor = json::Escritor::no_nivel(parte, nivel_);
        itens_para_json(itens_.subspan(inicio, fim - inicio), escritor);
        partes_[k] = std::move(parte);
      },
      threads) {}

const std::string& ListaEmPartes::parte(std::size_t k) {
  trabalho_.esperar(k);
  return partes_[k];
}

std::string_view ListaEmPartes::pedaco(std::size_t k) {
  const std::string_view parte = this->parte(k);
  // Every run holds pieces, so its elements end with the last piece's "}"; the list's end
  // (blanks, then "]") follows.
  const std::size_t elementos = parte.find_last_of('}') + 1;
  const std::size_t inicio = k == 0 ? 0 : 1;
  const std::size_t fim = k + 1 == partes_.size() ? parte.size() : elementos;
  return parte.substr(inicio, fim - inicio);
}

void ListaEmPartes::juntar_em(std::string& saida, bool soltar) {
  for (std::size_t k = 0; k < partes_.size(); ++k) {
    if (k > 0) saida += ',';
    saida += pedaco(k);
    if (soltar) std::string().swap(partes_[k]);
  }
}

void itens_para_json_em_partes(std::span<const Item> itens, json::Escritor& escritor) {
  if (!ListaEmPartes::vale_a_pena(itens.size())) return itens_para_json(itens, escritor);
  std::string& saida = escritor.saida_do_proximo_valor();
  // The list joins an answer held whole beside the collection, and each thread's allocator keeps
  // what the runs it wrote took: a few threads write it about as fast as all, with less kept.
  ListaEmPartes lista(itens, escritor.nivel(), saida.capacity() - saida.size(), THREADS_DA_LISTA);
  lista.juntar_em(saida, true);
}

}  // namespace item
