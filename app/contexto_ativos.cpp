// Embedded files: the perfect-hash lookup, Brotli decoding on request, and the answers to the
// page's requests with the completed content security policy on HTML answers.

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <ranges>

#include "app/contexto.hpp"
#include "colecao/acervo.hpp"

namespace app {
namespace {

// Must match the generator (tools/embed_ativos.py) bit for bit.
std::uint64_t fnv1a(std::string_view s) {
  // The 64-bit FNV-1a offset basis and prime. Each byte is taken as unsigned, so keys with
  // non-ASCII bytes hash the same as on the generator's side.
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : s) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  return h;
}

// Spreads every input bit over the whole word, so keys whose hashes differ slightly still land in
// unrelated slots.
std::uint64_t misturar(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Bytes as text: each maximal ill-formed UTF-8 part becomes U+FFFD, by the engine's own rule.
std::string utf8_com_substituicao(std::string bytes) {
  return acervo::texto_do_caminho(std::filesystem::path(std::move(bytes)));
}

int valor_hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%XX" in either case becomes its byte; any other "%" stays as it is.
std::string decodificar_percentuais(std::string_view s) {
  std::string bytes;
  bytes.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A "%" needs two following characters, so "%4" at the end stays literal. "%41" becomes "A"
    // and "%zz" is kept as typed.
    if (s[i] == '%' && i + 2 < s.size()) {
      int a = valor_hex(s[i + 1]), b = valor_hex(s[i + 2]);
      if (a >= 0 && b >= 0) {
        bytes += static_cast<char>(a * 16 + b);
        i += 2;
        continue;
      }
    }
    bytes += s[i];
  }
  return bytes;
}

// The URL path as a table key: one trailing "/" dropped, escapes decoded, "/" and "\" both
// separating parts, empty and "." parts dropped; the empty path names the page.
std::string chave_do_caminho(std::string_view caminho) {
  // Trace for "/a//./b%20c/": the trailing "/" goes, decoding gives "/a//./b c", and the parts
  // "a", "", "." and "b c" leave the key "/a/b c".
  if (caminho.ends_with('/')) caminho.remove_suffix(1);
  std::string texto = utf8_com_substituicao(decodificar_percentuais(caminho));
  // Reached for "" and for "/", since the single slash was already removed.
  if (texto.empty()) return "/index.html";
  std::string_view resto = texto;
  if (resto.starts_with('/')) resto.remove_prefix(1);
  std::string chave;
  std::size_t i = 0;
  // The `<=` makes the text after the last separator count as a part. When `fim` is the size, `i`
  // becomes size+1 and the loop stops.
  while (i <= resto.size()) {
    std::size_t fim = resto.find_first_of("/\\", i);
    if (fim == std::string_view::npos) fim = resto.size();
    std::string_view parte = resto.substr(i, fim - i);
    if (!parte.empty() && parte != ".") {
      chave += '/';
      chave += parte;
    }
    i = fim + 1;
  }
  // When every part is empty or ".", as in "/./", the key is "/". responder_ativo's later tries
  // then end at "/index.html".
  return chave.empty() ? "/" : chave;
}

std::string_view aparar(std::string_view s) {
  const auto branco = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && branco(s.front())) s.remove_prefix(1);
  while (!s.empty() && branco(s.back())) s.remove_suffix(1);
  return s;
}

struct Diretiva {
  std::string nome;
  std::vector<std::string> fontes;
};

