// Stored photo paths and the photo files of the collection folder.

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "colecao/acervo.hpp"
#include "colecao/idioma.hpp"

namespace fs = std::filesystem;

namespace acervo {
namespace {

struct CaminhoDeFoto {
  std::string_view pasta;  // "fotos" or "miniaturas"
  std::string_view nome;
};

bool separador(char c) {
  return c == '/' || c == '\\';
}

// Stored paths may come from Windows, so "\" separates as "/" does; std::filesystem on
// Linux would take "\" as part of a name.
// Allocates nothing: removing a piece checks its photos against every photo of the collection.
std::optional<CaminhoDeFoto> partes_da_foto(std::string_view caminho) {
  if (caminho.empty() || separador(caminho.front())) return std::nullopt;  // a root
  std::string_view partes[2];
  std::size_t n = 0;
  std::size_t i = 0;
  while (i < caminho.size()) {
    std::size_t fim = i;
    while (fim < caminho.size() && !separador(caminho[fim])) ++fim;
    const std::string_view parte = caminho.substr(i, fim - i);
    i = fim + 1;
    if (parte.empty() || (parte == "." && n > 0)) continue;
    // A leading ".", any "..", a name no file system can hold, and a third component break
    // the rule.
    if (parte == "." || parte == ".." || parte.find('\0') != std::string_view::npos || n == 2) {
      return std::nullopt;
    }
    partes[n++] = parte;
  }
  if (n != 2 || (partes[0] != "fotos" && partes[0] != "miniaturas")) return std::nullopt;
  return CaminhoDeFoto{partes[0], partes[1]};
}

fs::path juntar(const fs::path& pasta, CaminhoDeFoto foto) {
  return pasta / std::string(foto.pasta) / std::string(foto.nome);
}

bool e_arquivo(const fs::path& caminho) {
  struct stat st {};
  return ::stat(caminho.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The entry itself, not what a link names: a collection folder received from someone else may
// hold a link at a photo's place that points anywhere on the disk. Links among the folders
// above it (a "fotos" folder kept on another disk) are still followed.
bool e_arquivo_proprio(const fs::path& caminho) {
  struct stat st {};
  return ::lstat(caminho.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool existe(const fs::path& caminho) {
  struct stat st {};
  return ::stat(caminho.c_str(), &st) == 0;
}

}  // namespace

bool caminho_de_foto_valido(std::string_view caminho) {
  return partes_da_foto(caminho).has_value();
}

std::optional<fs::path> arquivo_da_foto(const fs::path& pasta, std::string_view caminho) {
  const auto partes = partes_da_foto(caminho);
  if (!partes) return std::nullopt;
  fs::path arquivo = juntar(pasta, *partes);
  if (!e_arquivo_proprio(arquivo)) return std::nullopt;
  return arquivo;
}

std::expected<void, Erro> conferir_fotos(const fs::path& pasta, std::span<const Foto> fotos) {
  for (const Foto& foto : fotos) {
    if (!caminho_de_foto_valido(foto.miniatura) || !arquivo_da_foto(pasta, foto.arquivo)) {
      return std::unexpected(
          Erro::invalido(idioma::frase("campo-fotos"),
                         idioma::frase("msg-foto-fora", {{"arquivo", foto.arquivo}})));
    }
  }
  return {};
}

void recolher_fotos(const fs::path& pasta, const std::vector<Item>& itens,
                    std::span<const std::string> caminhos) {
  for (const std::string& caminho : caminhos) {
    const auto partes = partes_da_foto(caminho);
    if (!partes) continue;
    // Compared by the file they name: "fotos/a.jpg" and its Windows spelling are one file.
    const bool em_uso = std::ranges::any_of(itens, [&](const Item& item) {
      return std::ranges::any_of(item.fotos, [&](const Foto& foto) {
        const auto outra = partes_da_foto(foto.arquivo);
        return outra && outra->pasta == partes->pasta && outra->nome == partes->nome;
      });
    });
    const fs::path arquivo = juntar(pasta, *partes);
    if (em_uso || !e_arquivo(arquivo)) continue;
    const fs::path lixeira = pasta / "lixeira";
    std::error_code ec;
    fs::create_directories(lixeira, ec);
    if (ec) return;
    std::rename(arquivo.c_str(), (lixeira / std::string(partes->nome)).c_str());
  }
}

void devolver_fotos(const fs::path& pasta, Item& item) {
  for (const Foto& foto : item.fotos) {
    const auto partes = partes_da_foto(foto.arquivo);
    if (!partes) continue;
    const fs::path arquivo = juntar(pasta, *partes);
    const fs::path guardado = pasta / "lixeira" / std::string(partes->nome);
    // A file already back in place wins over the one in "lixeira".
    if (existe(arquivo) || !e_arquivo(guardado)) continue;
    std::rename(guardado.c_str(), arquivo.c_str());
  }
  std::erase_if(item.fotos,
                [&](const Foto& foto) { return !arquivo_da_foto(pasta, foto.arquivo); });
}

}  // namespace acervo
