// Installing the model from a file the user chose, and the texts of the model's file failures.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "colecao/acervo.hpp"
#include "colecao/descritor.hpp"
#include "colecao/idioma.hpp"
#include "colecao/modelo.hpp"

namespace fs = std::filesystem;

namespace modelo {
namespace {

constexpr std::size_t BLOCO = 1 << 20;

using descritor::Descritor;
using descritor::erro_do_sistema;

// The file's size and SHA-256 (lower-case hexadecimal), read 1 MiB at a time.
struct Conteudo {
  std::uint64_t bytes = 0;
  std::string sha256;
};

std::expected<Conteudo, std::error_code> resumir(const fs::path& arquivo) {
  Descritor d;
  struct stat st {};
  if (auto aberto = descritor::abrir_regular(arquivo, d, st); !aberto) {
    return std::unexpected(aberto.error());
  }
  std::string bloco;
  bloco.resize_and_overwrite(BLOCO, [](char*, std::size_t n) { return n; });
  acervo::Sha256 resumo;
  Conteudo conteudo;
  for (;;) {
    const ssize_t n = ::read(d.fd, bloco.data(), bloco.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(erro_do_sistema());
    }
    if (n == 0) break;
    resumo.atualizar(std::string_view(bloco.data(), static_cast<std::size_t>(n)));
    conteudo.bytes += static_cast<std::uint64_t>(n);
  }
  conteudo.sha256 = hex_minusculo(resumo.finalizar());
  return conteudo;
}

// The folder and those of its ancestors that do not exist yet, innermost first: what an import
// makes and a failed one takes away again.
std::vector<fs::path> pastas_que_faltam(const fs::path& pasta) {
  std::vector<fs::path> faltam;
  std::error_code erro;
  for (fs::path p = pasta; !p.empty(); p = p.parent_path()) {
    if (fs::symlink_status(p, erro).type() != fs::file_type::not_found) break;
    faltam.push_back(p);
    if (p == p.parent_path()) break;
  }
  return faltam;
}

}  // namespace

std::string erro_parou(std::string_view mensagem) {
  return idioma::frase("msg-modelo-parou", {{"mensagem", std::string(mensagem)}});
}

std::string erro_gravar(const fs::path& caminho, std::error_code erro) {
  return idioma::frase("msg-modelo-gravar", {{"caminho", acervo::texto_do_caminho(caminho)},
                                             {"mensagem", acervo::texto_do_sistema(erro)}});
}

std::expected<void, std::string> importar(const LocalModelo& local, const fs::path& caminho) {
  std::error_code erro;
  const fs::path candidato = fs::symlink_status(caminho, erro).type() == fs::file_type::directory
                                 ? caminho / MODELO.arquivo
                                 : caminho;
  const auto nao_confere = [&] {
    return std::unexpected(idioma::frase("msg-modelo-nao-confere",
                                         {{"caminho", acervo::texto_do_caminho(candidato)}}));
  };
  const auto texto = [](std::error_code e) { return std::unexpected(acervo::texto_do_sistema(e)); };

  // The size first: a file of another size is refused before anything is read.
  struct stat info {};
  if (::stat(candidato.c_str(), &info) != 0 ||
      static_cast<std::uint64_t>(info.st_size) != local.bytes) {
    return nao_confere();
  }

  const fs::path destino = caminho_do_modelo(local.pasta);
  const fs::path resumo = caminho_do_resumo(local.pasta);
  if (fs::equivalent(candidato, destino, erro)) {
    // The installed model itself: checked where it is, never copied onto itself.
    auto conteudo = resumir(candidato);
    if (!conteudo) return texto(conteudo.error());
    if (conteudo->bytes != local.bytes || conteudo->sha256 != local.sha256) return nao_confere();
    if (auto r = acervo::escrever_arquivo(resumo, conteudo->sha256); !r) return texto(r.error());
    return {};
  }

  const fs::path pasta = pasta_do_modelo(local.pasta);
  const std::vector<fs::path> novas = pastas_que_faltam(pasta);
  const fs::path copia = pasta / ("." + std::string(MODELO.arquivo) + ".importando");
  // Whatever fails from here on leaves the models folder as it was, without the folders made.
  const auto desfazer = [&] {
    ::unlink(copia.c_str());
    for (const fs::path& nova : novas) ::rmdir(nova.c_str());
  };
  fs::create_directories(pasta, erro);
  if (erro) {
    desfazer();
    return texto(erro);
  }

  if (auto r = acervo::copiar_arquivo(candidato, copia); !r) {
    desfazer();
    return texto(r.error());
  }
  auto conteudo = resumir(copia);
  if (!conteudo) {
    desfazer();
    return texto(conteudo.error());
  }
  if (conteudo->bytes != local.bytes || conteudo->sha256 != local.sha256) {
    desfazer();
    return nao_confere();
  }
  if (::rename(copia.c_str(), destino.c_str()) != 0) {
    const auto e = erro_do_sistema();
    desfazer();
    return texto(e);
  }
  if (auto r = acervo::escrever_arquivo(resumo, conteudo->sha256); !r) return texto(r.error());
  return {};
}

}  // namespace modelo
