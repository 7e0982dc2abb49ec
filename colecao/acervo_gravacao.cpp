// The verified write and the errors of file operations.

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/types.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <new>
#include <system_error>
#include <utility>

#include "colecao/acervo.hpp"
#include "colecao/descritor.hpp"
#include "colecao/idioma.hpp"
#include "colecao/json.hpp"

namespace fs = std::filesystem;

namespace acervo {
namespace {

using descritor::abrir_regular;
using descritor::Descritor;
using descritor::erro_do_sistema;

// Reads into `destino` until it is full or the file ends; answers how many bytes came.
std::expected<std::size_t, std::error_code> ler_ate_encher(int fd, char* destino,
                                                           std::size_t tamanho) {
  std::size_t lido = 0;
  while (lido < tamanho) {
    const ssize_t n = ::read(fd, destino + lido, tamanho - lido);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(erro_do_sistema());
    }
    if (n == 0) break;
    lido += static_cast<std::size_t>(n);
  }
  return lido;
}

// Where a read of a whole file starts: the file's size is only a hint, since the file may change
// while it is read.
std::size_t capacidade_inicial(const struct stat& st) {
  return st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096;
}

// Reads until the end or until `limite` bytes came, with room for `capacidade` at first. The
// buffer is not zero-filled first: read fills it. One byte more than the expected size lets the
// end show without growing the buffer. A file too large for the memory is a read failure like
// any other, never an exception: callers hold the collection while they read.
std::expected<std::string, std::error_code> ler_ate_o_fim(int fd, std::size_t capacidade,
                                                          std::size_t limite) {
  std::string conteudo;
  std::size_t total = 0;
  std::error_code erro;
  for (;;) {
    try {
      conteudo.resize_and_overwrite(capacidade, [&](char* dados, std::size_t n) {
        // The first `total` bytes are the ones already read.
        auto lido = ler_ate_encher(fd, dados + total, n - total);
        if (!lido) {
          erro = lido.error();
          return total;
        }
        total += *lido;
        return total;
      });
    } catch (const std::bad_alloc&) {
      return std::unexpected(std::error_code{ENOMEM, std::system_category()});
    }
    if (erro) return std::unexpected(erro);
    if (total < capacidade || capacidade == limite) return conteudo;
    capacidade = std::min(capacidade * 2, limite);
  }
}

// Written bytes of a verified write that are handed to the disk at once.
constexpr off_t LOTE_AO_DISCO = off_t{1} << 20;

// Whether the regular file holds exactly the pieces of `conteudo`, one after the other. It is
// read back a slice at a time into one small buffer and compared as it comes: a buffer the size
// of the file would be fresh memory to fault in on every save of a large collection.
std::expected<bool, std::error_code> tem_o_conteudo(const fs::path& caminho,
                                                    std::span<const std::string_view> conteudo) {
  Descritor arquivo;
  struct stat st {};
  if (auto aberto = abrir_regular(caminho, arquivo, st); !aberto) {
    return std::unexpected(aberto.error());
  }
  constexpr std::size_t FATIA = 128 * 1024;
  const auto lido = std::make_unique_for_overwrite<char[]>(FATIA);
  std::size_t resta = 0;
  for (const std::string_view pedaco : conteudo) resta += pedaco.size();
  std::size_t i = 0;
  std::string_view pedaco = conteudo.empty() ? std::string_view() : conteudo[0];
  for (;;) {
    // One byte beyond the content, so that a longer file shows.
    const std::size_t pedido = std::min(FATIA, resta + 1);
    auto n = ler_ate_encher(arquivo.fd, lido.get(), pedido);
    if (!n) return std::unexpected(n.error());
    if (*n > resta) return false;
    resta -= *n;
    for (std::string_view fatia(lido.get(), *n); !fatia.empty();) {
      while (pedaco.empty()) pedaco = conteudo[++i];
      const std::size_t m = std::min(fatia.size(), pedaco.size());
      if (fatia.substr(0, m) != pedaco.substr(0, m)) return false;
      fatia.remove_prefix(m);
      pedaco.remove_prefix(m);
    }
    if (*n < pedido) return resta == 0;
  }
}

// The name of the temporary file: "arquivo" stands in for a last component that is
// missing or is not text.
std::string nome_do_alvo(const fs::path& alvo) {
  const std::string nome = alvo.filename().native();
  if (nome.empty() || nome == "." || nome == ".." || texto_do_caminho(nome) != nome) {
    return "arquivo";
  }
  return nome;
}

}  // namespace

