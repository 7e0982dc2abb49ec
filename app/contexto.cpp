// The application context: fixed configuration, version and the web view's folders.

#include "app/contexto.hpp"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace app {
namespace {

// A numeric part: digits only, no leading zero unless it is "0".
std::optional<std::uint64_t> numero(std::string_view s) {
  // Rejects empty text and a leading zero before parsing, so "01" fails while "0" passes.
  // from_chars must then consume every character, so "1a" fails, and so does any value above
  // 2^64−1, which from_chars reports as out of range.
  if (s.empty() || (s.size() > 1 && s.front() == '0')) return std::nullopt;
  std::uint64_t n = 0;
  auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (erro != std::errc() || fim != s.data() + s.size()) return std::nullopt;
  return n;
}

// Dot-separated identifiers of letters, digits and "-", none empty.
bool identificadores(std::string_view s) {
  // Walks the text one dot-delimited part at a time. An empty part anywhere fails, so "a..b", ".a"
  // and "a." are all refused.
  if (s.empty()) return false;
  std::size_t inicio = 0;
  while (true) {
    std::size_t fim = s.find('.', inicio);
    std::string_view parte =
        s.substr(inicio, fim == std::string_view::npos ? s.npos : fim - inicio);
    if (parte.empty()) return false;
    for (char c : parte) {
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    }
    if (fim == std::string_view::npos) return true;
    inicio = fim + 1;
  }
}

// The variable's value counts only when it is set, non-empty and absolute. For example,
// XDG_DATA_HOME="data" with HOME="/home/u" gives "/home/u/.local/share". With neither variable
// usable, the result is the current folder ".".
std::filesystem::path pasta_do_usuario(const Ambiente& ambiente, const char* variavel,
                                       const char* sob_home) {
  // The XDG rule: a relative value is invalid and ignored.
  if (const char* v = ambiente(variavel); v && *v && std::filesystem::path(v).is_absolute()) {
    return v;
  }
  if (const char* home = ambiente("HOME"); home && *home) {
    return std::filesystem::path(home) / sob_home;
  }
  return ".";
}

}  // namespace

// Strips the parts from the right in this order: build after the first '+', then pre-release after
// the first '-' of what is left, then the three numbers. For "1.2.3-rc.1+b-5" this gives build
// "b-5", pre "rc.1" and numbers 1, 2, 3. Because '+' is cut first, a '-' inside the build stays in
// the build.
std::expected<Versao, std::string> ler_versao(std::string_view texto) {
  // Captures a copy of the whole input, because `texto` is narrowed below and the message must
  // quote what was given.
  const auto erro = [original = std::string(texto)] {
    return std::unexpected("invalid version: " + original);
  };
  Versao v;
  if (auto mais = texto.find('+'); mais != std::string_view::npos) {
    v.build = texto.substr(mais + 1);
    if (!identificadores(v.build)) return erro();
    texto = texto.substr(0, mais);
  }
  if (auto menos = texto.find('-'); menos != std::string_view::npos) {
    v.pre = texto.substr(menos + 1);
    if (!identificadores(v.pre)) return erro();
    texto = texto.substr(0, menos);
  }
  std::uint64_t* campos[] = {&v.maior, &v.menor, &v.correcao};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto ponto = texto.find('.');
    // Exactly three parts: a dot after each of the first two, none after the third.
    if ((i < 2) == (ponto == std::string_view::npos)) return erro();
    auto n = numero(texto.substr(0, ponto));
    if (!n) return erro();
    *campos[i] = *n;
    if (ponto != std::string_view::npos) texto.remove_prefix(ponto + 1);
  }
  return v;
}

std::expected<Contexto, std::string> contexto(const Ativos& ativos) {
  // VERSAO is fixed at build time, so this error can only come from the build's version text.
  auto versao = ler_versao(VERSAO);
  if (!versao) return std::unexpected(versao.error());
  Contexto c;
  c.versao = std::move(*versao);
  // The context holds pointers, not copies. The caller's `ativos` must outlive it. `permissoes()`
  // returns a function-local static.
  c.ativos = &ativos;
  c.icones = &icones();
  c.permissoes = &permissoes();
  return c;
}

Ambiente ambiente_do_processo() {
  // Reads the live process environment on each call. Tests can pass any other lookup in its place.
  return [](const char* nome) -> const char* { return std::getenv(nome); };
}

// With XDG_DATA_HOME unset and HOME="/home/u", this gives
// "/home/u/.local/share/br.com.tamberly.orbisle.app".
std::filesystem::path pasta_de_dados(const Ambiente& ambiente) {
  return pasta_do_usuario(ambiente, "XDG_DATA_HOME", ".local/share") / IDENTIFICADOR;
}

std::filesystem::path pasta_de_cache(const Ambiente& ambiente) {
  return pasta_do_usuario(ambiente, "XDG_CACHE_HOME", ".cache") / IDENTIFICADOR;
}

}  // namespace app