// A directive named here is appended at the end when the policy lacks it. 'self' is added when
// absent, so a new script-src does not shut out the page's own files that default-src allowed.
// Repeated hashes are added once.
void acrescentar_hashes(std::vector<Diretiva>& diretivas, std::string_view nome,
                        const std::vector<std::string_view>& hashes) {
  if (hashes.empty()) return;
  auto d = std::ranges::find(diretivas, nome, &Diretiva::nome);
  if (d == diretivas.end()) {
    diretivas.push_back({std::string(nome), {}});
    d = std::prev(diretivas.end());
  }
  if (std::ranges::find(d->fontes, "'self'") == d->fontes.end()) d->fontes.emplace_back("'self'");
  // A hash in a directive switches its 'unsafe-inline' off: the inline styles the policy allows
  // would stop working, so such a directive keeps its inline allowance instead.
  if (std::ranges::find(d->fontes, "'unsafe-inline'") != d->fontes.end()) return;
  for (auto h : hashes) {
    if (std::ranges::find(d->fontes, h) == d->fontes.end()) d->fontes.emplace_back(h);
  }
}

}  // namespace

std::optional<std::size_t> slot_da_chave(std::span<const std::uint32_t> deslocamentos,
                                         std::size_t slots, std::string_view chave) {
  // An empty map has no slot. This test also keeps both modulo operations below from dividing by
  // zero.
  if (slots == 0 || deslocamentos.empty()) return std::nullopt;
  const std::uint64_t h = fnv1a(chave);
  // The key's hash picks a bucket's displacement. Mixing the hash with that displacement, times
  // the 64-bit golden-ratio constant, picks the slot. A key outside the table also lands on some
  // slot, which is why procurar compares the stored key.
  const std::uint64_t d = deslocamentos[h % deslocamentos.size()];
  return static_cast<std::size_t>(misturar(h ^ (d * 0x9e3779b97f4a7c15ULL)) % slots);
}

std::optional<std::string> ler_ativo(const Ativos& ativos, std::string_view chave) {
  const Ativo* ativo = procurar(ativos.arquivos, chave);
  if (!ativo) return std::nullopt;

  // Uses the default allocators. Null means the decoder could not be created.
  BrotliDecoderState* estado = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (!estado) return std::nullopt;
  std::string saida;
  std::array<std::uint8_t, 64 * 1024> bloco;
  std::size_t disponivel_entrada = ativo->comprimido.size();
  const auto* entrada = reinterpret_cast<const std::uint8_t*>(ativo->comprimido.data());
  BrotliDecoderResult r;
  // The whole stream is given as input at once and decoded into 64 KiB blocks. Each pass appends
  // what it wrote, and the loop repeats only while the output block filled up. NEEDS_MORE_INPUT
  // therefore ends the loop and marks a truncated stream.
  do {
    std::size_t disponivel_saida = bloco.size();
    std::uint8_t* proximo = bloco.data();
    r = BrotliDecoderDecompressStream(estado, &disponivel_entrada, &entrada, &disponivel_saida,
                                      &proximo, nullptr);
    saida.append(reinterpret_cast<const char*>(bloco.data()), bloco.size() - disponivel_saida);
  } while (r == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT);
  // Freed before the result is checked, so the decoder is released on success and on failure
  // alike.
  BrotliDecoderDestroyInstance(estado);
  // A stream that stops early, or carries bytes after its end, is damaged.
  if (r != BROTLI_DECODER_RESULT_SUCCESS || disponivel_entrada != 0) return std::nullopt;
  return saida;
}

std::vector<HashDeFonte> hashes_da_pagina(const Ativos& ativos, std::string_view chave) {
  // Table-wide hashes come first, then the page's own. A hash in both lists ends up once in the
  // policy.
  std::vector<HashDeFonte> hashes(ativos.hashes_de_script.begin(), ativos.hashes_de_script.end());
  if (const HashesDaPagina* pagina = procurar(ativos.hashes_por_pagina, chave)) {
    hashes.insert(hashes.end(), pagina->hashes.begin(), pagina->hashes.end());
  }
  return hashes;
}

