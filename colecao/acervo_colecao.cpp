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

// Pieces that make a part of the text worth a processor of its own.
constexpr std::size_t PECAS_POR_PARTE = 1024;
// How the pretty list of pieces starts and ends at the items' depth.
constexpr std::string_view INICIO_DA_LISTA = "[\n";
constexpr std::string_view FIM_DA_LISTA = "\n  ]";

// colecao.json's text. On a large collection it is made in parts on several processors: a part
// is the pretty list of a run of pieces at the items' depth ("[\n    {...},\n    {...}\n  ]"),
// and the text's list is the parts joined, byte for byte what one writer makes of all the
// pieces. Each part, and the header with an empty list, read on their own, which is how the
// text is checked part by part.
struct TextoDaColecao {
  std::string texto;
  std::string cabecalho;            // the text with no pieces, when made in parts
  std::vector<std::string> partes;  // none when made in one go
};

// Pretty, two spaces per level, no line break after the closing brace.
void escrever_colecao(const Colecao& colecao, std::span<const Item> itens, std::string& texto) {
  auto escritor = json::Escritor::formatado(texto);
  escritor.abrir_objeto();
  escritor.chave("versao");
  escritor.inteiro(colecao.versao);
  escritor.chave("nome");
  escritor.texto(colecao.nome);
  escritor.chave("moeda");
  escritor.texto(colecao.moeda);
  escritor.chave("itens");
  item::itens_para_json(itens, escritor);
  escritor.fechar_objeto();
}

// The pretty lists of `n` runs of the pieces, at the items' depth, written at the same time.
std::vector<std::string> listas_em_partes(std::span<const Item> itens, std::size_t n,
                                          std::size_t estimativa) {
  std::vector<std::string> partes(n);
  std::vector<std::function<void()>> tarefas;
  for (std::size_t k = 0; k < n; ++k) {
    tarefas.emplace_back([&, k] {
      const std::size_t inicio = itens.size() * k / n, fim = itens.size() * (k + 1) / n;
      // Written in a string of the task's own: the parts' string records lie side by side, and
      // every append to one would take its neighbours' away from the other processors.
      std::string parte;
      parte.reserve(estimativa / n + 4096);
      auto escritor = json::Escritor::formatado(parte, 1);
      item::itens_para_json(itens.subspan(inicio, fim - inicio), escritor);
      partes[k] = std::move(parte);
    });
  }
  paralelo::juntos(tarefas);
  return partes;
}

// The header with its empty list replaced by "[", the parts' pieces joined by "," and the end
// of the list; nothing when the header or a part is not laid out so.
std::optional<std::string> juntar(std::string_view cabecalho, std::span<const std::string> partes) {
  const std::size_t lista = cabecalho.rfind("[]");
  const bool juntaveis =
      lista != std::string_view::npos && std::ranges::all_of(partes, [](std::string_view p) {
        return p.starts_with(INICIO_DA_LISTA) && p.ends_with(FIM_DA_LISTA);
      });
  if (!juntaveis) return std::nullopt;
  const auto pecas = [](std::string_view parte) {
    return parte.substr(1, parte.size() - 1 - FIM_DA_LISTA.size());
  };
  const std::string_view antes = cabecalho.substr(0, lista + 1);
  const std::string_view depois = cabecalho.substr(lista + 2);
  std::vector<std::size_t> onde(partes.size());
  std::size_t tamanho = antes.size();
  for (std::size_t k = 0; k < partes.size(); ++k) {
    tamanho += k > 0;
    onde[k] = tamanho;
    tamanho += pecas(partes[k]).size();
  }
  tamanho += FIM_DA_LISTA.size() + depois.size();
  std::string texto;
  texto.resize_and_overwrite(tamanho, [&](char* dados, std::size_t total) {
    std::ranges::copy(antes, dados);
    std::vector<std::function<void()>> copias;
    for (std::size_t k = 0; k < partes.size(); ++k) {
      copias.emplace_back([&, k] {
        if (k > 0) dados[onde[k] - 1] = ',';
        std::ranges::copy(pecas(partes[k]), dados + onde[k]);
      });
    }
    paralelo::juntos(copias);
    std::ranges::copy(FIM_DA_LISTA, dados + total - depois.size() - FIM_DA_LISTA.size());
    std::ranges::copy(depois, dados + total - depois.size());
    return total;
  });
  return texto;
}

// `estimativa` is the expected size: reserving it spares the text's growth by doubling, which
// copies and touches fresh memory again at every step on a large collection.
TextoDaColecao texto_da_colecao(const Colecao& colecao, std::size_t estimativa) {
  TextoDaColecao t;
  const std::size_t n =
      std::min<std::size_t>(paralelo::processadores(), colecao.itens.size() / PECAS_POR_PARTE);
  if (n >= 2) {
    escrever_colecao(colecao, {}, t.cabecalho);
    t.partes = listas_em_partes(colecao.itens, n, estimativa);
    if (auto junto = juntar(t.cabecalho, t.partes)) {
      t.texto = std::move(*junto);
      return t;
    }
    t = {};
  }
  t.texto.reserve(estimativa);
  escrever_colecao(colecao, colecao.itens, t.texto);
  return t;
}

// Whether the text reads back as a collection file, in parts where it was made in parts; where
// a part fails, or it was made in one go, one reading of the whole text says where it fails.
std::expected<void, json::Falha> conferir(const TextoDaColecao& t) {
  if (!t.partes.empty()) {
    std::vector<char> certas(t.partes.size() + 1, 0);
    std::vector<std::function<void()>> tarefas;
    for (std::size_t k = 0; k < t.partes.size(); ++k) {
      tarefas.emplace_back([&, k] {
        json::Leitor leitor(t.partes[k]);
        certas[k] = item::itens_de_json(leitor) && leitor.fim();
      });
    }
    tarefas.emplace_back(
        [&] { certas.back() = static_cast<bool>(dados_de_json(t.cabecalho)); });
    paralelo::juntos(tarefas);
    if (std::ranges::all_of(certas, [](char certa) { return certa != 0; })) return {};
  }
  if (auto lido = dados_de_json(t.texto); !lido) return std::unexpected(lido.error());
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
  const TextoDaColecao texto = texto_da_colecao(colecao, estimativa);
  // The text is checked while the verified write puts it on the disk; only a text that reads
  // back may replace the file, and a text that does not read is the answer even when the write
  // failed too.
  auto conferencia = std::async(std::launch::async | std::launch::deferred,
                                [&] { return conferir(texto); });
  std::optional<std::expected<void, json::Falha>> conferido;
  const auto lido = [&]() -> std::expected<void, Erro> {
    if (!conferido) conferido = conferencia.get();
    if (!*conferido) return std::unexpected(erro_de_json(arquivo, conferido->error()));
    return {};
  };
  const auto gravado = gravar_seguro(arquivo, texto.texto, lido);
  if (auto l = lido(); !l) return falhou(l.error());
  if (!gravado) return falhou(gravado.error());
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