std::expected<void, std::error_code> escrever_tudo(int fd, std::string_view conteudo) {
  while (!conteudo.empty()) {
    const ssize_t n = ::write(fd, conteudo.data(), conteudo.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(erro_do_sistema());
    }
    if (n == 0) return std::unexpected(std::error_code{});
    conteudo.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

std::expected<void, std::error_code> escrever_arquivo(const fs::path& caminho,
                                                      std::string_view conteudo) {
  Descritor arquivo{::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
  if (arquivo.fd < 0) return std::unexpected(erro_do_sistema());
  if (auto escrito = escrever_tudo(arquivo.fd, conteudo); !escrito) {
    return std::unexpected(escrito.error() ? escrito.error()
                                           : std::make_error_code(std::errc::io_error));
  }
  if (::close(std::exchange(arquivo.fd, -1)) != 0) return std::unexpected(erro_do_sistema());
  return {};
}

std::string texto_do_caminho(const fs::path& caminho) {
  std::string_view s = caminho.native();
  std::string texto;
  texto.reserve(s.size());
  while (!s.empty()) {
    // A broken sequence becomes one U+FFFD covering its longest valid start (at least a byte).
    const json::SequenciaUtf8 seq = json::sequencia_utf8(s);
    if (seq.tamanho != 0 && seq.validos == seq.tamanho) {
      texto.append(s.substr(0, seq.tamanho));
    } else {
      texto += "\xEF\xBF\xBD";
    }
    s.remove_prefix(std::max<std::size_t>(seq.validos, 1));
  }
  return texto;
}

std::string texto_do_sistema(std::error_code erro) {
  std::string texto = erro.message();
  while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.back()))) texto.pop_back();
  if (erro.category() == std::system_category() || erro.category() == std::generic_category()) {
    texto += " (os error " + std::to_string(erro.value()) + ")";
  }
  return texto;
}

Erro erro_de_gravacao(const fs::path& caminho, std::error_code erro) {
  return Erro::gravacao(texto_do_caminho(caminho), texto_do_sistema(erro));
}

Erro erro_de_leitura(const fs::path& caminho, std::error_code erro) {
  return Erro::leitura(texto_do_caminho(caminho), texto_do_sistema(erro));
}

Erro erro_de_utf8(const fs::path& caminho) {
  return Erro::leitura(texto_do_caminho(caminho), "stream did not contain valid UTF-8");
}

Erro erro_de_conferencia(const fs::path& caminho, std::string texto) {
  return Erro::gravacao(texto_do_caminho(caminho), std::move(texto));
}

std::expected<std::optional<std::string>, std::error_code> ler_arquivo_ate(const fs::path& caminho,
                                                                           std::uint64_t maximo) {
  struct stat st {};
  if (::stat(caminho.c_str(), &st) != 0) return std::unexpected(erro_do_sistema());
  if (static_cast<std::uint64_t>(st.st_size) > maximo) return std::nullopt;
  Descritor arquivo;
  if (auto aberto = abrir_regular(caminho, arquivo, st); !aberto) {
    return std::unexpected(aberto.error());
  }
  if (static_cast<std::uint64_t>(st.st_size) > maximo) return std::nullopt;
  const std::size_t limite = maximo < SIZE_MAX ? static_cast<std::size_t>(maximo) + 1 : SIZE_MAX;
  auto conteudo = ler_ate_o_fim(arquivo.fd, std::min(capacidade_inicial(st), limite), limite);
  if (!conteudo) return std::unexpected(conteudo.error());
  if (conteudo->size() > maximo) return std::nullopt;  // it grew past the limit while read
  return std::move(*conteudo);
}

std::expected<std::string, std::error_code> ler_arquivo(const fs::path& caminho) {
  auto conteudo = ler_arquivo_ate(caminho, std::numeric_limits<std::uint64_t>::max());
  if (!conteudo) return std::unexpected(conteudo.error());
  return std::move(**conteudo);  // without a bound there is always a content
}

