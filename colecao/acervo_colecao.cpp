// The collection file colecao.json, its rolling copies, and the files the folder keeps.

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <future>
#include <optional>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

#include "colecao/acervo.hpp"
#include "colecao/descritor.hpp"
#include "colecao/paralelo.hpp"

namespace fs = std::filesystem;

namespace acervo {
namespace {

constexpr std::size_t COPIAS_GUARDADAS = 20;
// About what a piece with a few references takes in the pretty file.
constexpr std::size_t BYTES_POR_PECA = 1024;

constexpr std::string_view CHAVES_DOS_DADOS[] = {"versao", "nome", "moeda", "itens"};
constexpr json::Registro DADOS{item::esperado_dados, CHAVES_DOS_DADOS, 0b1111};

// colecao.json's text. On a large collection its list of pieces is made on several processors
// while the text goes to the disk (item::ListaEmPartes), and the text is the header, written with
// an empty list, with the list in that list's place. Each run of the list, and the header, read on
// their own, which is how the text is checked part by part.
class TextoDaColecao {
 public:
  // `estimativa` is the expected size: reserving it spares the text's growth by doubling, which
  // copies and touches fresh memory again at every step on a large collection.
  TextoDaColecao(const Colecao& colecao, std::size_t estimativa);
  // The text's pieces in order, each as soon as it is made.
  Pedacos pedacos();
  // Returns once the whole text is made.
  void esperar();
  // Whether the text reads back as a collection file, in parts where it was made in parts; where
  // a part fails, or it was made in one go, one reading of the whole text says where it fails.
  std::expected<void, json::Falha> conferir();

 private:
  std::string cabecalho_;  // the whole text when made in one go
  std::size_t lista_ = 0;  // where the header's empty list stands
  std::optional<item::ListaEmPartes> itens_;
};

// Pretty, two spaces per level, no line break after the closing brace. Answers where the list of
// pieces starts in the text.
std::size_t escrever_colecao(const Colecao& colecao, std::span<const Item> itens,
                             std::string& texto) {
  auto escritor = json::Escritor::formatado(texto);
  escritor.abrir_objeto();
  escritor.chave("versao");
  escritor.inteiro(colecao.versao);
  escritor.chave("nome");
  escritor.texto(colecao.nome);
  escritor.chave("moeda");
  escritor.texto(colecao.moeda);
  escritor.chave("itens");
  const std::size_t lista = texto.size();
  item::itens_para_json(itens, escritor);
  escritor.fechar_objeto();
  return lista;
}

TextoDaColecao::TextoDaColecao(const Colecao& colecao, std::size_t estimativa) {
  if (!item::ListaEmPartes::vale_a_pena(colecao.itens.size())) {
    cabecalho_.reserve(estimativa);
    escrever_colecao(colecao, colecao.itens, cabecalho_);
    return;
  }
  lista_ = escrever_colecao(colecao, {}, cabecalho_);
  // The list is a member of the document's object: pretty, one level down.
  itens_.emplace(colecao.itens, json::Escritor::Nivel{true, 1}, estimativa);
}

Pedacos TextoDaColecao::pedacos() {
  // The header up to its empty list "[]", the list's runs with a "," between each two, and the
  // rest of the header.
  return [this, i = std::size_t{0}]() mutable -> std::optional<std::string_view> {
    const std::string_view cabecalho = cabecalho_;
    const std::size_t p = itens_ ? itens_->partes() : 0;
    const std::size_t j = i++;
    if (!itens_) return j == 0 ? std::optional(cabecalho) : std::nullopt;
    if (j == 0) return cabecalho.substr(0, lista_);
    if (j == 2 * p) return cabecalho.substr(lista_ + 2);
    if (j > 2 * p) return std::nullopt;
    if (j % 2 == 1) return itens_->pedaco(j / 2);
    return ",";
  };
}

void TextoDaColecao::esperar() {
  if (itens_) {
    for (std::size_t k = 0; k < itens_->partes(); ++k) itens_->parte(k);
  }
}

std::expected<void, json::Falha> TextoDaColecao::conferir() {
  if (!itens_) {
    if (auto lido = dados_de_json(cabecalho_); !lido) return std::unexpected(lido.error());
    return {};
  }
  const std::size_t p = itens_->partes();
  std::vector<char> certas(p + 1, 0);
  {
    paralelo::EmOrdem leituras(p + 1, [&](std::size_t k) {
      if (k == p) {
        certas[k] = static_cast<bool>(dados_de_json(cabecalho_));
        return;
      }
      json::Leitor leitor(itens_->parte(k));
      certas[k] = item::itens_de_json(leitor) && leitor.fim();
    });
    leituras.esperar_todas();
  }
  if (std::ranges::all_of(certas, [](char certa) { return certa != 0; })) return {};
  std::string texto(std::string_view(cabecalho_).substr(0, lista_));
  itens_->juntar_em(texto);
  texto += std::string_view(cabecalho_).substr(lista_ + 2);
  if (auto lido = dados_de_json(texto); !lido) return std::unexpected(lido.error());
  return {};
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

// Deletes a copy beyond the newest 20; a copy that cannot be deleted still counts as gone, and
// only files are ever deleted. Where the disk is told of every freed block at once, the last
// reference to a file takes about as long to go as its blocks took to write: the entry is
// removed here while the file is held open, and a thread of its own lets the file go, which gives
// its blocks back.
void podar(const fs::path& velha) {
  const int fd = ::open(velha.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  ::unlink(velha.c_str());
  if (fd < 0) return;
  try {
    std::thread([fd] { ::close(fd); }).detach();
  } catch (const std::system_error&) {
    ::close(fd);
  }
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

std::expected<void, Erro> gravar_colecao(const Colecao& colecao,
                                         const std::function<void()>& ao_lado) {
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
  TextoDaColecao texto(colecao, estimativa);
  // Once the text is made, it is checked and `ao_lado` runs while the verified write puts the
  // text on the disk; only a text that reads back may replace the file, and a text that does not
  // read is the answer even when the write failed too. The futures' destructors wait for their
  // tasks on every way out, before the text goes.
  auto conferencia = std::async(std::launch::async | std::launch::deferred, [&] {
    texto.esperar();
    return texto.conferir();
  });
  std::future<void> lado;
  if (ao_lado) {
    lado = std::async(std::launch::async | std::launch::deferred, [&] {
      texto.esperar();
      ao_lado();
    });
  }
  std::optional<std::expected<void, json::Falha>> conferido;
  const auto lido = [&]() -> std::expected<void, Erro> {
    if (!conferido) conferido = conferencia.get();
    if (!*conferido) return std::unexpected(erro_de_json(arquivo, conferido->error()));
    return {};
  };
  const auto gravado = gravar_seguro(arquivo, texto.pedacos(), lido);
  if (auto l = lido(); !l) return falhou(l.error());
  if (!gravado) return falhou(gravado.error());
  if (copia) {
    for (const fs::path& velha : copia->a_podar) podar(velha);
  }
  // What `ao_lado` threw is thrown again only now that the save has succeeded.
  if (lado.valid()) lado.get();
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
