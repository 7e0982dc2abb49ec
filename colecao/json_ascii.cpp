// JSON text with every character beyond ASCII escaped.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "colecao/json.hpp"
#include "colecao/paralelo.hpp"

namespace json {
namespace {

// Below this the text is done in one pass on the caller.
constexpr std::size_t EM_PARALELO = 1 << 20;

// Goes through `texto` in order, giving each run of ASCII bytes to `ascii` and each \u escape's
// UTF-16 unit to `escape`.
template <class Ascii, class Escape>
void em_ascii(std::string_view texto, Ascii&& ascii, Escape&& escape) {
  const char* p = texto.data();
  const char* const fim = p + texto.size();
  while (p != fim) {
    const char* corrida = p;
    for (std::uint64_t x;
         fim - p >= 8 && (std::memcpy(&x, p, 8), (x & 0x8080808080808080ULL) == 0);)
      p += 8;
    while (p != fim && static_cast<unsigned char>(*p) < 0x80) ++p;
    if (p != corrida) ascii(std::string_view(corrida, static_cast<std::size_t>(p - corrida)));
    if (p == fim) break;
    const SequenciaUtf8 seq = sequencia_utf8(std::string_view(p, static_cast<std::size_t>(fim - p)));
    if (seq.tamanho == 0 || seq.validos != seq.tamanho) {
      escape(0xFFFD);
      p += std::max<std::size_t>(seq.validos, 1);
      continue;
    }
    std::uint32_t c = static_cast<unsigned char>(*p) & (0x7F >> seq.tamanho);
    for (std::size_t i = 1; i < seq.tamanho; ++i) c = (c << 6) | (p[i] & 0x3F);
    p += seq.tamanho;
    if (c >= 0x10000) {
      c -= 0x10000;
      escape(0xD800 + (c >> 10));
      escape(0xDC00 + (c & 0x3FF));
    } else {
      escape(c);
    }
  }
}

constexpr std::size_t TAMANHO_DO_ESCAPE = 6;

char* escrever_escape(char* d, std::uint32_t c) {
  static constexpr char HEX[] = "0123456789abcdef";
  const char u[] = {'\\', 'u', HEX[c >> 12], HEX[c >> 8 & 0xF], HEX[c >> 4 & 0xF], HEX[c & 0xF]};
  std::memcpy(d, u, sizeof u);
  return d + sizeof u;
}

}  // namespace

void acrescentar_em_ascii(std::string& saida, std::string_view texto, std::size_t folga) {
  const std::size_t n =
      texto.size() < EM_PARALELO ? 1 : std::max(1u, paralelo::processadores());
  // The text is cut just before ASCII bytes: no character, and no broken sequence, runs across
  // such a byte, so every part reads as it does within the whole.
  std::vector<std::string_view> partes;
  for (std::size_t k = 0, inicio = 0; k < n; ++k) {
    std::size_t fim = k + 1 == n ? texto.size() : std::max(inicio, texto.size() * (k + 1) / n);
    while (fim < texto.size() && static_cast<unsigned char>(texto[fim]) >= 0x80) ++fim;
    partes.push_back(texto.substr(inicio, fim - inicio));
    inicio = fim;
  }
  // Each part's length once escaped, then each part written straight to its place.
  std::vector<std::size_t> onde(n + 1, saida.size());
  paralelo::repartir(n, 1, [&](std::size_t primeira, std::size_t fim) {
    for (std::size_t k = primeira; k < fim; ++k) {
      std::size_t tamanho = 0;
      em_ascii(
          partes[k], [&](std::string_view corrida) { tamanho += corrida.size(); },
          [&](std::uint32_t) { tamanho += TAMANHO_DO_ESCAPE; });
      onde[k + 1] = tamanho;
    }
  });
  for (std::size_t k = 0; k < n; ++k) onde[k + 1] += onde[k];
  saida.reserve(onde[n] + folga);
  saida.resize_and_overwrite(onde[n], [&](char* dados, std::size_t total) {
    paralelo::repartir(n, 1, [&](std::size_t primeira, std::size_t fim) {
      for (std::size_t k = primeira; k < fim; ++k) {
        char* d = dados + onde[k];
        em_ascii(
            partes[k],
            [&](std::string_view corrida) {
              std::memcpy(d, corrida.data(), corrida.size());
              d += corrida.size();
            },
            [&](std::uint32_t c) { d = escrever_escape(d, c); });
      }
    });
    return total;
  });
}

}  // namespace json
