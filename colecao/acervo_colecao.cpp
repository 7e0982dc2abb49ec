// The collection file colecao.json, its rolling copies, and the files the folder keeps.

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "colecao/acervo.hpp"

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

// Keeps the file as it stood before this save, then prunes to the newest copies. A copy that
// cannot be deleted still counts as gone, and only files are ever deleted.
std::expected<void, Erro> guardar_copia(const fs::path& pasta, const fs::path& arquivo) {
  const fs::path copias = pasta / "copias";
  std::error_code ec;
  fs::create_directories(copias, ec);
  if (ec) return std::unexpected(erro_de_gravacao(copias, ec));
  fs::copy_file(arquivo, copias / nome_da_copia(), fs::copy_options::overwrite_existing, ec);
  if (ec) return std::unexpected(erro_de_gravacao(copias, ec));

  std::vector<std::string> nomes;
  fs::directory_iterator entrada(copias, ec);
  if (ec) return std::unexpected(erro_de_leitura(copias, ec));
  for (; entrada != fs::directory_iterator(); entrada.increment(ec)) {
    std::string nome = entrada->path().filename().native();
    if (e_copia_da_colecao(nome)) nomes.push_back(std::move(nome));
  }
  if (ec) return std::unexpected(erro_de_leitura(copias, ec));
  std::ranges::stable_sort(nomes);
  for (std::size_t i = 0; i + COPIAS_GUARDADAS < nomes.size(); ++i) {
    ::unlink((copias / nomes[i]).c_str());
  }
  return {};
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
  if (::stat(arquivo.c_str(), &st) == 0) {
    if (auto copia = guardar_copia(colecao.pasta, arquivo); !copia) return copia;
    const auto anterior = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
    estimativa = std::max(estimativa, anterior + anterior / 8 + 4096);
  }
  const std::string texto = texto_da_colecao(colecao, estimativa);
  if (auto lido = dados_de_json(texto); !lido) {
    return std::unexpected(erro_de_json(arquivo, lido.error()));
  }
  return gravar_seguro(arquivo, texto);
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
