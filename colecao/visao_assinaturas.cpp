// Photo signatures: their keys, and both sides of a collection's assinaturas.json.

#include <openssl/evp.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "colecao/acervo.hpp"
#include "colecao/foto.hpp"
#include "colecao/idioma.hpp"
#include "colecao/json.hpp"
#include "colecao/modelo.hpp"
#include "colecao/visao.hpp"

namespace visao {

namespace {

bool caractere_base64(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

// The caller must have checked `c` with `caractere_base64`; any other character maps to 63.
int valor_base64(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  return c == '+' ? 62 : 63;
}

// Standard Base64 with its "=" padding required and canonical: no missing or extra padding and
// no stray bits in the last character before it.
std::optional<std::string> decodificar_base64(std::string_view texto) {
  // Canonical Base64 always comes in whole groups of four characters.
  if (texto.size() % 4 != 0) return std::nullopt;
  std::size_t preenchimento = 0;
  if (texto.ends_with("==")) {
    preenchimento = 2;
  } else if (texto.ends_with('=')) {
    preenchimento = 1;
  }
  const auto corpo = texto.substr(0, texto.size() - preenchimento);
  // An "=" left inside the body fails this check, so padding is accepted only at the end.
  for (char c : corpo)
    if (!caractere_base64(c)) return std::nullopt;
  // Before "==", the last character carries six bits, of which only the top two belong to the
  // final byte, so its low four must be zero. "QQ==" passes, while "QR==" (R = 17, 17 & 15 = 1) is
  // refused; with one "=", the low two bits must be zero.
  if (preenchimento == 2 && (valor_base64(corpo.back()) & 0x0f) != 0) return std::nullopt;
  if (preenchimento == 1 && (valor_base64(corpo.back()) & 0x03) != 0) return std::nullopt;
  if (texto.empty()) return std::string();

  // The decoder writes three bytes per four characters; the buffer has one byte to spare.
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
      // Bytes are shifted in from the fourth to the first, so byte 0 ends up lowest: 00 00 80 3F
      // gives 0x3F800000, which is 1.0f.
      bits = (bits << 8) | static_cast<unsigned char>(bytes[i * 4 + static_cast<std::size_t>(b)]);
    }
    vetor[i] = std::bit_cast<float>(bits);
  }
  return vetor;
}

void bytes_do_vetor(std::span<const float> vetor, std::string& bytes) {
  // The caller's buffer is reused across vectors; resizing sets it to exactly this vector's bytes.
  bytes.resize(vetor.size() * 4);
  for (std::size_t i = 0; i < vetor.size(); ++i) {
    auto bits = std::bit_cast<std::uint32_t>(vetor[i]);
    for (std::size_t b = 0; b < 4; ++b, bits >>= 8) {
      bytes[i * 4 + b] = static_cast<char>(bits & 0xff);
    }
  }
}

// A decoded picture's pixels must fit in 512 MiB, whatever its sides.
constexpr foto::Limites LIMITES_DA_ENTRADA{536'870'912, std::numeric_limits<std::uint32_t>::max()};

std::expected<foto::Formato, std::string> formato_da_extensao(
    const std::filesystem::path& arquivo) {
  std::string extensao = arquivo.extension().string();
  if (!extensao.empty()) extensao.erase(0, 1);  // the dot
  std::string minuscula = extensao;
  for (char& c : minuscula) {
    // Only ASCII letters are lowered for the comparison; the error text keeps the extension as
    // written.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (minuscula == "png" || minuscula == "apng") return foto::Formato::png;
  if (minuscula == "jpg" || minuscula == "jpeg" || minuscula == "jfif") return foto::Formato::jpeg;
  if (minuscula == "webp") return foto::Formato::webp;
  if (extensao.empty())
    return std::unexpected("the image format is unknown: the file has no extension");
  return std::unexpected("the image format is unknown: the extension ." + extensao +
                         " is none of png, apng, jpg, jpeg, jfif and webp");
}

}  // namespace

std::expected<std::vector<float>, Erro> entrada_do_modelo(const std::filesystem::path& arquivo) {
  // Every failure below names the file by its display text.
  const auto falha = [&](std::string texto) {
    return std::unexpected(
        Erro::foto_invalida(acervo::texto_do_caminho(arquivo), std::move(texto)));
  };
  auto formato = formato_da_extensao(arquivo);
  if (!formato) return falha(std::move(formato.error()));
  auto conteudo = acervo::ler_arquivo(arquivo);
  if (!conteudo) return falha(acervo::texto_do_sistema(conteudo.error()));
  auto imagem = foto::decodificar(
      *formato, {reinterpret_cast<const std::uint8_t*>(conteudo->data()), conteudo->size()},
      LIMITES_DA_ENTRADA);
  if (!imagem) return falha(std::move(imagem.error()));
  *conteudo = std::string();  // the file's bytes are no longer needed

  auto rgb = foto::rgb_sem_alfa(std::move(*imagem));
  // Pictures already at 224 × 224 skip resampling.
  if (rgb.largura != LADO_DA_ENTRADA || rgb.altura != LADO_DA_ENTRADA) {
    rgb = foto::redimensionar(rgb, LADO_DA_ENTRADA, LADO_DA_ENTRADA, foto::CATMULL_ROM);
  }
  constexpr std::size_t PLANO = std::size_t{LADO_DA_ENTRADA} * LADO_DA_ENTRADA;
  std::vector<float> entrada(3 * PLANO);
  for (std::size_t p = 0; p < PLANO; ++p) {
    for (std::size_t canal = 0; canal < 3; ++canal) {
      // Interleaved RGB becomes three planes. Each sample maps from 0…255 to -1…1: 0 gives -1, and
      // 255 gives 1.
      entrada[canal * PLANO + p] = static_cast<float>(rgb.dados[p * 3 + canal]) / 127.5f - 1.0f;
    }
  }
  return entrada;
}

std::expected<std::vector<float>, Erro> assinatura_da_foto(Colecao& colecao, Sessao& sessao,
                                                           std::string_view arquivo) {
  std::string chave = chave_da_foto(arquivo);
  // The stored signature wins before any file check, so a key with a signature answers even when
  // its photo file is gone.
  if (auto guardada = colecao.assinaturas.find(chave); guardada != colecao.assinaturas.end()) {
    return guardada->second;
  }
  const auto caminho = acervo::arquivo_da_foto(colecao.pasta, arquivo);
  if (!caminho) {
    return std::unexpected(
        Erro::leitura(std::string(arquivo), idioma::frase("msg-foto-nao-encontrada")));
  }
  auto entrada = entrada_do_modelo(*caminho);
  if (!entrada) return std::unexpected(std::move(entrada.error()));
  auto vetor = modelo::calcular_vetor(sessao, std::move(*entrada));
  if (!vetor) return std::unexpected(Erro::reconhecimento(std::move(vetor.error())));

  // Starting from -0, an empty vector's sum stays -0, which is not above zero, so it is left
  // unscaled.
  float quadrado = -0.0f;
  for (float x : *vetor) quadrado += x * x;
  if (quadrado > 0) {  // false for zero and for a vector holding a value that is not a number
    const float comprimento = std::sqrt(quadrado);
    for (float& x : *vetor) x /= comprimento;
  }
  // The find above failed, so this adds a new key. `chave` is moved here and is not used
  // afterwards.
  colecao.assinaturas.insert_or_assign(std::move(chave), *vetor);
  if (auto gravado = gravar_assinaturas(colecao); !gravado) {
    return std::unexpected(std::move(gravado.error()));
  }
  return std::move(*vetor);
}

// "a/b/./" gives "b", "x/.oculta" keeps ".oculta" whole, "foto.tar.jpg" gives "foto.tar", and
// "a/.." or "" gives the empty key.
std::string chave_da_foto(std::string_view arquivo) {
  // The last component that names something: empty components and "." ones do not.
  std::string_view nome;
  while (!arquivo.empty()) {
    const auto barra = arquivo.find_last_of("/\\");
    const auto componente = barra == std::string_view::npos ? arquivo : arquivo.substr(barra + 1);
    arquivo = barra == std::string_view::npos ? std::string_view() : arquivo.substr(0, barra);
    if (componente.empty() || componente == ".") continue;
    nome = componente;
    break;
  }
  if (nome == "..") return {};
  const auto ponto = nome.rfind('.');
  if (ponto == 0 || ponto == std::string_view::npos) return std::string(nome);
  return std::string(nome.substr(0, ponto));
}

float semelhanca(std::span<const float> a, std::span<const float> b) {
  const std::size_t n = std::min(a.size(), b.size());
  float soma = -0.0f;
  for (std::size_t i = 0; i < n; ++i) soma += a[i] * b[i];
  return soma;
}

std::string assinaturas_para_json(const Assinaturas& assinaturas) {
  std::string saida = "{";
  std::string bytes;
  for (const auto& [chave, vetor] : assinaturas) {  // the map walks its keys in byte order
    // The output starts as "{", so a comma goes in only before the second and later entries.
    if (saida.size() > 1) saida += ',';
    json::escrever_texto(saida, chave);
    saida += ':';
    // One byte buffer is reused for every signature.
    bytes_do_vetor(vetor, bytes);
    saida += '"';
    modelo::base64(saida, bytes);
    saida += '"';
  }
  saida += '}';
  return saida;
}

std::expected<void, Erro> gravar_assinaturas(const Colecao& colecao) {
  return acervo::gravar_seguro(colecao.pasta / "assinaturas.json",
                               assinaturas_para_json(colecao.assinaturas));
}

Assinaturas carregar_assinaturas(const std::filesystem::path& pasta) {
  auto texto = acervo::ler_arquivo(pasta / "assinaturas.json");
  if (!texto) return {};
  // The engine's strict reader: valid UTF-8 only, no byte-order mark, every value a text (also
  // one that a repeated key later replaces), nothing after the object.
  json::Leitor leitor(*texto);
  // Any structural failure drops the whole file, while an undecodable entry below drops only
  // itself.
  if (!leitor.abrir_objeto()) return {};
  std::map<std::string, std::string, std::less<>> textos;
  for (;;) {
    // An error ends with the empty map, and an empty answer marks the object's end.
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
    // A byte count that is not a multiple of four does not hold whole floats, so the entry is
    // skipped.
    if (!bytes || bytes->size() % 4 != 0) continue;
    assinaturas.emplace(chave, vetor_de_bytes(*bytes));
  }
  return assinaturas;
}

}  // namespace visao
