// Commands on things outside the collection: the file manager, the browser, the model
// download's cancel request and the current language.

#include <filesystem>
#include <system_error>

#include "app/comandos.hpp"
#include "colecao/idioma.hpp"
#include "colecao/links.hpp"

namespace app {

namespace {

// The extension as the path gives it (".html"; none for ".html" alone or ".."), in any case.
bool e_html(std::string_view extensao) {
  constexpr std::string_view HTML = ".html";
  if (extensao.size() != HTML.size()) return false;
  for (std::size_t i = 0; i < HTML.size(); ++i) {
    const char c = extensao[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != HTML[i]) return false;
  }
  return true;
}

// The address itself or a page under it: `inicio` followed by "/".
bool sob(std::string_view url, std::string_view inicio) {
  return url.starts_with(inicio) && url.substr(inicio.size()).starts_with('/');
}

bool endereco_permitido(std::string_view url) {
  const std::string_view site = URL_DO_PRODUTO;
  bool permitido = url == site || sob(url, site);
  for (std::string_view origem : links::ORIGENS) permitido = permitido || sob(url, origem);
  return permitido && url.find_first_of("\n\r\"") == std::string_view::npos;
}

}  // namespace

std::expected<void, std::string> abrir_pasta(Lancador& lancador, const std::string& caminho) {
  namespace fs = std::filesystem;
  std::error_code erro;
  const auto situacao = fs::status(caminho, erro);
  if (erro || !fs::exists(situacao)) {
    return std::unexpected(idioma::frase("msg-nao-encontrado", {{"caminho", caminho}}));
  }
  if (fs::is_regular_file(situacao)) return lancador.mostrar_arquivo(caminho);
  return lancador.abrir_pasta(caminho);
}

std::expected<void, std::string> abrir_relatorio(Lancador& lancador, const std::string& caminho) {
  std::error_code erro;
  if (!e_html(std::filesystem::path(caminho).extension().native()) ||
      !std::filesystem::is_regular_file(caminho, erro)) {
    return std::unexpected(idioma::frase("msg-nao-e-relatorio", {{"caminho", caminho}}));
  }
  // Absolute, so the opener can never take a relative name such as "https:/x.html" for an
  // address.
  const auto absoluto = std::filesystem::absolute(caminho, erro);
  return lancador.abrir(erro ? caminho : absoluto.string());
}

std::expected<void, std::string> abrir_link(Lancador& lancador, const std::string& url) {
  if (!endereco_permitido(url)) return std::unexpected(idioma::frase("msg-endereco-nao-permitido"));
  return lancador.abrir(url);
}

void cancelar_download(Estado& estado) {
  estado.cancelar.store(true, std::memory_order_relaxed);
}

std::string definir_idioma(const std::string& codigo) {
  return std::string(idioma::IDIOMA_ATUAL.definir(codigo));
}

}  // namespace app
