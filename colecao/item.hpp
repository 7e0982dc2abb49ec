#pragma once
// The piece record and its parts.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class Tipo : std::uint8_t { moeda, cedula, selo, carta, medalha, outro };

struct Compra {
  double valor = 0;
  std::string moeda;
  std::string data;
  std::string origem;
  bool operator==(const Compra&) const = default;
};

struct Foto {
  std::string arquivo;
  std::string miniatura;
  std::string lado;
  std::uint32_t largura = 0;
  std::uint32_t altura = 0;
  bool operator==(const Foto&) const = default;
};

struct Referencia {
  std::string fonte;
  std::string url;
  std::string data;
  double valor = 0;
  std::string moeda;
  std::optional<std::string> estado;
  bool vendido = false;
  bool operator==(const Referencia&) const = default;
};

struct Sugestao {
  Tipo tipo = Tipo::moeda;
  float confianca = 0;
  std::optional<std::string> linha;
  bool operator==(const Sugestao&) const = default;
};

struct Item {
  std::string id;
  Tipo tipo = Tipo::moeda;
  std::string titulo;
  std::string pais;
  std::string ano;
  std::string valor_facial;
  std::string serie;
  std::string catalogo;
  std::string material;
  std::optional<std::string> estado;
  std::uint32_t quantidade = 1;
  std::optional<Compra> compra;
  std::string guardado_em;
  std::string notas;
  std::vector<Foto> fotos;
  std::vector<Referencia> referencias;
  std::optional<Sugestao> sugestao;
  std::string criado;
  std::string alterado;

  bool operator==(const Item&) const = default;
};
