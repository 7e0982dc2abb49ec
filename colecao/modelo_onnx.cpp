// The model runtime: ONNX Runtime, loaded from its shared library when first needed and reached
// through its C interface only.

#include <dlfcn.h>
#include <onnxruntime_c_api.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "colecao/acervo.hpp"
#include "colecao/idioma.hpp"
#include "colecao/modelo.hpp"
#include "colecao/paralelo.hpp"

namespace fs = std::filesystem;

namespace modelo {
namespace {

// The shared library's name on this platform.
constexpr const char* BIBLIOTECA_ONNX = "libonnxruntime.so.1";
// The interface table the program is written against, and the oldest runtime that serves it.
constexpr std::uint32_t VERSAO_DA_API = 22;
// Compared as the pair {major, minor}: "1.21.4" becomes {1, 21}, which is below {1, 22} and is
// refused, while "2.0" becomes {2, 0}, which is above it and is accepted.
constexpr int VERSAO_MINIMA[2] = {1, 22};

// The started runtime. Written by a successful `iniciar_onnx`, which `ambiente_onnx` runs once
// before anyone reads it; sessions exist only after that.
struct Onnx {
  const OrtApi* api = nullptr;
  OrtEnv* ambiente = nullptr;
};
// The one runtime state of the process. Every Sessao destructor reaches the runtime through
// `onnx.api`, so a Sessao may hold a session only when a start has succeeded, which `abrir_sessao`
// checks first.
Onnx onnx;

// Resolves the Linux `/proc/self/exe` link to the program's own file. It gives nothing when the
// link cannot be read or when the target has no parent folder.
std::optional<fs::path> pasta_do_programa() {
  std::error_code erro;
  auto programa = fs::read_symlink("/proc/self/exe", erro);
  if (erro || !programa.has_parent_path()) return std::nullopt;
  return programa.parent_path();
}

// The runtime's message of a failed call; the status is released.
std::string mensagem(const OrtApi* api, OrtStatus* status) {
  // The message text belongs to the status, so it is copied into a std::string before the status
  // is released; reading it after the release would touch freed memory.
  std::string texto = api->GetErrorMessage(status);
  api->ReleaseStatus(status);
  return texto;
}

// Reads the runtime's log level from the ORT_LOG environment variable, matching case-sensitively.
// An unset variable, or a value such as "Verbose" or "debug", falls back to the error level.
OrtLoggingLevel nivel_de_log() {
  const char* valor = std::getenv("ORT_LOG");
  const std::string_view v = valor ? valor : "";
  if (v == "verbose") return ORT_LOGGING_LEVEL_VERBOSE;
  if (v == "info") return ORT_LOGGING_LEVEL_INFO;
  if (v == "warning") return ORT_LOGGING_LEVEL_WARNING;
  if (v == "fatal") return ORT_LOGGING_LEVEL_FATAL;
  return ORT_LOGGING_LEVEL_ERROR;
}

// "1.30.0" and the like: whether major and minor reach the oldest runtime the program takes.
bool versao_suficiente(std::string_view texto) {
  // Parses two decimal numbers joined by a dot and ignores whatever follows the minor number. For
  // "1.30.0" the parts are 1 and 30, the ".0" is left unread, and {1, 30} ≥ {1, 22}, so the result
  // is true. "1" alone fails at the missing dot. "v1.22" fails at from_chars. A part too large for
  // int makes from_chars report an error and the result is false.
  int partes[2] = {0, 0};
  const char* p = texto.data();
  const char* fim = texto.data() + texto.size();
  for (int i = 0; i < 2; ++i) {
    auto [resto, erro] = std::from_chars(p, fim, partes[i]);
    if (erro != std::errc{} || resto == p) return false;
    p = resto;
    if (i == 0) {
      if (p == fim || *p != '.') return false;
      ++p;
    }
  }
  return std::lexicographical_compare_three_way(partes, partes + 2, VERSAO_MINIMA,
                                                VERSAO_MINIMA + 2) >= 0;
}

std::string falhou(std::string_view descricao) {
  return idioma::frase("msg-onnx-falhou", {{"mensagem", std::string(descricao)}});
}

// dlerror returns null when no loader error has been recorded since its previous call, hence the
// fallback text.
std::string ultimo_erro_do_carregador() {
  const char* texto = ::dlerror();
  return texto ? texto : "unknown loader error";
}

// A unique_ptr whose deleter is a plain function pointer, so the runtime's Release functions can
// be passed straight in; the object is released on every early return.
template <class T>
using Posse = std::unique_ptr<T, void (*)(T*)>;

}  // namespace

// Chooses the library path in this order: the ORT_DYLIB_PATH variable, then the library's name
// inside the program's folder, and last the bare name, which is a relative path.
fs::path caminho_onnxruntime() {
  if (const char* p = std::getenv("ORT_DYLIB_PATH")) return p;
  if (auto pasta = pasta_do_programa()) return *pasta / BIBLIOTECA_ONNX;
  return BIBLIOTECA_ONNX;
}

std::expected<void, std::string> iniciar_onnx() {
  const fs::path caminho = caminho_onnxruntime();
  struct stat info {};
  // For a relative path this stat is checked against the current working directory.
  if (::stat(caminho.c_str(), &info) != 0) {
    return std::unexpected(
        idioma::frase("msg-onnx-ausente", {{"caminho", acervo::texto_do_caminho(caminho)}}));
  }

  // A relative path is looked for beside the program first.
  fs::path carregar = caminho;
  // When the same relative path also exists beside the program, that copy is the one loaded.
  if (caminho.is_relative()) {
    if (auto pasta = pasta_do_programa(); pasta && ::stat((*pasta / caminho).c_str(), &info) == 0) {
      carregar = *pasta / caminho;
    }
  }
  ::dlerror();
  // The dlerror call just above clears any stale message, so a failure here or in dlsym reports
  // its own cause. RTLD_NOW resolves every symbol now, so a broken library fails here rather than
  // at a later call.
  void* biblioteca = ::dlopen(carregar.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!biblioteca) return std::unexpected(falhou(ultimo_erro_do_carregador()));
  // OrtGetApiBase is the C interface's single exported entry point; everything else is reached
  // through the tables it returns.
  auto base_da_api =
      reinterpret_cast<const OrtApiBase* (*)()>(::dlsym(biblioteca, "OrtGetApiBase"));
  if (!base_da_api) {
    std::string descricao = ultimo_erro_do_carregador();
    ::dlclose(biblioteca);
    return std::unexpected(falhou(descricao));
  }
  const OrtApiBase* base = base_da_api();
  const char* texto_da_versao = base ? base->GetVersionString() : nullptr;
  if (!texto_da_versao) {
    ::dlclose(biblioteca);
    return std::unexpected(falhou("the library does not tell its ONNX Runtime version"));
  }
  // The text lives in the library: kept here, since a refused library is unloaded.
  const std::string versao = texto_da_versao;
  if (!versao_suficiente(versao)) {
    ::dlclose(biblioteca);
    return std::unexpected(falhou("ONNX Runtime " + versao + " is older than 1.22"));
  }
  // Returns null when this runtime build does not provide the table of that API version.
  const OrtApi* api = base->GetApi(VERSAO_DA_API);
  if (!api) {
    ::dlclose(biblioteca);
    return std::unexpected(falhou("ONNX Runtime " + versao + " does not serve API version 22"));
  }

  // From here on the library stays loaded for the life of the process.
  OrtEnv* ambiente = nullptr;
  // Failures from here on leave the library loaded and `onnx` unset.
  if (OrtStatus* s = api->CreateEnv(nivel_de_log(), "orbisle", &ambiente)) {
    return std::unexpected(mensagem(api, s));
  }
  if (OrtStatus* s = api->EnableTelemetryEvents(ambiente)) {
    return std::unexpected(mensagem(api, s));
  }
  // `onnx` is written only after both calls succeed, so a failed start leaves `api` null.
  onnx = Onnx{api, ambiente};
  return {};
}

const std::expected<void, std::string>& ambiente_onnx() {
  // A function-local static is initialised once, even when several threads call at the same time.
  // The result is cached, failure included, so a failed start is never retried within the process.
  static const std::expected<void, std::string> resultado = iniciar_onnx();
  return resultado;
}

// Threads for one operator. A count of 0 gives 4; otherwise the count is capped at 8, so 16
// processors give 8 and 3 give 3.
unsigned threads_intra(unsigned processadores) {
  if (processadores == 0) return 4;
  return std::min(processadores, 8u);
}

}  // namespace modelo

