#pragma once
// The large collection of the benchmarks that drive a whole action: what `gerar_colecao` writes
// and the opening benchmark opens. Every piece has two photos (front and back) and three price
// references, with the variety of a real catalogue: all six types, accented titles, grades,
// quantities, purchases, and change times written with different offsets.

#include <fmt/format.h>

#include <array>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "colecao/acervo.hpp"
#include "colecao/item.hpp"

namespace grande {

inline constexpr std::size_t PECAS = 10'000;

inline constexpr std::array<std::string_view, 12> NOMES = {
    "réis",    "cruzeiros", "cruzados", "reais",   "pesos", "escudos",
    "dólares", "libras",    "marcos",   "francos", "liras", "ienes"};
inline constexpr std::array<std::string_view, 12> PAISES = {
    "Brasil", "Portugal", "México",  "Argentina", "Chile",          "França",
    "Japão",  "Itália",   "Espanha", "Alemanha",  "Estados Unidos", "Reino Unido"};
inline constexpr std::array<std::string_view, 7> MATERIAIS = {
    "Prata", "Ouro", "Bronze", "Cobre", "Níquel", "Aço inox", "Alpaca"};
inline constexpr std::array<std::string_view, 4> LUGARES = {
    "Álbum 1, folha 3", "Cofre do banco", "Caixa de madeira", "Pasta das cédulas"};
inline constexpr std::array<std::string_view, 3> OFFSETS = {"-03:00", "+00:00", "+01:00"};

// The file name of the n-th photo of the collection: 16 hexadecimal digits and ".jpg".
inline std::string nome_de_arquivo(std::size_t n) {
  return fmt::format("{:016x}.jpg", n * 0x9e3779b97f4a7c15ULL);
}

// The i-th piece; its photos are the photos 2i (front) and 2i + 1 (back) of the collection.
inline Item peca(std::size_t i) {
  const Tipo tipo = item::TIPOS[i % item::TIPOS.size()];
  const auto& escala = item::escala_de(tipo);
  const int ano = 1800 + static_cast<int>(i * 37 % 225);
  const std::string_view nome = NOMES[i / 6 % NOMES.size()];
  Item p;
  p.id = item::novo_id();
  p.tipo = tipo;
  p.titulo = fmt::format("{} {} {}", 10 * (1 + i % 50), nome, ano);
  p.pais = std::string(PAISES[i / 5 % PAISES.size()]);
  p.ano = std::to_string(ano);
  p.valor_facial = fmt::format("{} {}", 10 * (1 + i % 50), nome);
  p.catalogo = fmt::format("KM# {}", 100 + i % 900);
  p.material = std::string(MATERIAIS[i / 3 % MATERIAIS.size()]);
  p.estado = std::string(escala.graus[i % escala.graus.size()].codigo);
  p.quantidade = i % 7 == 0 ? static_cast<std::uint32_t>(2 + i % 3) : 1;
  if (i % 3 == 0)
    p.compra = Compra{5.0 + static_cast<double>(i % 400), "BRL", "2025-03-10", "Feira"};
  p.guardado_em = std::string(LUGARES[i % LUGARES.size()]);
  if (i % 4 == 0) p.notas = fmt::format("Peça número {}, comprada junto com a anterior.", i);
  for (std::string_view lado : {"frente", "verso"}) {
    const std::string arquivo = nome_de_arquivo(i * 2 + (lado == "verso"));
    p.fotos.push_back(
        Foto{"fotos/" + arquivo, "miniaturas/" + arquivo, std::string(lado), 1600, 1600});
  }
  const double base = 20.0 + static_cast<double>(i % 300);
  for (int r = 0; r < 3; ++r) {
    p.referencias.push_back(Referencia{r == 0 ? "Leilão" : "Feira", "",
                                       fmt::format("2026-0{}-1{}", 1 + r, r), base + 7.5 * r, "BRL",
                                       p.estado, r != 2});
  }
  // Changes an hour apart, written in three offsets.
  const long segundos = 1'760'000'000L + static_cast<long>(i) * 3600;
  const std::string_view offset = OFFSETS[i % OFFSETS.size()];
  const int horas = offset == "-03:00" ? -3 : offset == "+01:00" ? 1 : 0;
  const std::time_t local = segundos + horas * 3600;
  std::tm tm{};
  gmtime_r(&local, &tm);
  char texto[32];
  std::strftime(texto, sizeof texto, "%Y-%m-%dT%H:%M:%S", &tm);
  p.criado = p.alterado = std::string(texto) + std::string(offset);
  return p;
}

// The collection of `n` pieces in `pasta`, in memory; `acervo::gravar_colecao` writes its file.
inline Colecao colecao(const std::filesystem::path& pasta, std::size_t n = PECAS) {
  Colecao c{pasta, "Coleção grande", "BRL", 1, {}, {}};
  c.itens.reserve(n);
  for (std::size_t i = 0; i < n; ++i) c.itens.push_back(peca(i));
  return c;
}

}  // namespace grande
