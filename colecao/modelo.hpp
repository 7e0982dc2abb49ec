#pragma once
// The downloadable image model: its catalogue entry, the models folder and the installed check,
// and the runtime that runs it (ONNX Runtime, loaded when first needed).

#include <atomic>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The loaded image model (an inference session of the runtime, with the names of its inputs and
// outputs), held in the application's model slot.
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

// For test programs only (the program never calls it): from now on `pasta_dos_modelos` hands out
// this digest and size instead of the catalogue's, so that a small generated model can stand for
// the catalogue's file.
void substituir_esperado(std::string sha256, std::uint64_t bytes);

// The model's subfolder of a models folder.
std::filesystem::path pasta_do_modelo(const std::filesystem::path& pasta);
std::filesystem::path caminho_do_modelo(const std::filesystem::path& pasta);
std::filesystem::path caminho_do_resumo(const std::filesystem::path& pasta);

// Two lower-case hexadecimal digits per byte, high half first.
std::string hex_minusculo(std::span<const unsigned char> bytes);
// Appends the standard Base64 of `bytes` ("=" padding where the length requires it).
void base64(std::string& saida, std::string_view bytes);

// "msg-modelo-parou" with the failed read's own text, in the current language.
std::string erro_parou(std::string_view mensagem);
// "msg-modelo-gravar" naming the file, with the failed write's own text.
std::string erro_gravar(const std::filesystem::path& caminho, std::error_code erro);

// Installs the model from a file the user chose: `caminho` itself, or the catalogue's file name
// inside it when it is a folder. The file is copied beside the model file and the copy is
// checked (size, then SHA-256); only a copy that passes replaces the model file and gets its
// digest file, so an installed model is never lost to a wrong file. Choosing the installed
// model itself checks it in place. The failure is "msg-modelo-nao-confere" naming the candidate,
// or the system's text of a failed file operation.
std::expected<void, std::string> importar(const LocalModelo& local,
                                          const std::filesystem::path& caminho);

// --- The download ---

// The built-in base of the download address, under which each model is served as its id, "/",
// its file name.
inline constexpr std::string_view ENDERECO_PADRAO = "https://modelos.tamberly.com.br/orbisle";

// The model's download address: the base (TAMBERLY_MODELOS_URL when present and valid UTF-8,
// even empty, else ENDERECO_PADRAO) without its trailing "/", then "/", id, "/", file name.
std::string endereco_do_modelo();

// The download's proxy, chosen from the environment as the program orders it (never the HTTP
// client's own choice): the first of ALL_PROXY, all_proxy, HTTPS_PROXY, https_proxy, HTTP_PROXY,
// http_proxy that is set, and NO_PROXY (else no_proxy), the hosts reached directly.
struct Proxy {
  std::optional<std::string> endereco;
  std::optional<std::string> excecoes;
  bool operator==(const Proxy&) const = default;
};
// `ler` answers a variable's value, or nothing when it is not set.
Proxy escolher_proxy(const std::function<std::optional<std::string>(const char*)>& ler);

// Called with (bytes written so far, expected size) at most once per 524,289 bytes, and once
// when the count reaches the expected size.
using AvisoDeProgresso = std::function<void(std::uint64_t feitos, std::uint64_t total)>;

// Downloads the model into the models folder: nothing when it is installed already; else one GET
// streamed into the partial file while hashed, installed by renaming only when its size and
// SHA-256 are the expected ones, then its digest file. `cancelar` is cleared at the start; once
// set, the transfer stops and answers "cancelado". The failure is a finished text: a message in
// the current language, "cancelado", or the system's text of a failed file operation.
std::expected<void, std::string> baixar(const LocalModelo& local, std::atomic<bool>& cancelar,
                                        const AvisoDeProgresso& progresso);

// --- The runtime ---

// The ONNX Runtime library: ORT_DYLIB_PATH unchanged when present (even empty), else the
// library's file name in the running program's folder, else the bare file name.
std::filesystem::path caminho_onnxruntime();

// Loads the library, requires version 1.22 or later, and creates the process's environment
// (logging severity from ORT_LOG). The failure is a finished text for the user. Run it through
// `ambiente_onnx`, which makes the one attempt of the process.
std::expected<void, std::string> iniciar_onnx();

// The outcome of the process's one `iniciar_onnx`, made at the first call; a failure is kept and
// answered again, with the same text, until the program restarts.
const std::expected<void, std::string>& ambiente_onnx();

// Intra-operation threads of a session for `processadores` logical processors: at most 8, and
// 4 when the system reports none.
unsigned threads_intra(unsigned processadores);

// Builds a session from the model file in the started environment (all graph optimisations).
// The failure is the file's path, ": " and the runtime's message.
std::expected<std::shared_ptr<Sessao>, std::string> abrir_sessao(
    const std::filesystem::path& arquivo);

// The names of the session's inputs and outputs, in the runtime's order.
const std::vector<std::string>& entradas(const Sessao& sessao);
const std::vector<std::string>& saidas(const Sessao& sessao);

// The number of values of the model's input: one image, three planes (red, green, blue) of 224
// rows of 224 columns.
inline constexpr std::size_t VALORES_DA_ENTRADA = 3 * 224 * 224;

// Runs the model on one image (`entrada`, VALORES_DA_ENTRADA floats, used in place) fed to its
// first input, and answers the values of its output "pooler_output", else "image_embeds". The
// failure is a finished text.
std::expected<std::vector<float>, std::string> calcular_vetor(Sessao& sessao,
                                                              std::vector<float> entrada);

}  // namespace modelo
