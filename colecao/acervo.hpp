#pragma once
// The collection folder: the open collection and its storage.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "colecao/item.hpp"

// Photo signatures by the photo file's stem.
using Assinaturas = std::map<std::string, std::vector<float>>;

struct Colecao {
  std::filesystem::path pasta;
  std::string nome;
  std::string moeda;
  std::uint32_t versao = 1;
  std::vector<Item> itens;
  Assinaturas assinaturas;
};
