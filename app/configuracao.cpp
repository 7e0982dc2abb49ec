#include "app/configuracao.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "colecao/idioma.hpp"

namespace app {

namespace {

namespace fs = std::filesystem;

// Reads app.json through the parser's event interface, so that a repeated `ultima` is seen
// (a parsed object would silently keep only one of them).
class LeitorConfig final : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::optional<std::string> ultima;
  bool repetida = false;

  bool null() override { return valor_simples(); }
  bool boolean(bool) override { return valor_simples(); }
  bool number_integer(number_integer_t) override { return valor_simples(); }
  bool number_unsigned(number_unsigned_t) override { return valor_simples(); }
  bool number_float(number_float_t, const string_t&) override { return valor_simples(); }
  bool string(string_t& texto) override {
    if (profundidade_ == 0) return false;  // the top level must be an object
    if (e_ultima_) {
      e_ultima_ = false;
      ultima = texto;
    }
    return true;
  }
  bool binary(binary_t&) override { return valor_simples(); }
  bool start_object(std::size_t) override { return abrir(); }
  bool end_object() override {
    --profundidade_;
    return true;
  }
  bool start_array(std::size_t) override {
    if (profundidade_ == 0) return false;
    return abrir();
  }
  bool end_array() override {
    --profundidade_;
    return true;
  }
  bool key(string_t& chave) override {
    if (profundidade_ == 1 && chave == "ultima") {
      if (vista_) {
        repetida = true;
        return false;
      }
      vista_ = true;
      e_ultima_ = true;
    }
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  // A value of another kind for `ultima` makes the file unusable; others are skipped.
  bool valor_simples() { return profundidade_ != 0 && !std::exchange(e_ultima_, false); }
  bool abrir() {
    if (e_ultima_) return false;
    ++profundidade_;
    return true;
  }

  int profundidade_ = 0;
  bool vista_ = false;
  bool e_ultima_ = false;
};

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
  return base / "Tamberly" / "Orbisle";
}

std::string config_para_json(const Config& config) {
  return "{\"ultima\":" +
         nlohmann::json(config.ultima)
             .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
         "}";
}

std::optional<Config> config_de_json(std::string_view texto) {
  LeitorConfig leitor;
  const bool ok =
      nlohmann::json::sax_parse(texto, &leitor, nlohmann::json::input_format_t::json, true, true);
  if (!ok || leitor.repetida || !leitor.ultima) return std::nullopt;
  return Config{*leitor.ultima};
}

void lembrar_colecao(const std::string& pasta) {
  const auto configuracao = pasta_de_configuracao();
  std::error_code erro;
  fs::create_directories(configuracao, erro);
  std::ofstream arquivo(configuracao / "app.json", std::ios::binary | std::ios::trunc);
  arquivo << config_para_json(Config{pasta});
}

std::optional<std::string> ultima_colecao() {
  std::ifstream arquivo(pasta_de_configuracao() / "app.json", std::ios::binary);
  if (!arquivo) return std::nullopt;
  std::string texto{std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
  if (arquivo.bad()) return std::nullopt;
  auto config = config_de_json(texto);
  if (!config) return std::nullopt;
  std::error_code erro;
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
  return (casa / "Documents" / idioma::frase("colecao-padrao")).string();
}

}  // namespace app
