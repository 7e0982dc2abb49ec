// Reading the photo signatures kept in a collection's assinaturas.json.

#include <openssl/evp.h>

#include <bit>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>

#include "colecao/acervo.hpp"
#include "colecao/json.hpp"
#include "colecao/visao.hpp"

namespace visao {

namespace {

bool caractere_base64(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

int valor_base64(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  return c == '+' ? 62 : 63;
}

// Standard Base64 with its "=" padding required and canonical: no missing or extra padding and
// no stray bits in the last character before it.
std::optional<std::string> decodificar_base64(std::string_view texto) {
  if (texto.size() % 4 != 0) return std::nullopt;
  std::size_t preenchimento = 0;
  if (texto.ends_with("==")) {
    preenchimento = 2;
  } else if (texto.ends_with('=')) {
    preenchimento = 1;
  }
  const auto corpo = texto.substr(0, texto.size() - preenchimento);
  for (char c : corpo)
    if (!caractere_base64(c)) return std::nullopt;
  if (preenchimento == 2 && (valor_base64(corpo.back()) & 0x0f) != 0) return std::nullopt;
  if (preenchimento == 1 && (valor_base64(corpo.back()) & 0x03) != 0) return std::nullopt;
  if (texto.empty()) return std::string();

  std::string bytes(texto.size() / 4 * 3 + 1, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                reinterpret_cast<const unsigned char*>(texto.data()),
                                static_cast<int>(texto.size()));
  if (n < 0) return std::nullopt;
  // The decoder counts the padding as zero bytes.
  bytes.resize(static_cast<std::size_t>(n) - preenchimento);
  return bytes;
}

std::vector<float> vetor_de_bytes(std::string_view bytes) {
  std::vector<float> vetor(bytes.size() / 4);
  for (std::size_t i = 0; i < vetor.size(); ++i) {
    std::uint32_t bits = 0;
    for (int b = 3; b >= 0; --b) {
      bits = (bits << 8) | static_cast<unsigned char>(bytes[i * 4 + static_cast<std::size_t>(b)]);
    }
    vetor[i] = std::bit_cast<float>(bits);
  }
  return vetor;
}

}  // namespace

Assinaturas carregar_assinaturas(const std::filesystem::path& pasta) {
  auto texto = acervo::ler_arquivo(pasta / "assinaturas.json");
  if (!texto) return {};
  // The engine's strict reader: valid UTF-8 only, no byte-order mark, every value a text (also
  // one that a repeated key later replaces), nothing after the object.
  json::Leitor leitor(*texto);
  if (!leitor.abrir_objeto()) return {};
  std::map<std::string, std::string, std::less<>> textos;
  for (;;) {
    auto chave = leitor.outra_chave();
    if (!chave) return {};
    if (!*chave) break;
    std::string nome(**chave);
    auto valor = leitor.texto();
    if (!valor) return {};
    textos.insert_or_assign(std::move(nome), std::move(*valor));  // the last value counts
  }
  if (!leitor.fim()) return {};

  Assinaturas assinaturas;
  for (auto& [chave, valor] : textos) {
    auto bytes = decodificar_base64(valor);
    if (!bytes || bytes->size() % 4 != 0) continue;
    assinaturas.emplace(chave, vetor_de_bytes(*bytes));
  }
  return assinaturas;
}

}  // namespace visao