// Owns one runtime session together with the names of its inputs and outputs, in the session's
// order. It cannot be copied, so the session is released once, by the destructor, and it is shared
// through shared_ptr. A Sessao whose creation failed holds null and releases nothing.
struct Sessao {
  OrtSession* sessao = nullptr;
  std::vector<std::string> entradas;
  std::vector<std::string> saidas;

  Sessao() = default;
  Sessao(const Sessao&) = delete;
  Sessao& operator=(const Sessao&) = delete;
  ~Sessao() {
    if (sessao) modelo::onnx.api->ReleaseSession(sessao);
  }
};

namespace modelo {

std::expected<std::shared_ptr<Sessao>, std::string> abrir_sessao(const fs::path& arquivo) {
  if (const auto& ambiente = ambiente_onnx(); !ambiente) return std::unexpected(ambiente.error());
  const OrtApi* api = onnx.api;
  // Prefixes the model file's path to the runtime's message and releases the status.
  auto falha = [&](OrtStatus* s) {
    return std::unexpected(acervo::texto_do_caminho(arquivo) + ": " + mensagem(api, s));
  };

  OrtSessionOptions* criadas = nullptr;
  if (OrtStatus* s = api->CreateSessionOptions(&criadas)) return falha(s);
  Posse<OrtSessionOptions> opcoes(criadas, api->ReleaseSessionOptions);
  // The runtime picks the device; a runtime that refuses the policy still runs on the processor.
  if (OrtStatus* s = api->SessionOptionsSetEpSelectionPolicy(
          opcoes.get(), OrtExecutionProviderDevicePolicy_MAX_EFFICIENCY)) {
    // The refusal is dropped, and its status released, so session creation goes on with default
    // device placement.
    api->ReleaseStatus(s);
  }
  if (OrtStatus* s = api->SetSessionGraphOptimizationLevel(opcoes.get(), ORT_ENABLE_ALL)) {
    return falha(s);
  }
  if (OrtStatus* s = api->SetIntraOpNumThreads(
          opcoes.get(), static_cast<int>(threads_intra(paralelo::processadores())))) {
    return falha(s);
  }

  // Made before CreateSession so that, on any later failure, the shared_ptr's destructor releases
  // the session that was already created.
  auto sessao = std::make_shared<Sessao>();
  if (OrtStatus* s =
          api->CreateSession(onnx.ambiente, arquivo.c_str(), opcoes.get(), &sessao->sessao)) {
    return falha(s);
  }

  OrtAllocator* alocador = nullptr;
  if (OrtStatus* s = api->GetAllocatorWithDefaultOptions(&alocador)) return falha(s);
  using Nomeador = OrtStatus*(ORT_API_CALL*)(const OrtSession*, size_t, OrtAllocator*, char**);
  using Contador = OrtStatus*(ORT_API_CALL*)(const OrtSession*, size_t*);
  // Each name is allocated by the runtime's default allocator, copied into a std::string and then
  // freed. A failure partway through returns its status with the names read so far kept.
  auto ler_nomes = [&](Contador contar, Nomeador nomear,
                       std::vector<std::string>& nomes) -> OrtStatus* {
    std::size_t n = 0;
    if (OrtStatus* s = contar(sessao->sessao, &n)) return s;
    for (std::size_t i = 0; i < n; ++i) {
      char* nome = nullptr;
      if (OrtStatus* s = nomear(sessao->sessao, i, alocador, &nome)) return s;
      nomes.emplace_back(nome);
      if (OrtStatus* s = api->AllocatorFree(alocador, nome)) return s;
    }
    return nullptr;
  };
  if (OrtStatus* s =
          ler_nomes(api->SessionGetInputCount, api->SessionGetInputName, sessao->entradas)) {
    return falha(s);
  }
  if (OrtStatus* s =
          ler_nomes(api->SessionGetOutputCount, api->SessionGetOutputName, sessao->saidas)) {
    return falha(s);
  }
  return sessao;
}

const std::vector<std::string>& entradas(const Sessao& sessao) {
  return sessao.entradas;
}

const std::vector<std::string>& saidas(const Sessao& sessao) {
  return sessao.saidas;
}

std::expected<std::vector<float>, std::string> calcular_vetor(Sessao& sessao,
                                                              std::vector<float> entrada) {
  if (sessao.entradas.empty()) return std::unexpected(idioma::frase("msg-modelo-sem-entrada"));
  const OrtApi* api = onnx.api;
  auto falha = [&](OrtStatus* s) { return std::unexpected(mensagem(api, s)); };

  // The shape's element count is 1·3·224·224 = 150528 floats.
  static constexpr std::array<std::int64_t, 4> FORMA{1, 3, 224, 224};
  if (entrada.size() != VALORES_DA_ENTRADA) {
    return std::unexpected("the image holds " + std::to_string(entrada.size()) +
                           " values where the model takes " + std::to_string(VALORES_DA_ENTRADA));
  }
  OrtMemoryInfo* criada = nullptr;
  if (OrtStatus* s = api->CreateCpuMemoryInfo(OrtArenaAllocator, OrtMemTypeDefault, &criada)) {
    return falha(s);
  }
  Posse<OrtMemoryInfo> memoria(criada, api->ReleaseMemoryInfo);
  // The tensor reads the caller's values where they are.
  OrtValue* criado = nullptr;
  // The tensor does not own the values; it points into `entrada`, which, as a by-value parameter,
  // outlives `tensor`.
  if (OrtStatus* s = api->CreateTensorWithDataAsOrtValue(
          memoria.get(), entrada.data(), entrada.size() * sizeof(float), FORMA.data(), FORMA.size(),
          ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT, &criado)) {
    return falha(s);
  }
  Posse<OrtValue> tensor(criado, api->ReleaseValue);

  // Only the first input of the session is fed.
  const char* nome_da_entrada = sessao.entradas.front().c_str();
  std::vector<const char*> nomes;
  nomes.reserve(sessao.saidas.size());
  // Every output is requested, in session order, so `valores[i]` belongs to `sessao.saidas[i]`,
  // which the index taken further down relies on.
  for (const auto& n : sessao.saidas) nomes.push_back(n.c_str());
  std::vector<OrtValue*> valores(nomes.size(), nullptr);
  // Releases every output value the runtime filled in, on every return. Because it is declared
  // after `valores`, it is destroyed before that vector.
  struct Soltar {
    const OrtApi* api;
    std::vector<OrtValue*>& valores;
    ~Soltar() {
      for (OrtValue* v : valores) {
        if (v) api->ReleaseValue(v);
      }
    }
  } soltar{api, valores};
  const OrtValue* const entradas_do_run[] = {tensor.get()};
  if (OrtStatus* s = api->Run(sessao.sessao, nullptr, &nome_da_entrada, entradas_do_run, 1,
                              nomes.data(), nomes.size(), valores.data())) {
    return falha(s);
  }

  // "pooler_output" is preferred when the model has both outputs.
  auto escolhida = std::find(sessao.saidas.begin(), sessao.saidas.end(), "pooler_output");
  if (escolhida == sessao.saidas.end()) {
    escolhida = std::find(sessao.saidas.begin(), sessao.saidas.end(), "image_embeds");
  }
  if (escolhida == sessao.saidas.end()) {
    return std::unexpected(idioma::frase("msg-modelo-sem-vetor"));
  }
  const OrtValue* saida = valores[static_cast<std::size_t>(escolhida - sessao.saidas.begin())];

  OrtTensorTypeAndShapeInfo* criada_info = nullptr;
  if (OrtStatus* s = api->GetTensorTypeAndShape(saida, &criada_info)) return falha(s);
  Posse<OrtTensorTypeAndShapeInfo> info(criada_info, api->ReleaseTensorTypeAndShapeInfo);
  ONNXTensorElementDataType tipo{};
  if (OrtStatus* s = api->GetTensorElementType(info.get(), &tipo)) return falha(s);
  std::size_t quantos = 0;
  if (OrtStatus* s = api->GetTensorShapeElementCount(info.get(), &quantos)) return falha(s);
  // The element count is read before the type is checked; a non-float output is refused either
  // way.
  if (tipo != ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT) {
    return std::unexpected("output " + *escolhida + " is not a tensor of 32-bit floats");
  }
  const OrtMemoryInfo* onde = nullptr;
  if (OrtStatus* s = api->GetTensorMemoryInfo(saida, &onde)) return falha(s);
  OrtMemoryInfoDeviceType dispositivo{};
  api->MemoryInfoGetDeviceType(onde, &dispositivo);
  // The data pointer is read directly by the processor, so an output kept in another device's
  // memory is refused.
  if (dispositivo != OrtMemoryInfoDeviceType_CPU) {
    return std::unexpected("output " + *escolhida + " is not in the processor's memory");
  }
  void* dados = nullptr;
  // The cast only meets the signature of GetTensorMutableData; the data is only read.
  if (OrtStatus* s = api->GetTensorMutableData(const_cast<OrtValue*>(saida), &dados)) {
    return falha(s);
  }
  const float* inicio = static_cast<const float*>(dados);
  // The copy is made before `soltar` releases the output that holds these values.
  return std::vector<float>(inicio, inicio + quantos);
}

}  // namespace modelo
