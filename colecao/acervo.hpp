#pragma once
// The collection folder: the open collection and its storage.

#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "colecao/erro.hpp"
#include "colecao/item.hpp"
#include "colecao/json.hpp"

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

// The system's text for a file-system error, followed by " (os error N)".
std::string texto_do_sistema(std::error_code erro);

// `gravacao` / `leitura` naming `caminho`, with the system's text and " (os error N)".
Erro erro_de_gravacao(const std::filesystem::path& caminho, std::error_code erro);
Erro erro_de_leitura(const std::filesystem::path& caminho, std::error_code erro);
// `leitura` naming `caminho`: its bytes are not UTF-8 where text is expected.
Erro erro_de_utf8(const std::filesystem::path& caminho);
// `gravacao` naming `caminho` with a finished text (a content check that failed).
Erro erro_de_conferencia(const std::filesystem::path& caminho, std::string texto);

// Every read of a file takes only a regular file, and never waits: a folder fails with EISDIR
// and anything else (a FIFO, a device) with EINVAL, before a byte is read.

// The whole content of a regular file.
std::expected<std::string, std::error_code> ler_arquivo(const std::filesystem::path& caminho);
// The content of a regular file of at most `maximo` bytes, read through one open file; nothing
// when it is longer, as its size tells before it is opened or as the bytes that come tell (no
// more than `maximo` + 1 are ever read, however the file grows). The largest `maximo` sets no
// bound.
std::expected<std::optional<std::string>, std::error_code> ler_arquivo_ate(
    const std::filesystem::path& caminho, std::uint64_t maximo);
// A plain copy of the regular file `origem` onto `destino` (created or emptied), forced to disk.
// A failure is the system's own error (a full disk is ENOSPC) and leaves `destino` as far as it
// was written: callers copy to a temporary name and rename it once the copy is whole.
std::expected<void, std::error_code> copiar_arquivo(const std::filesystem::path& origem,
                                                    const std::filesystem::path& destino);

// Writes all of `conteudo` to the open file `fd`, going on after interrupted and short writes.
std::expected<void, std::error_code> escrever_tudo(int fd, std::string_view conteudo);

// A plain write: creates or empties the file and writes `conteudo`; nothing is read back.
std::expected<void, std::error_code> escrever_arquivo(const std::filesystem::path& caminho,
                                                      std::string_view conteudo);

// SHA-256 fed piece by piece.
class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;
  void atualizar(std::string_view bytes);
  // The digest of everything fed so far; the object is then spent.
  std::array<unsigned char, 32> finalizar();

 private:
  struct Contexto;
  Contexto* contexto_;
};

// Forces a folder's entries to disk: names made, renamed or removed in it survive a power cut.
std::expected<void, std::error_code> sincronizar_pasta(const std::filesystem::path& pasta);

// Writes `conteudo` to ".<name>.gravando" beside `alvo`, forces it to disk, reads it back,
// compares, then renames it over `alvo` and flushes the folder. Until the rename the old
// target is untouched. `antes_de_trocar`, when given, is the last check before the rename: its
// error ends the write there, with the temporary file removed.
std::expected<void, Erro> gravar_seguro(
    const std::filesystem::path& alvo, std::string_view conteudo,
    const std::function<std::expected<void, Erro>()>& antes_de_trocar = {});

// A content handed over a piece at a time, in order, while it is being made: each call answers
// the next piece, waiting for it if need be, and nothing after the last. The pieces stay where
// they are until the write that takes them returns.
using Pedacos = std::function<std::optional<std::string_view>()>;
// The same write of a content given in pieces, each written as soon as it comes.
std::expected<void, Erro> gravar_seguro(
    const std::filesystem::path& alvo, const Pedacos& pedacos,
    const std::function<std::expected<void, Erro>()>& antes_de_trocar = {});

// --- Stored photo paths ---
// A stored `arquivo` or `miniatura` is "fotos" or "miniaturas", a separator ("/" or "\")
// and a file name: exactly two plain components, nothing that climbs or starts at a root.

