// The collection file colecao.json, its rolling copies, and the files the folder keeps.

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <optional>

#include "colecao/acervo.hpp"
#include "colecao/descritor.hpp"

namespace fs = std::filesystem;

namespace acervo {
namespace {

constexpr std::size_t COPIAS_GUARDADAS = 20;
// About what a piece with a few references takes in the pretty file.
constexpr std::size_t BYTES_POR_PECA = 1024;

constexpr std::string_view CHAVES_DOS_DADOS[] = {"versao", "nome", "moeda", "itens"};
constexpr json::Registro DADOS{item::esperado_dados, CHAVES_DOS_DADOS, 0b1111};

// Pretty, two spaces per level, no line break after the closing brace. `estimativa` is the
// expected size: reserving it spares the text's growth by doubling, which copies and touches
// fresh memory again at every step on a large collection.
std::string texto_da_colecao(const Colecao& colecao, std::size_t estimativa) {
  std::string texto;
  texto.reserve(estimativa);
  auto escritor = json::Escritor::formatado(texto);
  escritor.abrir_objeto();
  escritor.chave("versao");
  escritor.inteiro(colecao.versao);
  escritor.chave("nome");
  escritor.texto(colecao.nome);
  escritor.chave("moeda");
  escritor.texto(colecao.moeda);
  escritor.chave("itens");
  item::itens_para_json(colecao.itens, escritor);
  escritor.fechar_objeto();
  return texto;
}

// "colecao-" + local time as %Y%m%d-%H%M%S-<milliseconds> + ".json": byte order is age order.
std::string nome_da_copia() {
  timespec agora{};
  ::clock_gettime(CLOCK_REALTIME, &agora);
  std::tm local{};
  ::localtime_r(&agora.tv_sec, &local);
  char texto[64];
  const std::size_t n = std::strftime(texto, sizeof texto, "%Y%m%d-%H%M%S", &local);
  // Milliseconds truncated, not rounded.
  return fmt::format("colecao-{}-{:03}.json", std::string_view(texto, n),
                     agora.tv_nsec / 1'000'000);
}

// The rolling copy a save made, and the copies to delete once that save has succeeded.
struct Copia {
  fs::path caminho;
  std::vector<fs::path> a_podar;
};

// Keeps colecao.json as it stands (`st`) in "copias", under its name only when whole: the file's
// own data linked under a hidden name, which costs no copying; where links are refused (another
// disk, a file system without them) its bytes copied there and forced to disk; then renamed to
// the copy's name, replacing one of the same millisecond. The folder is flushed so that the copy
// survives a power cut once colecao.json is replaced. Also lists the copies beyond the newest
// 20, the new one counted; on any failure nothing of this save stays in "copias".
std::expected<Copia, Erro> guardar_copia(const fs::path& pasta, const fs::path& arquivo,
                                         const struct stat& st) {
  const fs::path copias = pasta / "copias";
  std::error_code ec;
  fs::create_directories(copias, ec);
  if (ec) return std::unexpected(erro_de_gravacao(copias, ec));

  const fs::path temporario = copias / ".colecao.json.copiando";
  ::unlink(temporario.c_str());  // left by a save that was stopped
  if (!S_ISREG(st.st_mode) || ::linkat(AT_FDCWD, arquivo.c_str(), AT_FDCWD, temporario.c_str(),
                                        AT_SYMLINK_FOLLOW) != 0) {
    if (auto copiado = copiar_arquivo(arquivo, temporario); !copiado) {
      ::unlink(temporario.c_str());
      return std::unexpected(erro_de_gravacao(copias, copiado.error()));
    }
  }
  Copia copia{copias / nome_da_copia(), {}};
  if (::rename(temporario.c_str(), copia.caminho.c_str()) != 0) {
    const auto erro = descritor::erro_do_sistema();
    ::unlink(temporario.c_str());
    return std::unexpected(erro_de_gravacao(copias, erro));
  }
  const auto desfeita = [&](Erro erro) {
    ::unlink(copia.caminho.c_str());
    return std::unexpected(std::move(erro));
  };
  if (auto r = sincronizar_pasta(copias); !r) return desfeita(erro_de_gravacao(copias, r.error()));

  std::vector<std::string> nomes;
  fs::directory_iterator entrada(copias, ec);
  if (ec) return desfeita(erro_de_leitura(copias, ec));
  for (; entrada != fs::directory_iterator(); entrada.increment(ec)) {
    std::string nome = entrada->path().filename().native();
    if (e_copia_da_colecao(nome)) nomes.push_back(std::move(nome));
  }
  if (ec) return desfeita(erro_de_leitura(copias, ec));
  std::ranges::stable_sort(nomes);
  for (std::size_t i = 0; i + COPIAS_GUARDADAS < nomes.size(); ++i) {
    copia.a_podar.push_back(copias / nomes[i]);
  }
  return copia;
}

// The path with links and "." or ".." resolved as far as it exists; lexically beyond that.
fs::path resolvido(const fs::path& caminho) {
  std::error_code erro;
  fs::path r = fs::weakly_canonical(caminho, erro);
  if (!erro) return r;
  r = fs::absolute(caminho, erro);
  return (erro ? caminho : r).lexically_normal();
}

// Strictly inside: `pasta` is a proper prefix of `caminho`, component by component.
bool dentro_de(const fs::path& pasta, const fs::path& caminho) {
  const auto [p, c] = std::mismatch(pasta.begin(), pasta.end(), caminho.begin(), caminho.end());
  return p == pasta.end() && c != caminho.end();
}

}  // namespace

std::expected<Dados, json::Falha> dados_de_json(std::string_view texto) {
  json::Leitor leitor(texto);
  json::Campos campos(leitor, DADOS);
  Dados dados;
  for (;;) {
    const auto campo = campos.proximo();
    if (!campo) return std::unexpected(campo.error());
    if (!*campo) break;
    switch (**campo) {
      case 0: {
        auto versao = leitor.u32();
        if (!versao) return std::unexpected(versao.error());
        dados.versao = *versao;
        break;
      }
      case 1:
      case 2: {
        auto texto_lido = leitor.texto();
        if (!texto_lido) return std::unexpected(texto_lido.error());
        (**campo == 1 ? dados.nome : dados.moeda) = std::move(*texto_lido);
        break;
      }
      default: {
        auto itens = item::itens_de_json(leitor);
        if (!itens) return std::unexpected(itens.error());
        dados.itens = std::move(*itens);
      }
    }
  }
  if (auto fim = leitor.fim(); !fim) return std::unexpected(fim.error());
  return dados;
}

Erro erro_de_json(const fs::path& caminho, const json::Falha& falha) {
  return Erro::gravacao(texto_do_caminho(caminho), json::descrever(falha));
}

bool e_copia_da_colecao(std::string_view nome) {
  return nome.starts_with("colecao-") && nome.ends_with(".json") &&
         texto_do_caminho(fs::path(nome)) == nome;
}

std::expected<void, Erro> gravar_colecao(const Colecao& colecao) {
  const fs::path arquivo = colecao.pasta / "colecao.json";
  struct stat st {};
  // The new text is mostly the old one: its size with some room to grow, else a piece's
  // usual size for each piece.
  std::size_t estimativa = colecao.itens.size() * BYTES_POR_PECA + 4096;
  std::optional<Copia> copia;
  if (::stat(arquivo.c_str(), &st) == 0) {
    auto guardada = guardar_copia(colecao.pasta, arquivo, st);
    if (!guardada) return std::unexpected(guardada.error());
    copia = std::move(*guardada);
    const auto anterior = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
    estimativa = std::max(estimativa, anterior + anterior / 8 + 4096);
  }
  // A failed save takes its copy back, so that refused saves leave "copias" as it was; but never
  // when colecao.json was replaced all the same (a failure after the rename): the copy is then
  // the only earlier version.
  const auto falhou = [&](Erro erro) {
    struct stat agora {};
    if (copia && ::stat(arquivo.c_str(), &agora) == 0 && agora.st_dev == st.st_dev &&
        agora.st_ino == st.st_ino) {
      ::unlink(copia->caminho.c_str());
    }
    return std::unexpected(std::move(erro));
  };
  const std::string texto = texto_da_colecao(colecao, estimativa);
  if (auto lido = dados_de_json(texto); !lido) return falhou(erro_de_json(arquivo, lido.error()));
  if (auto gravado = gravar_seguro(arquivo, texto); !gravado) return falhou(gravado.error());
  // A copy that cannot be deleted still counts as gone, and only files are ever deleted.
  if (copia) {
    for (const fs::path& velha : copia->a_podar) ::unlink(velha.c_str());
  }
  return {};
}

bool pertence_a_colecao(const fs::path& pasta, const fs::path& caminho) {
  const fs::path alvo = resolvido(caminho);
  for (const char* nome : {"colecao.json", "removidos.json", "assinaturas.json"}) {
    const fs::path guardado = pasta / nome;
    std::error_code erro;
    if (alvo == resolvido(guardado) || fs::equivalent(caminho, guardado, erro)) return true;
  }
  // The folders themselves too: a file standing where one of them belongs would make every
  // later write into it fail (a save could no longer keep its rolling copy).
  for (const char* nome : {"fotos", "miniaturas", "copias", "lixeira"}) {
    const fs::path guardada = resolvido(pasta / nome);
    if (alvo == guardada || dentro_de(guardada, alvo)) return true;
  }
  return false;
}

}  // namespace acervo
