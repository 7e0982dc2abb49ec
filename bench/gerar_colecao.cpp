// gerar_colecao: writes a large collection for the screens' benchmark. Every piece has two photos
// (front and back, each a stored photo and a thumbnail) and three price references, with the
// variety of a real catalogue: all six types, accented titles, grades, quantities, purchases,
// and change times written with different offsets.
//
// usage: gerar_colecao FOLDER [N]        (N pieces, 10,000 when not given)
//
// The pictures are a few drawings, each encoded once; the photo files of the pieces are hard
// links to them (copies where links are refused), so a large collection takes little disk.

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "colecao/acervo.hpp"
#include "colecao/foto.hpp"
#include "colecao/item.hpp"

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 12> NOMES = {"réis",   "cruzeiros", "cruzados", "reais",
                                                    "pesos",  "escudos",   "dólares",  "libras",
                                                    "marcos", "francos",   "liras",    "ienes"};
constexpr std::array<std::string_view, 12> PAISES = {
    "Brasil", "Portugal", "México",  "Argentina", "Chile",          "França",
    "Japão",  "Itália",   "Espanha", "Alemanha",  "Estados Unidos", "Reino Unido"};
constexpr std::array<std::string_view, 7> MATERIAIS = {"Prata",  "Ouro",     "Bronze", "Cobre",
                                                       "Níquel", "Aço inox", "Alpaca"};
constexpr std::array<std::string_view, 4> LUGARES = {"Álbum 1, folha 3", "Cofre do banco",
                                                     "Caixa de madeira", "Pasta das cédulas"};
constexpr std::array<std::string_view, 3> OFFSETS = {"-03:00", "+00:00", "+01:00"};
constexpr int DESENHOS = 24;

// A coloured disc and ring on a light background: one picture of a piece.
foto::ImagemRGB desenho(int variante, std::uint32_t lado) {
  foto::ImagemRGB img{lado, lado, std::vector<std::uint8_t>(std::size_t{lado} * lado * 3)};
  const auto r = static_cast<std::uint8_t>(60 + variante * 37 % 180);
  const auto g = static_cast<std::uint8_t>(60 + variante * 71 % 180);
  const auto b = static_cast<std::uint8_t>(60 + variante * 113 % 180);
  const double centro = lado / 2.0;
  for (std::uint32_t y = 0; y < lado; ++y) {
    for (std::uint32_t x = 0; x < lado; ++x) {
      const double d = std::hypot(x + 0.5 - centro, y + 0.5 - centro) / lado;
      std::uint8_t* p = &img.dados[(std::size_t{y} * lado + x) * 3];
      if (d < 0.38 && std::abs(d - 0.31) > 0.008) {
        p[0] = r, p[1] = g, p[2] = b;
      } else {
        p[0] = 244, p[1] = 241, p[2] = 234;
      }
    }
  }
  return img;
}

std::string nome_de_arquivo(std::size_t n) {
  return fmt::format("{:016x}.jpg", n * 0x9e3779b97f4a7c15ULL);
}

void ligar(const fs::path& origem, const fs::path& destino) {
  std::error_code erro;
  fs::create_hard_link(origem, destino, erro);
  if (erro) fs::copy_file(origem, destino, fs::copy_options::overwrite_existing);
}

Item peca(std::size_t i, std::vector<std::array<std::string, 2>>& arquivos) {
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
    arquivos.push_back({arquivo, lado == "verso" ? "b" : "a"});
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

// The drawings, front ("a") and back ("b"), as stored photo and thumbnail, in `pasta`.
bool desenhar(const fs::path& pasta) {
  struct Tamanho {
    const char* nome;
    std::uint32_t lado;
    int qualidade;
  };
  for (int v = 0; v < DESENHOS; ++v) {
    for (const Tamanho t :
         {Tamanho{"foto", 1024, foto::QUALIDADE_DA_FOTO},
          Tamanho{"miniatura", foto::LADO_DA_MINIATURA, foto::QUALIDADE_DA_MINIATURA}}) {
      for (int costas = 0; costas < 2; ++costas) {
        const auto destino = pasta / fmt::format("{}-{}-{}.jpg", t.nome, v, costas ? 'b' : 'a');
        if (!foto::gravar_jpeg(desenho(v * 2 + costas, t.lado), destino, t.qualidade)) return false;
      }
    }
  }
  return true;
}

int gerar(const fs::path& pasta, std::size_t n) {
  fs::create_directories(pasta / "fotos");
  fs::create_directories(pasta / "miniaturas");
  const fs::path desenhos = pasta / ".desenhos";
  fs::create_directories(desenhos);
  if (!desenhar(desenhos)) {
    std::fputs("could not write the drawings\n", stderr);
    return 1;
  }

  Colecao colecao{pasta, "Coleção grande", "BRL", 1, {}, {}};
  colecao.itens.reserve(n);
  std::vector<std::array<std::string, 2>> arquivos;
  for (std::size_t i = 0; i < n; ++i) colecao.itens.push_back(peca(i, arquivos));
  for (std::size_t k = 0; k < arquivos.size(); ++k) {
    const auto& [arquivo, lado] = arquivos[k];
    const auto v = static_cast<int>(k / 2 % DESENHOS);
    ligar(desenhos / fmt::format("foto-{}-{}.jpg", v, lado), pasta / "fotos" / arquivo);
    ligar(desenhos / fmt::format("miniatura-{}-{}.jpg", v, lado), pasta / "miniaturas" / arquivo);
  }
  fs::remove_all(desenhos);

  if (!acervo::gravar_colecao(colecao)) {
    std::fputs("could not write colecao.json\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t n = 10'000;
  if (argc < 2 || argc > 3 ||
      (argc == 3 &&
       std::from_chars(argv[2], argv[2] + std::char_traits<char>::length(argv[2]), n).ec !=
           std::errc{})) {
    std::fputs("usage: gerar_colecao FOLDER [N]\n", stderr);
    return 2;
  }
  try {
    return gerar(argv[1], n);
  } catch (const fs::filesystem_error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
