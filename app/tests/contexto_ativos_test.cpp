/*
 * Tests the embedded assets: a page compiled into a table is looked up by exact key and
 * Brotli-decompressed, page requests are normalized and fall back to index.html, and HTML answers
 * carry a security policy completed with the page's script and style hashes. The expected bytes
 * come from the page's files on disk, found through ORBISLE_SOURCE_DIR. The table also supplies
 * content types, and a separate icon table holds seven PNGs.
 */
#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/contexto.hpp"

namespace app {
// The stand-in page, compiled into this test as a table of its own.
const Ativos& pagina_de_teste();
}  // namespace app

namespace {

using app::Ativo;
using app::Ativos;
using app::HashDeFonte;
using app::ler_ativo;
using app::responder_ativo;

const std::filesystem::path& pasta_da_pagina() {
  static const std::filesystem::path p =
      std::filesystem::path(std::getenv("ORBISLE_SOURCE_DIR")) / "app/tests/e2e/pagina";
  return p;
}

// Binary mode, so the bytes compare exactly with what decompression gives.
std::string ler(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The keys the test table must hold, each with a leading slash.
const char* const ARQUIVOS[] = {"/index.html", "/assets/pagina-T3stPg01.js",
                                "/assets/estilo-T3stEs01.css", "/assets/logo-T3stLg01.svg"};

// The configured policy with "'self'", the script file's hash and the page's inline script.
const std::string POLITICA_DA_PAGINA =
    std::string(app::POLITICA) +
    "; script-src 'self' 'sha256-u5X8ABsyYO4vMNqiPOR3I0arOhuxZo6umM8wisu3gyo=' "
    "'sha256-zf8omPNfU+Lv+pL1/T8DXJbHtI/ZKRfmkqx9IInt9aU='";

TEST(Ativos, CadaArquivoEstaNaTabelaEDescomprimeIgual) {
  const Ativos& t = app::pagina_de_teste();
  EXPECT_EQ(t.arquivos.slots.size(), std::size(ARQUIVOS));
  for (const char* chave : ARQUIVOS) {
    SCOPED_TRACE(chave);
    auto bytes = ler_ativo(t, chave);
    ASSERT_TRUE(bytes);
    // Skipping the leading '/' matters: joining an absolute path would replace the folder instead
    // of appending to it.
    EXPECT_EQ(*bytes, ler(pasta_da_pagina() / (chave + 1)));
  }
  for (const auto& a : t.arquivos.slots) {
    // Every stream declares a sliding window of 2^22 bytes (WBITS 22: low nibble 1011).
    ASSERT_FALSE(a.comprimido.empty());
    EXPECT_EQ(static_cast<unsigned char>(a.comprimido[0]) & 0x0F, 0x0B) << a.chave;
  }
}

TEST(Ativos, ChaveQueDifereEmUmByteNaoExiste) {
  const Ativos& t = app::pagina_de_teste();
  // Keys match only byte for byte: no trimming, case folding or added slash.
  for (const char* chave : {"/index.htm", "/index.html ", "/Index.html", "index.html",
                            "/assets/pagina-T3stPg01.JS", "/assets/", "", "/"}) {
    EXPECT_FALSE(ler_ativo(t, chave)) << chave;
  }
  // An empty table finds nothing.
  EXPECT_FALSE(ler_ativo(Ativos{}, "/index.html"));
}

TEST(Ativos, HashesDaPagina) {
  const Ativos& t = app::pagina_de_teste();
  auto hashes = app::hashes_da_pagina(t, "/index.html");
  // The two hashes are the ones the page policy adds, in the same order.
  ASSERT_EQ(hashes.size(), 2u);
  EXPECT_EQ(hashes[0].valor, "'sha256-u5X8ABsyYO4vMNqiPOR3I0arOhuxZo6umM8wisu3gyo='");
  EXPECT_EQ(hashes[1].valor, "'sha256-zf8omPNfU+Lv+pL1/T8DXJbHtI/ZKRfmkqx9IInt9aU='");
  // Another key gets the table's hashes alone.
  EXPECT_EQ(app::hashes_da_pagina(t, "/outra.html").size(), 1u);
}

TEST(Ativos, PedidosDaPagina) {
  struct Caso {
    const char* caminho;
    const char* arquivo;  // what answers
  };
  // Empty and "/" mean the index; percent escapes in either case, dot segments, doubled slashes
  // and backslashes are normalized; unknown, case-different, badly escaped or non-UTF-8 paths fall
  // back to the page.
  const Caso casos[] = {
      {"/", "/index.html"},
      {"", "/index.html"},
      {"/index.html", "/index.html"},
      {"/index", "/index.html"},
      {"/assets/estilo-T3stEs01.css", "/assets/estilo-T3stEs01.css"},
      {"/assets/estilo-T3stEs01.css/", "/assets/estilo-T3stEs01.css"},
      {"/nada", "/index.html"},
      {"/assets/nada-AbCd1234.js", "/index.html"},
      {"/Index.html", "/index.html"},
      {"/assets/logo%2DT3stLg01.svg", "/assets/logo-T3stLg01.svg"},
      {"/assets/logo%2dT3stLg01.svg", "/assets/logo-T3stLg01.svg"},
      {"/assets/logo%2-T3stLg01.svg", "/index.html"},
      {"/assets%2flogo-T3stLg01.svg", "/assets/logo-T3stLg01.svg"},
      {"/assets/./logo-T3stLg01.svg", "/assets/logo-T3stLg01.svg"},
      {"//assets//logo-T3stLg01.svg", "/assets/logo-T3stLg01.svg"},
      {"/assets\\logo-T3stLg01.svg", "/assets/logo-T3stLg01.svg"},
      {"/assets/../index.html", "/index.html"},
      {"/100%", "/index.html"},
      {"/%FF%FE", "/index.html"},
  };
  const Ativos& t = app::pagina_de_teste();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caminho);
    auto r = responder_ativo(t, c.caminho, app::POLITICA);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.corpo, ler(pasta_da_pagina() / (c.arquivo + 1)));
    EXPECT_EQ(r.tipo, app::tipo_do_arquivo(c.arquivo));
    // Only HTML answers carry a policy; other files carry none.
    if (std::string_view(c.arquivo).ends_with(".html")) {
      EXPECT_EQ(r.politica, POLITICA_DA_PAGINA);
    } else {
      EXPECT_FALSE(r.politica);
    }
  }
}