std::expected<void, std::error_code> copiar_arquivo(const fs::path& origem,
                                                    const fs::path& destino) {
  Descritor de;
  struct stat st {};
  if (auto aberto = abrir_regular(origem, de, st); !aberto) return aberto;
  Descritor para{::open(destino.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
  if (para.fd < 0) return std::unexpected(erro_do_sistema());
  // sendfile may move fewer bytes than asked: go on until the source ends. Its failure carries
  // the real cause (a full disk is ENOSPC).
  for (;;) {
    const ssize_t n = ::sendfile(para.fd, de.fd, nullptr, std::size_t{1} << 30);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(erro_do_sistema());
    }
    if (n == 0) break;
  }
  if (::fsync(para.fd) != 0) return std::unexpected(erro_do_sistema());
  if (::close(std::exchange(para.fd, -1)) != 0) return std::unexpected(erro_do_sistema());
  return {};
}

std::expected<void, Erro> gravar_seguro(
    const fs::path& alvo, std::string_view conteudo,
    const std::function<std::expected<void, Erro>()>& antes_de_trocar) {
  return gravar_seguro(
      alvo,
      [&, dado = false]() mutable -> std::optional<std::string_view> {
        if (std::exchange(dado, true)) return std::nullopt;
        return conteudo;
      },
      antes_de_trocar);
}

std::expected<void, Erro> gravar_seguro(
    const fs::path& alvo, const Pedacos& pedacos,
    const std::function<std::expected<void, Erro>()>& antes_de_trocar) {
  // A root or an empty path has no folder part of its own: the temporary file goes to the
  // current folder, never into the root.
  const fs::path pasta = alvo.relative_path().empty() ? fs::path(".") : alvo.parent_path();
  if (!pasta.empty()) {
    std::error_code ec;
    fs::create_directories(pasta, ec);
    if (ec) return std::unexpected(erro_de_gravacao(pasta, ec));
  }
  const fs::path temporario = pasta / ("." + nome_do_alvo(alvo) + ".gravando");

  std::vector<std::string_view> conteudo;
  {
    Descritor arquivo{::open(temporario.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
    if (arquivo.fd < 0) return std::unexpected(erro_de_gravacao(temporario, erro_do_sistema()));
    off_t escrito = 0, enviado = 0;
    while (const auto pedaco = pedacos()) {
      if (auto certo = escrever_tudo(arquivo.fd, *pedaco); !certo) {
        if (!certo.error()) {
          return std::unexpected(
              Erro::gravacao(texto_do_caminho(temporario), "failed to write whole buffer"));
        }
        return std::unexpected(erro_de_gravacao(temporario, certo.error()));
      }
      conteudo.push_back(*pedaco);
      escrito += static_cast<off_t>(pedaco->size());
      // The disk starts on what is written while the rest is being made; only a hint, the
      // flush below waits for all of it and tells its failures.
      if (escrito - enviado >= LOTE_AO_DISCO) {
        ::sync_file_range(arquivo.fd, enviado, escrito - enviado, SYNC_FILE_RANGE_WRITE);
        enviado = escrito;
      }
    }
    if (::fsync(arquivo.fd) != 0) {
      return std::unexpected(erro_de_gravacao(temporario, erro_do_sistema()));
    }
  }

  auto igual = tem_o_conteudo(temporario, conteudo);
  if (!igual) return std::unexpected(erro_de_leitura(temporario, igual.error()));
  if (!*igual) {
    ::unlink(temporario.c_str());
    return std::unexpected(erro_de_conferencia(alvo, idioma::frase("msg-gravado-nao-confere")));
  }
  if (antes_de_trocar) {
    if (auto certo = antes_de_trocar(); !certo) {
      ::unlink(temporario.c_str());
      return certo;
    }
  }

  if (::rename(temporario.c_str(), alvo.c_str()) != 0) {
    return std::unexpected(erro_de_gravacao(alvo, erro_do_sistema()));
  }
  // The rename lives in the folder's entries: without this a power cut could undo a save
  // that already answered success.
  if (auto r = sincronizar_pasta(pasta.empty() ? fs::path(".") : pasta); !r) {
    return std::unexpected(erro_de_gravacao(alvo, r.error()));
  }
  return {};
}

std::expected<void, std::error_code> sincronizar_pasta(const fs::path& pasta) {
  Descritor diretorio{::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (diretorio.fd < 0 || ::fsync(diretorio.fd) != 0) return std::unexpected(erro_do_sistema());
  return {};
}

}  // namespace acervo
