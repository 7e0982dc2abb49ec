// Creating and opening a collection, and making it the open one.

#include <system_error>

#include "app/comandos.hpp"
#include "app/configuracao.hpp"
#include "colecao/acervo.hpp"
#include "colecao/idioma.hpp"
#include "colecao/json.hpp"

namespace app {

namespace {

namespace fs = std::filesystem;

// The code as pieces store theirs, kept when its UTF-8 form is three bytes, else "BRL".
std::string moeda_da_colecao(const std::string& moeda) {
  std::string codigo = item::codigo_de_moeda(moeda);
  return codigo.size() == 3 ? codigo : "BRL";
}

// colecao.json read and parsed. Its text goes as soon as it is parsed, before the pieces are
// installed and their view written, so the three are never held at once. A text that parses is
// UTF-8 (the reader checks every byte of it), so the whole text is checked only when it does not
// parse, to tell a file that is not text from a damaged one.
std::expected<acervo::Dados, Erro> ler_dados(const std::string& pasta, const fs::path& arquivo) {
  auto texto = acervo::ler_arquivo(arquivo);
  if (!texto) {
    if (texto.error() == std::errc::no_such_file_or_directory) {
      return std::unexpected(Erro::nao_e_colecao(pasta));
    }
    return std::unexpected(acervo::erro_de_leitura(arquivo, texto.error()));
  }
  auto dados = acervo::dados_de_json(*texto);
  if (!dados) {
    if (!json::utf8_valido(*texto)) return std::unexpected(acervo::erro_de_utf8(arquivo));
    return std::unexpected(
        Erro::danificada(acervo::texto_do_caminho(arquivo), json::descrever(dados.error())));
  }
  return std::move(*dados);
}

}  // namespace

std::expected<RespostaJson, Erro> instalar_colecao(Estado& estado, Colecao colecao) {
  lembrar_colecao(colecao.pasta.string());
  // The collection is still this call's own: its view is written before the lock is taken.
  RespostaJson visao = visao_json(colecao);
  auto guarda = estado.colecao.travar();
  if (!guarda) return std::unexpected(guarda.error());
  **guarda = std::move(colecao);
  return visao;
}

std::expected<RespostaJson, Erro> criar_colecao(Estado& estado, const std::string& pasta,
                                                const std::string& nome, const std::string& moeda) {
  std::error_code erro;
  if (fs::exists(fs::symlink_status(fs::path(pasta) / "colecao.json", erro))) {
    return std::unexpected(Erro::ja_existe(pasta));
  }
  fs::create_directories(pasta, erro);
  if (erro) return std::unexpected(acervo::erro_de_gravacao(pasta, erro));

  Colecao colecao;
  colecao.pasta = pasta;
  colecao.nome = std::string(idioma::aparar(nome));
  colecao.moeda = moeda_da_colecao(moeda);
  colecao.versao = 1;
  if (auto gravado = acervo::gravar_colecao(colecao); !gravado) {
    return std::unexpected(gravado.error());
  }
  return instalar_colecao(estado, std::move(colecao));
}

std::expected<RespostaJson, Erro> abrir_colecao(Estado& estado, const std::string& pasta) {
  const fs::path arquivo = fs::path(pasta) / "colecao.json";
  auto dados = ler_dados(pasta, arquivo);
  if (!dados) return std::unexpected(dados.error());
  if (dados->versao > 1) {
    return std::unexpected(
        Erro::danificada(acervo::texto_do_caminho(arquivo), idioma::frase("msg-versao-mais-nova")));
  }

  Colecao colecao;
  colecao.pasta = pasta;
  colecao.nome = std::move(dados->nome);
  colecao.moeda = std::move(dados->moeda);
  colecao.versao = dados->versao;
  colecao.itens = std::move(dados->itens);
  colecao.assinaturas = visao::carregar_assinaturas(pasta);
  return instalar_colecao(estado, std::move(colecao));
}

}  // namespace app