// A one-file table: with one slot, every key maps to it.
struct TabelaDeUm {
  // One slot holding the key and its compressed bytes.
  Ativo arquivo;
  std::uint32_t deslocamento = 0;
  // The spans point at this object's members, so it must outlive every table it returns.
  Ativos tabela() const { return {{{&arquivo, 1}, {&deslocamento, 1}}, {}, {}}; }
};

TEST(Ativos, FluxoDanificadoEhArquivoAusente) {
  // The real compressed index, reused for the damaged variants below.
  const std::string bom(procurar(app::pagina_de_teste().arquivos, "/index.html")->comprimido);
  // Cut short, with bytes after its end, not Brotli at all, empty. (A flipped bit inside a
  // stream may still decode: Brotli carries no checksum.)
  for (const std::string& dados :
       {bom.substr(0, bom.size() - 3), bom + "x", std::string("not brotli"), std::string()}) {
    TabelaDeUm um{{"/index.html", dados}};
    EXPECT_FALSE(ler_ativo(um.tabela(), "/index.html"));
    // Not even the page's fallback is left: the build is broken, a server error.
    auto r = responder_ativo(um.tabela(), "/assets/x.css", app::POLITICA);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.tipo, "text/plain");
    EXPECT_EQ(r.corpo, "asset not found: /assets/x.css");
    EXPECT_FALSE(r.politica);
  }
  // The same one-slot table with the intact stream reads back the page, which shows the failures
  // above came from the data.
  TabelaDeUm um{{"/index.html", bom}};
  EXPECT_EQ(ler_ativo(um.tabela(), "/index.html"), ler(pasta_da_pagina() / "index.html"));
}

std::string comprimir(std::string_view dados) {
  std::string saida(BrotliEncoderMaxCompressedSize(dados.size()), '\0');
  std::size_t tamanho = saida.size();
  // Window 22 matches the table's own streams; the output is then cut to the length actually
  // written.
  EXPECT_TRUE(BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, 22, BROTLI_MODE_GENERIC, dados.size(),
                                    reinterpret_cast<const std::uint8_t*>(dados.data()), &tamanho,
                                    reinterpret_cast<std::uint8_t*>(saida.data())));
  saida.resize(tamanho);
  return saida;
}

