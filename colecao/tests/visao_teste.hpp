#pragma once
// Collections built in memory for the recognition tests: pieces whose photos are named by their
// signature keys, and the signatures themselves.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "colecao/acervo.hpp"

namespace visao_teste {

// A piece with one photo per key: "fotos/<key>.jpg" and "miniaturas/<key>.jpg".
inline Item peca(std::string id, std::initializer_list<std::string> chaves = {}) {
  Item item;
  item.id = id;
  item.titulo = "Peça " + id;
  for (const auto& chave : chaves) {
    item.fotos.push_back(
        Foto{"fotos/" + chave + ".jpg", "miniaturas/" + chave + ".jpg", "frente", 8, 8});
  }
  return item;
}

inline Colecao colecao(std::vector<Item> itens, Assinaturas assinaturas) {
  Colecao c;
  c.pasta = "/nenhuma";
  c.nome = "Teste";
  c.moeda = "BRL";
  c.itens = std::move(itens);
  c.assinaturas = std::move(assinaturas);
  return c;
}

}  // namespace visao_teste