bool caminho_de_foto_valido(std::string_view caminho);
// The photo's file in the collection folder, when the path obeys the rule and names an
// existing plain file: not a folder, and not itself a link (links to the folders above it
// are followed).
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

// --- The collection file ---

// The content of colecao.json.
struct Dados {
  std::uint32_t versao = 1;
  std::string nome;
  std::string moeda;
  std::vector<Item> itens;
};

// Reads a collection file's text; the failure says where (line and column).
std::expected<Dados, json::Falha> dados_de_json(std::string_view texto);
// `gravacao` naming `caminho` with the JSON failure and its position, if any.
Erro erro_de_json(const std::filesystem::path& caminho, const json::Falha& falha);

// A name of the rolling copies in "copias": "colecao-" ... ".json", valid text.
bool e_copia_da_colecao(std::string_view nome);
// Whether writing a file at `caminho` would replace one the collection in `pasta` keeps:
// colecao.json, removidos.json, assinaturas.json (also through a link), or the folders
// "fotos", "miniaturas", "copias" and "lixeira" and anything inside them.
bool pertence_a_colecao(const std::filesystem::path& pasta, const std::filesystem::path& caminho);
// Saves the collection to colecao.json in its folder: the file as it stood goes to "copias"
// first, whole or not at all, and the new text must read back before the verified write. Only
// once the new file is in place are the copies beyond the newest 20 deleted; a save that fails
// takes back the copy it made, so refused saves never push older copies out. The collection is
// not changed.
//
// `ao_lado`, when given, runs on another thread while the save goes to disk, with the collection
// as it is saved (it may only read it); the save returns once it is done too, and throws again
// what it threw when the save succeeded.
std::expected<void, Erro> gravar_colecao(const Colecao& colecao,
                                         const std::function<void()>& ao_lado = {});

// --- Changing pieces ---
// Each operation changes the collection in memory and saves it; after a failed save the
// collection in memory is as it was before the call and the save's error is the answer.
// `ao_gravar` is the save's `ao_lado` (gravar_colecao).

// A new id that no piece of `itens` carries.
std::string id_livre(const std::vector<Item>& itens);

// Replaces the stored piece with the same id by `item` (validated, photos checked); keeps the
// stored `criado` and sets `alterado` to now.
std::expected<void, Erro> salvar_item(Colecao& colecao, Item item,
                                      const std::function<void()>& ao_gravar = {});
// Appends pieces (validated, without photos, with a new id when theirs is empty or taken);
// answers how many.
std::expected<std::uint64_t, Erro> acrescentar_itens(Colecao& colecao, std::vector<Item> itens);
// Takes every photo whose `arquivo` is `arquivo` off the piece; once no piece uses that file,
// it goes to "lixeira".
std::expected<void, Erro> tirar_foto(Colecao& colecao, std::string_view id,
                                     std::string_view arquivo,
                                     const std::function<void()>& ao_gravar = {});

// --- Removed pieces ---

// A list of pieces kept in a file (removidos.json); a missing file is the empty list.
std::expected<std::vector<Item>, Erro> ler_lista(const std::filesystem::path& caminho);
std::string lista_para_json(std::span<const Item> itens);

// Moves a piece to removidos.json and its photo files that no piece uses any more to
// "lixeira"; answers the removed piece. When the collection's save fails, the piece is put
// back but stays listed in removidos.json (in both files rather than in neither).
std::expected<Item, Erro> remover_item(Colecao& colecao, std::string_view id,
                                       const std::function<void()>& ao_gravar = {});
// The removed pieces of the collection folder, the last removed first.
std::expected<std::vector<Item>, Erro> removidos(const std::filesystem::path& pasta);
// Brings back the last removed piece with this id, with its photo files (a new id when its
// own is taken). Saves the collection, then removidos.json without it.
std::expected<void, Erro> restaurar_item(Colecao& colecao, std::string_view id,
                                         const std::function<void()>& ao_gravar = {});

}  // namespace acervo
