/*
 * Remembers the last opened collection in app.json and reads it back. The configuration folder is
 * picked from APPDATA, then XDG_CONFIG_HOME, then HOME plus ".config", else the working directory.
 * lembrar_colecao writes {"ultima": folder} there, and ultima_colecao parses it with
 * config_de_json and answers the folder only while it still holds a colecao.json. pasta_sugerida
 * builds a default place for a new collection under the user's Documents.
 */
#include "app/configuracao.hpp"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "colecao/acervo.hpp"
#include "colecao/idioma.hpp"
#include "colecao/json.hpp"

namespace app {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> variavel(const char* nome) {
  if (const char* v = std::getenv(nome)) return std::string(v);
  return std::nullopt;
}

}  // namespace

fs::path pasta_de_configuracao() {
  fs::path base;
  if (auto a = variavel("APPDATA")) {
    base = *a;
  } else if (auto x = variavel("XDG_CONFIG_HOME")) {
    base = *x;
  } else if (auto h = variavel("HOME")) {
    base = fs::path(*h) / ".config";
  } else {
    base = ".";
  }
  // With only HOME set to "/home/u", the folder is "/home/u/.config/Tamberly/Orbisle".
  return base / "Tamberly" / "Orbisle";
}

std::string config_para_json(const Config& config) {
  std::string texto = "{\"ultima\":";
  json::escrever_texto(texto, config.ultima);
  texto += "}";
  return texto;
}

// Keys other than `ultima` are skipped; a missing, repeated or non-text `ultima`, or anything
// after the object, answers nothing.
std::optional<Config> config_de_json(std::string_view texto) {
  // The engine's strict reader: valid UTF-8 only, no byte-order mark, nothing after the object.
  json::Leitor leitor(texto);
  if (!leitor.abrir_objeto()) return std::nullopt;
  std::optional<std::string> ultima;
  for (;;) {
    auto chave = leitor.outra_chave();
    if (!chave) return std::nullopt;
    if (!*chave) break;
    if (**chave != "ultima") {
      if (!leitor.pular()) return std::nullopt;
      continue;
    }
    if (ultima) return std::nullopt;  // a repeated `ultima`
    auto valor = leitor.texto();
    if (!valor) return std::nullopt;
    ultima = std::move(*valor);
  }
  if (!leitor.fim() || !ultima) return std::nullopt;
  return Config{std::move(*ultima)};
}

// Best effort: a folder that cannot be made or a file that cannot be opened is ignored, and a
// write replaces the previous contents.
void lembrar_colecao(const std::string& pasta) {
  const auto configuracao = pasta_de_configuracao();
  std::error_code erro;
  fs::create_directories(configuracao, erro);
  std::ofstream arquivo(configuracao / "app.json", std::ios::binary | std::ios::trunc);
  arquivo << config_para_json(Config{pasta});
}

std::optional<std::string> ultima_colecao() {
  const auto texto = acervo::ler_arquivo(pasta_de_configuracao() / "app.json");
  if (!texto) return std::nullopt;
  auto config = config_de_json(*texto);
  if (!config) return std::nullopt;
  std::error_code erro;
  // A remembered folder that no longer holds colecao.json answers nothing.
  if (!fs::is_regular_file(fs::path(config->ultima) / "colecao.json", erro)) return std::nullopt;
  return std::move(config->ultima);
}

std::string pasta_sugerida() {
  fs::path casa;
  if (auto u = variavel("USERPROFILE")) {
    casa = *u;
  } else if (auto h = variavel("HOME")) {
    casa = *h;
  }
  // With neither variable set, `casa` is empty and the answer is a relative "Documents/..." path.
  return (casa / "Documents" / idioma::frase("colecao-padrao")).string();
}

}  // namespace app
