#pragma once
// The settings file app.json (the folder of the last collection) and the suggested folder for a
// new collection. Best effort throughout: nothing here makes a command fail.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The settings record kept in app.json.
struct Config {
  std::string ultima;  // folder of the last collection created or opened, as the page gave it
};

// APPDATA, else XDG_CONFIG_HOME, else HOME/.config, else "."; then Tamberly/Orbisle.
// Computed on every call.
std::filesystem::path pasta_de_configuracao();

// {"ultima":"<folder>"}, compact.
std::string config_para_json(const Config& config);
// The record of an app.json text; nothing when the text is not exactly one object holding
// `ultima` once, as a text.
std::optional<Config> config_de_json(std::string_view texto);

// Writes app.json naming `pasta`, creating the settings folder; failures are ignored.
void lembrar_colecao(const std::string& pasta);

// The remembered folder, only while it still holds a collection file.
std::optional<std::string> ultima_colecao();

// USERPROFILE, else HOME, else empty; then Documents and the default collection name in the
// current language. Nothing on disk is created or tested.
std::string pasta_sugerida();

}  // namespace app
