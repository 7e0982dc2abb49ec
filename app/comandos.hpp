#pragma once
// The bodies of the program's commands, with typed arguments and results. The dispatcher
// (app/despacho.cpp) reads the arguments from the page and writes the answers as JSON.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "app/estado.hpp"
#include "app/lancador.hpp"
#include "colecao/erro.hpp"
#include "colecao/item.hpp"
#include "colecao/json.hpp"
#include "colecao/links.hpp"
#include "colecao/valor.hpp"
#include "colecao/visao.hpp"

namespace app {

class Aplicacao;

// The product's web site (scheme and host, no path), answered by `sobre`; `abrir_link` opens it
// and the pages under it.
inline constexpr const char* URL_DO_PRODUTO = "https://orbisle.tamberly.com.br";

struct Sobre {
  std::string url;
  std::string versao;
  std::optional<std::string> ultima;
  std::string sugerida;
};

struct Detalhes {
  std::optional<Faixa> faixa;
  std::vector<LinkPesquisa> links;
};

struct SituacaoModelo {
  bool instalado = false;
  std::uint64_t bytes = 0;
  std::string nome;
  std::string licenca;
  std::string pasta;
  bool motor = false;
};

// An answer already written as compact JSON text. The answers that hold the collection view are
// written straight from the collection while nothing else can change it (under its lock, or
// before it is installed): the view borrows its pieces (visao::montar_visao).
struct RespostaJson {
  std::string texto;
};

// Writes an answer that holds the view of `colecao` with `escrever(escritor)`, into a buffer sized
// once for that view; `mais` is what the answer holds beside it.
template <class F>
RespostaJson resposta_com_visao(const Colecao& colecao, std::size_t mais, F&& escrever) {
  RespostaJson resposta;
  resposta.texto.reserve(visao::tamanho_da_visao(colecao) + mais);
  auto escritor = json::Escritor::compacto(resposta.texto);
  escrever(escritor);
  return resposta;
}

// The view of `colecao` alone.
RespostaJson visao_json(const Colecao& colecao);

// --- Opening and creating ---

// Remembers the folder in app.json (best effort), makes `colecao` the open collection and answers
// its view.
std::expected<RespostaJson, Erro> instalar_colecao(Estado& estado, Colecao colecao);
std::expected<RespostaJson, Erro> criar_colecao(Estado& estado, const std::string& pasta,
                                                const std::string& nome, const std::string& moeda);
std::expected<RespostaJson, Erro> abrir_colecao(Estado& estado, const std::string& pasta);

// --- The open collection ---

// Each of these answers the view, except `salvar_item`: [the id the piece is stored under, view].
std::expected<RespostaJson, Erro> ver_colecao(Estado& estado);
std::expected<RespostaJson, Erro> salvar_item(Estado& estado, Item peca);
std::expected<RespostaJson, Erro> remover_item(Estado& estado, const std::string& id);
std::expected<std::vector<Item>, Erro> removidos(Estado& estado);
std::expected<RespostaJson, Erro> restaurar_item(Estado& estado, const std::string& id);
std::expected<RespostaJson, Erro> tirar_foto(Estado& estado, const std::string& id,
                                             const std::string& arquivo);
// The stored photo as "data:image/jpeg;base64,...".
std::expected<std::string, Erro> foto(Estado& estado, const std::string& arquivo);

// --- Photo import (background job) ---

// Imports a photo into the piece `id` of the open collection (which it holds throughout) and
// answers {"visao": the new view, "avisos": the photo's quality warnings (translated),
// "recortada": whether the background crop was applied}.
std::expected<RespostaJson, Erro> tarefa_importar_foto(Estado& estado, const std::string& id,
                                                       const std::string& caminho,
                                                       const std::string& lado, bool recortar);

// --- Recognition (background jobs) ---

// Indexes the photos without a signature, then recognises the piece. Without an installed model
// the answer is `reconhecimento` with "msg-modelo-nao-baixado", whether a collection is open or
// not.
std::expected<Reconhecimento, Erro> tarefa_reconhecer(Estado& estado, const std::string& id);
// Indexes the photos without a signature, sending "indexar-progresso" after each, then finds the
// possible duplicates. Without an installed model, as `tarefa_reconhecer`.
std::expected<std::vector<ParRepetido>, Erro> tarefa_repetidas(Aplicacao& app);

// --- Reports and spreadsheets ---
// The report and the spreadsheet answer `destino` once written with the verified write; a
// `destino` that is one of the collection's own files is refused as `gravacao`.

std::expected<std::string, Erro> gerar_relatorio(Estado& estado, const std::string& destino,
                                                 const std::string& titulo,
                                                 const std::string& responsavel);
std::expected<std::string, Erro> exportar_planilha(Estado& estado, const std::string& destino);
// Reads the spreadsheet before taking the collection, then adds all its pieces or none; answers
// {"entraram": how many were added, "total": how many it held, "visao": the new view}.
std::expected<RespostaJson, Erro> importar_planilha(Estado& estado, const std::string& caminho);

// --- Information ---

Sobre sobre();
std::vector<item::Grau> estados(Tipo tipo);
Detalhes detalhes(const Item& item);
SituacaoModelo situacao_modelo();

// --- Folder, download and language ---

// Shows a file selected in its folder, or opens a folder; the translated "msg-nao-encontrado"
// when nothing is there, the system's text when the file manager cannot be started.
std::expected<void, std::string> abrir_pasta(Lancador& lancador, const std::string& caminho);
// Opens an existing file whose extension is "html" (any letter case) with the desktop's
// default program; else the translated "msg-nao-e-relatorio".
std::expected<void, std::string> abrir_relatorio(Lancador& lancador, const std::string& caminho);
// Opens an address of the product's site or of a search service in the browser; else the
// translated "msg-endereco-nao-permitido".
std::expected<void, std::string> abrir_link(Lancador& lancador, const std::string& url);
void cancelar_download(Estado& estado);

// --- The image model ---

// Installs the model from the file, or the folder holding it, that the user chose.
std::expected<void, std::string> importar_modelo(const std::string& caminho);
// The job of `baixar_modelo`: downloads the model, sending "modelo-progresso" to every window.
// Downloads run one at a time: a second one waits for the first, then goes its own way.
std::expected<void, std::string> baixar_modelo(Aplicacao& app);
// Stores the normalised code as the current language and answers it.
std::string definir_idioma(const std::string& codigo);

}  // namespace app
