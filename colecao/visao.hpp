#pragma once
// Views of the open collection.

#include <string>
#include <vector>

#include "colecao/acervo.hpp"
#include "colecao/item.hpp"
#include "colecao/json.hpp"
#include "colecao/valor.hpp"

// --- The collection view: everything the screens show of an open collection ---

// A snapshot that owns its data, so it can be written after the collection's lock is released.
struct VisaoColecao {
  std::string pasta;  // the folder as display text
  std::string nome;
  std::string moeda;
  std::vector<Item> itens;  // in collection order
  Resumo resumo;

  bool operator==(const VisaoColecao&) const = default;
};

namespace visao {

// Copies the folder, name, currency and pieces, and summarises them as of today.
VisaoColecao montar_visao(const Colecao& colecao);

// Appends the view's compact JSON: "pasta", "nome", "moeda", "itens", "resumo" in that order.
void visao_para_json(const VisaoColecao& visao, json::Escritor& escritor);

}  // namespace visao

// --- Photo signatures ---

namespace visao {

// The signatures kept in the folder's assinaturas.json. A missing, unreadable or malformed file
// gives an empty map; an entry that is not canonical Base64 of whole 32-bit floats is left out.
Assinaturas carregar_assinaturas(const std::filesystem::path& pasta);

}  // namespace visao
