#pragma once
// The downloadable image model: its catalogue entry, the models folder and the installed check.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// The loaded image model (an inference session), held in the application's model slot.
struct Sessao;

struct FichaModelo {
  std::string_view id;
  std::string_view nome;
  std::string_view licenca;
  std::string_view origem;
  std::string_view arquivo;
  std::string_view sha256;  // 64 lower-case hexadecimal characters
  std::uint64_t bytes;
};

// Where the model lives and what its file must be; every check compares against this.
struct LocalModelo {
  std::filesystem::path pasta;
  std::string sha256;
  std::uint64_t bytes = 0;
};

namespace modelo {

extern const FichaModelo MODELO;

// TAMBERLY_MODELOS_PASTA unchanged when present; else LOCALAPPDATA, XDG_DATA_HOME,
// HOME/.local/share or "." followed by Tamberly/Orbisle/modelos. Read afresh on every call.
LocalModelo pasta_dos_modelos();

// The model file in the model's subfolder has the expected size and its digest file holds the
// expected digest (white space around it ignored). The model file itself is not hashed.
bool instalado(const LocalModelo& local);

// The model's subfolder of a models folder.
std::filesystem::path pasta_do_modelo(const std::filesystem::path& pasta);
std::filesystem::path caminho_do_modelo(const std::filesystem::path& pasta);
std::filesystem::path caminho_do_resumo(const std::filesystem::path& pasta);

// Two lower-case hexadecimal digits per byte, high half first.
std::string hex_minusculo(std::span<const unsigned char> bytes);

// The ONNX Runtime library: ORT_DYLIB_PATH unchanged when present (even empty), else the
// library's file name in the running program's folder, else the bare file name.
std::filesystem::path caminho_onnxruntime();

}  // namespace modelo