TEST(Ativos, PaginaVaiComoTextoEOutrosArquivosComoBytes) {
  // "\xC3(" is an ill-formed pair and "\xFF" never occurs in UTF-8: each becomes U+FFFD in a
  // page, while any other file keeps its bytes.
  const std::string bytes = "<p>a\xC3(b\xFF</p>";
  const std::string dados = comprimir(bytes);
  TabelaDeUm pagina{{"/index.html", dados}};
  auto r = responder_ativo(pagina.tabela(), "/", app::POLITICA);
  EXPECT_EQ(r.corpo, "<p>a\xEF\xBF\xBD(b\xEF\xBF\xBD</p>");
  // This table has no hashes, so the policy comes back exactly as configured.
  EXPECT_EQ(r.politica, app::POLITICA);

  TabelaDeUm outro{{"/x.bin", dados}};
  r = responder_ativo(outro.tabela(), "/x.bin", app::POLITICA);
  EXPECT_EQ(r.corpo, bytes);
  // The .bin extension maps to the generic byte type.
  EXPECT_EQ(r.tipo, "application/octet-stream");
  EXPECT_FALSE(r.politica);
}

TEST(Politica, CompletarComHashes) {
  using T = HashDeFonte::Tipo;
  const HashDeFonte s1{T::script, "'sha256-A'"}, s2{T::script, "'sha256-B'"},
      e1{T::estilo, "'sha256-C'"};
  struct Caso {
    const char* politica;
    std::vector<HashDeFonte> hashes;
    const char* esperado;
  };
  // Hashes join script-src or style-src, adding 'self' when the directive is created or extended;
  // a hash already there is not repeated; extra spaces and empty directives are dropped.
  const Caso casos[] = {
      {"default-src 'self'", {}, "default-src 'self'"},
      {"default-src 'self'",
       {s1, s2},
       "default-src 'self'; script-src 'self' 'sha256-A' 'sha256-B'"},
      {"script-src https://x", {s1}, "script-src https://x 'self' 'sha256-A'"},
      {"script-src 'self' 'sha256-A'", {s1}, "script-src 'self' 'sha256-A'"},
      {"  default-src  'self' ;;img-src data: ",
       {s1},
       "default-src 'self'; img-src data:; script-src 'self' 'sha256-A'"},
      {"style-src 'self'", {e1}, "style-src 'self' 'sha256-C'"},
      // A hash would switch the inline allowance off.
      {"style-src 'self' 'unsafe-inline'", {e1}, "style-src 'self' 'unsafe-inline'"},
      {"", {e1, s1}, "script-src 'self' 'sha256-A'; style-src 'self' 'sha256-C'"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(app::completar_politica(c.politica, c.hashes), c.esperado) << c.politica;
  }
}

TEST(Ativos, TiposDeConteudo) {
  // Extensions match regardless of case; a dot in a folder name is no extension.
  const std::pair<const char*, const char*> casos[] = {
      {"/index.html", "text/html; charset=utf-8"},
      {"/assets/a-x.js", "text/javascript; charset=utf-8"},
      {"/assets/a-x.css", "text/css; charset=utf-8"},
      {"/assets/logo-x.PNG", "image/png"},
      {"/assets/inter-latin-400-normal-x.woff2", "font/woff2"},
      {"/assets/inter-latin-400-normal-x.woff", "font/woff"},
      {"/assets/x.svg", "image/svg+xml"},
      {"/assets.d/LEIAME", "application/octet-stream"},
      {"/sem", "application/octet-stream"},
  };
  for (const auto& [chave, tipo] : casos) EXPECT_EQ(app::tipo_do_arquivo(chave), tipo) << chave;
}

TEST(Icones, SeteTamanhosEmPng) {
  for (int lado : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string chave = "/" + std::to_string(lado) + "x" + std::to_string(lado) + ".png";
    SCOPED_TRACE(chave);
    auto png = ler_ativo(app::icones(), chave);
    ASSERT_TRUE(png);
    ASSERT_GT(png->size(), 24u);
    // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length, so its type
    // starts at byte 12 and IHDR's width and height at 16 and 20.
    EXPECT_EQ(png->substr(0, 8), "\x89PNG\r\n\x1a\n");
    const auto be32 = [&](std::size_t i) {
      return (static_cast<unsigned char>((*png)[i]) << 24) |
             (static_cast<unsigned char>((*png)[i + 1]) << 16) |
             (static_cast<unsigned char>((*png)[i + 2]) << 8) |
             static_cast<unsigned char>((*png)[i + 3]);
    };
    EXPECT_EQ(png->substr(12, 4), "IHDR");
    EXPECT_EQ(be32(16), lado);
    EXPECT_EQ(be32(20), lado);
    // Byte 25 is IHDR's colour type.
    EXPECT_EQ((*png)[25], 6) << "RGBA";
  }
  // Exactly the seven sizes above, with no other files in the icon table.
  EXPECT_EQ(app::icones().arquivos.slots.size(), 7u);
}

}  // namespace
