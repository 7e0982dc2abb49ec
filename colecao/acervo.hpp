#pragma once
// The collection folder: the open collection and its storage.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "colecao/erro.hpp"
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

namespace acervo {

// --- Files and their errors ---

// The path as display text: bytes that are not UTF-8 become U+FFFD.
std::string texto_do_caminho(const std::filesystem::path& caminho);

// `gravacao` / `leitura` naming `caminho`, with the system's text and " (os error N)".
Erro erro_de_gravacao(const std::filesystem::path& caminho, std::error_code erro);
Erro erro_de_leitura(const std::filesystem::path& caminho, std::error_code erro);
// `gravacao` naming `caminho` with a finished text (a content check that failed).
Erro erro_de_conferencia(const std::filesystem::path& caminho, std::string texto);

// The whole content of a file.
std::expected<std::string, std::error_code> ler_arquivo(const std::filesystem::path& caminho);

// Writes `conteudo` to ".<name>.gravando" beside `alvo`, forces it to disk, reads it back,
// compares, then renames it over `alvo` and flushes the folder. Until the rename the old
// target is untouched.
std::expected<void, Erro> gravar_seguro(const std::filesystem::path& alvo,
                                        std::string_view conteudo);

// --- Stored photo paths ---
// A stored `arquivo` or `miniatura` is "fotos" or "miniaturas", a separator ("/" or "\")
// and a file name: exactly two plain components, nothing that climbs or starts at a root.

bool caminho_de_foto_valido(std::string_view caminho);
// The photo's file in the collection folder, when the path obeys the rule and names an
// existing file (links followed, not a folder).
std::optional<std::filesystem::path> arquivo_da_foto(const std::filesystem::path& pasta,
                                                     std::string_view caminho);
// Every photo's paths obey the rule and its `arquivo` file exists; else `invalido` naming
// the first photo that fails.
std::expected<void, Erro> conferir_fotos(const std::filesystem::path& pasta,
                                         std::span<const Foto> fotos);

// Housekeeping, failures ignored. Moves the photo files named by `caminhos` that no piece of
// `itens` uses into "lixeira"; only files of the folder's own "fotos" and "miniaturas" move.
void recolher_fotos(const std::filesystem::path& pasta, const std::vector<Item>& itens,
                    std::span<const std::string> caminhos);
// Brings the piece's photo files back from "lixeira" where their place is free, then drops
// the photos whose file is not there.
void devolver_fotos(const std::filesystem::path& pasta, Item& item);

}  // namespace acervo
