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

}  // namespace

std::expected<VisaoColecao, Erro> instalar_colecao(Estado& estado, Colecao colecao) {
  lembrar_colecao(colecao.pasta.string());
  VisaoColecao visao = visao::montar_visao(colecao);
  auto guarda = estado.colecao.travar();
  if (!guarda) return std::unexpected(guarda.error());
  **guarda = std::move(colecao);
  return visao;
}

std::expected<VisaoColecao, Erro> criar_colecao(Estado& estado, const std::string& pasta,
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

std::expected<VisaoColecao, Erro> abrir_colecao(Estado& estado, const std::string& pasta) {
  const fs::path arquivo = fs::path(pasta) / "colecao.json";
  auto texto = acervo::ler_arquivo(arquivo);
  if (!texto) {
    if (texto.error() == std::errc::no_such_file_or_directory) {
      return std::unexpected(Erro::nao_e_colecao(pasta));
    }
    return std::unexpected(acervo::erro_de_leitura(arquivo, texto.error()));
  }
  if (!json::utf8_valido(*texto)) {
    return std::unexpected(acervo::erro_de_utf8(arquivo));
  }
  auto dados = acervo::dados_de_json(*texto);
  if (!dados) {
    return std::unexpected(
        Erro::danificada(acervo::texto_do_caminho(arquivo), json::descrever(dados.error())));
  }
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