std::string completar_politica(std::string_view politica, std::span<const HashDeFonte> hashes) {
  std::vector<Diretiva> diretivas;
  // Directives are split on ';' and trimmed. Inside one, words are split on single spaces, empty
  // words are skipped, and the first word is the name. The output is rebuilt with "; " and single
  // spaces. With one script hash H, POLITICA becomes "... font-src 'self' data:; script-src 'self'
  // H", and style-src is unchanged because it holds 'unsafe-inline'.
  for (auto parte : std::views::split(politica, ';')) {
    std::string_view texto = aparar(std::string_view(parte.begin(), parte.end()));
    if (texto.empty()) continue;
    Diretiva d;
    for (auto palavra : std::views::split(texto, ' ')) {
      std::string_view p(palavra.begin(), palavra.end());
      if (p.empty()) continue;
      if (d.nome.empty()) {
        d.nome = p;
      } else {
        d.fontes.emplace_back(p);
      }
    }
    diretivas.push_back(std::move(d));
  }

  std::vector<std::string_view> de_script, de_estilo;
  for (const auto& h : hashes) {
    (h.tipo == HashDeFonte::Tipo::script ? de_script : de_estilo).push_back(h.valor);
  }
  // Script before style, so when both directives are created, script-src precedes style-src.
  acrescentar_hashes(diretivas, "script-src", de_script);
  acrescentar_hashes(diretivas, "style-src", de_estilo);

  std::string saida;
  for (const auto& d : diretivas) {
    if (!saida.empty()) saida += "; ";
    saida += d.nome;
    for (const auto& f : d.fontes) saida += " " + f;
  }
  return saida;
}

std::string_view tipo_do_arquivo(std::string_view chave) {
  static constexpr std::pair<std::string_view, std::string_view> TIPOS[] = {
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".map", "application/json"},
      {".txt", "text/plain; charset=utf-8"},
      {".ftl", "text/plain; charset=utf-8"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".webp", "image/webp"},
      {".gif", "image/gif"},
      {".ico", "image/x-icon"},
      {".woff2", "font/woff2"},
      {".woff", "font/woff"},
      {".ttf", "font/ttf"},
      {".otf", "font/otf"},
      {".wasm", "application/wasm"},
  };
  // A dot counts only after the last "/": "/a.b/c" has no extension. The extension is lowercased,
  // so "/X.PNG" gives "image/png".
  const auto barra = chave.rfind('/');
  const auto ponto = chave.rfind('.');
  if (ponto == std::string_view::npos || (barra != std::string_view::npos && ponto < barra)) {
    return "application/octet-stream";
  }
  std::string extensao(chave.substr(ponto));
  std::ranges::transform(extensao, extensao.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [e, tipo] : TIPOS) {
    if (e == extensao) return tipo;
  }
  return "application/octet-stream";
}

RespostaDeAtivo responder_ativo(const Ativos& ativos, std::string_view caminho,
                                std::string_view politica) {
  // Tries are made in order, and the first that decodes wins. For "/settings" the tries are
  // "/settings", "/settings.html", "/settings/index.html" and "/index.html", so a route the page
  // handles itself still loads the page.
  const std::string chave = chave_do_caminho(caminho);
  for (const std::string& tentativa :
       {chave, chave + ".html", chave + "/index.html", std::string("/index.html")}) {
    auto bytes = ler_ativo(ativos, tentativa);
    if (!bytes) continue;
    RespostaDeAtivo resposta{200, std::string(tipo_do_arquivo(tentativa)), std::nullopt,
                             std::move(*bytes)};
    // Decided by the key that was found, not by the request. A fallback to "/index.html" therefore
    // gets that page's own hashes.
    if (tentativa.ends_with(".html")) {
      resposta.corpo = utf8_com_substituicao(std::move(resposta.corpo));
      resposta.politica = completar_politica(politica, hashes_da_pagina(ativos, tentativa));
    }
    return resposta;
  }
  // Only reached when the page itself is missing or damaged: a fault of the build, not of the
  // request.
  return {404, "text/plain", std::nullopt, "asset not found: " + chave};
}

}  // namespace app
