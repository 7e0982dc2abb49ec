/*
 * Holds the model's catalogue entry, works out where the model lives and what its file must be,
 * and checks whether it is installed. The expected digest and size come from the catalogue entry
 * unless a test has replaced them; the mutex lets that replacement and any later
 * `pasta_dos_modelos` call meet safely. The path helpers all build on `pasta_do_modelo`, so the
 * model file and its digest file always share one subfolder. The hex and Base64 encoders serve
 * digests and reports.
 */
#include "colecao/modelo.hpp"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "colecao/acervo.hpp"
#include "colecao/idioma.hpp"

namespace modelo {

// Its `sha256` and `bytes` reach every check only through `pasta_dos_modelos`, which copies them
// into a `LocalModelo`; `instalado` and the download compare against that copy.
const FichaModelo MODELO{
    .id = "siglip-base-patch16-224-q8",
    .nome = "SigLIP base (patch 16, 224 px)",
    .licenca = "Apache-2.0",
    .origem =
        "Model: huggingface.co/google/siglip-base-patch16-224; ONNX: "
        "huggingface.co/Xenova/siglip-base-patch16-224; file: onnx/vision_model_quantized.onnx.",
    .arquivo = "vision_model_quantized.onnx",
    // The conversion's onnx/vision_model_quantized.onnx as its public file listings give it.
    .sha256 = "ef14a954f3d57e1806666432bd9785004c1dc27100aa260eee0cb0f10a5de058",
    .bytes = 99'499'129,
};

namespace {

const char* variavel(const char* nome) {
  return std::getenv(nome);
}

struct Esperado {
  std::string sha256;
  std::uint64_t bytes;
};
std::mutex mutex_do_esperado;
std::optional<Esperado> esperado_substituto;

// The pair is copied under the lock, so a caller never sees the digest of one setting with the
// size of another.
Esperado esperado() {
  std::lock_guard lock(mutex_do_esperado);
  if (esperado_substituto) return *esperado_substituto;
  return {std::string(MODELO.sha256), MODELO.bytes};
}

}  // namespace

LocalModelo pasta_dos_modelos() {
  std::filesystem::path pasta;
  if (const char* p = variavel("TAMBERLY_MODELOS_PASTA")) {
    pasta = p;
  } else {
    if (const char* l = variavel("LOCALAPPDATA")) {
      pasta = l;
    } else if (const char* x = variavel("XDG_DATA_HOME")) {
      pasta = x;
    } else if (const char* h = variavel("HOME")) {
      pasta = std::filesystem::path(h) / ".local" / "share";
    } else {
      pasta = ".";
    }
    // The suffix is added only to the fallbacks. For example, XDG_DATA_HOME=/d gives
    // /d/Tamberly/Orbisle/modelos, while TAMBERLY_MODELOS_PASTA=/d gives /d itself.
    pasta = pasta / "Tamberly" / "Orbisle" / "modelos";
  }
  // The expected values are fetched on each call, so a substitution affects only later calls.
  auto [sha256, bytes] = esperado();
  return LocalModelo{std::move(pasta), std::move(sha256), bytes};
}

void substituir_esperado(std::string sha256, std::uint64_t bytes) {
  std::lock_guard lock(mutex_do_esperado);
  esperado_substituto = Esperado{std::move(sha256), bytes};
}

std::filesystem::path pasta_do_modelo(const std::filesystem::path& pasta) {
  return pasta / MODELO.id;
}

std::filesystem::path caminho_do_modelo(const std::filesystem::path& pasta) {
  return pasta_do_modelo(pasta) / MODELO.arquivo;
}

std::filesystem::path caminho_do_resumo(const std::filesystem::path& pasta) {
  return pasta_do_modelo(pasta) / (std::string(MODELO.arquivo) + ".sha256");
}

bool instalado(const LocalModelo& local) {
  struct stat info {};
  // A missing model file makes `stat` fail, and the answer is false without touching the digest
  // file.
  if (::stat(caminho_do_modelo(local.pasta).c_str(), &info) != 0) return false;
  // The cheap size comparison comes first, so a wrong-sized file never causes the digest file to
  // be read.
  if (static_cast<std::uint64_t>(info.st_size) != local.bytes) return false;
  const auto texto = acervo::ler_arquivo(caminho_do_resumo(local.pasta));
  // A missing or unreadable digest file gives an empty optional and therefore false.
  return texto && idioma::aparar(*texto) == local.sha256;
}

// For example, the bytes {0xAB, 0x05} give "ab05".
std::string hex_minusculo(std::span<const unsigned char> bytes) {
  static constexpr char DIGITOS[] = "0123456789abcdef";
  std::string texto;
  texto.reserve(bytes.size() * 2);
  for (unsigned char b : bytes) {
    texto.push_back(DIGITOS[b >> 4]);
    texto.push_back(DIGITOS[b & 0x0f]);
  }
  return texto;
}

namespace {

constexpr char ALFABETO_BASE64[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two characters of every 12-bit value: a thumbnail-heavy report encodes hundreds of
// megabytes, and two lookups per three bytes run several times faster than one per character.
struct Pares {
  // There are 4096 entries of two characters each, so the table takes 8 KiB and is filled at
  // compile time.
  char c[4096][2];
  constexpr Pares() : c() {
    for (int v = 0; v < 4096; ++v) {
      c[v][0] = ALFABETO_BASE64[v >> 6];
      c[v][1] = ALFABETO_BASE64[v & 63];
    }
  }
};
constexpr Pares PARES;

}  // namespace

// The text is appended after what `saida` already holds; `inicio` keeps that prefix untouched.
void base64(std::string& saida, std::string_view bytes) {
  const std::size_t inicio = saida.size();
  const std::size_t inteiros = bytes.size() / 3;
  const std::size_t resto = bytes.size() % 3;
  // Each full or partial group of three bytes yields four characters. For example, 5 bytes give
  // one full group plus a remainder of 2, so 8 characters are added.
  const std::size_t total = inicio + 4 * (inteiros + (resto ? 1 : 0));
  // Nothing is zero-filled first: every character is written below. (libstdc++ 12 hands the
  // operation the new capacity, not the size asked for: the size is `total`.)
  saida.resize_and_overwrite(total, [&](char* dados, std::size_t) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    char* p = dados + inicio;
    for (std::size_t i = 0; i < inteiros; ++i, b += 3, p += 4) {
      // The three bytes form one 24-bit value. Its upper and lower 12 bits each index a ready pair
      // of characters.
      const unsigned v = (unsigned{b[0]} << 16) | (unsigned{b[1]} << 8) | b[2];
      std::memcpy(p, PARES.c[v >> 12], 2);
      std::memcpy(p + 2, PARES.c[v & 0xfff], 2);
    }
    // After the loop, `b` points at the one or two leftover bytes. Missing bytes count as zero,
    // and "=" fills the places they would have encoded.
    if (resto) {
      const unsigned v = (unsigned{b[0]} << 16) | (resto == 2 ? unsigned{b[1]} << 8 : 0u);
      p[0] = ALFABETO_BASE64[v >> 18];
      p[1] = ALFABETO_BASE64[(v >> 12) & 63];
      // For a single byte "M" (0x4D), v is 0x4D0000: index 19 gives 'T' and index 16 gives 'Q', so
      // the output is "TQ==".
      p[2] = resto == 2 ? ALFABETO_BASE64[(v >> 6) & 63] : '=';
      p[3] = '=';
    }
    return total;
  });
}

}  // namespace modelo
