/*
 * Builds image files in memory for the photo tests: synthetic RGB pictures, PNG through libpng
 * with a write callback into a byte vector, JPEG through the libjpeg builder, EXIF blocks laid out
 * by hand in either byte order, WebP stills and animations through libwebp, and PNG or JPEG
 * headers that claim sizes their data never holds. Each builder returns a fresh Bytes and releases
 * what its library allocated before returning. Problems show as non-fatal gtest failures, so a
 * test keeps running with an empty or partial result.
 */
#pragma once
// Image files made in code for the photo tests: PNG (libpng), JPEG (libjpeg, with an EXIF
// segment when asked), WebP (libwebp, animations with its muxer), EXIF blocks, and headers
// patched to claim other sizes.

#include <gtest/gtest.h>
#include <png.h>
#include <webp/encode.h>
#include <webp/mux.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "colecao/foto.hpp"
#include "colecao/tests/foto_jpeg_teste.hpp"

namespace foto_teste {

inline std::span<const std::uint8_t> bytes(const std::string& s) {
  // A view over the string's own bytes; the string must outlive it.
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}
inline std::string texto(const Bytes& b) {
  return {b.begin(), b.end()};
}

// A picture that differs in every pixel and channel, so any misplaced sample shows.
inline foto::ImagemRGB padrao(std::uint32_t largura, std::uint32_t altura) {
  foto::ImagemRGB imagem{largura, altura, {}};
  imagem.dados.resize(std::size_t{largura} * altura * 3);
  for (std::uint32_t y = 0; y < altura; ++y) {
    for (std::uint32_t x = 0; x < largura; ++x) {
      std::uint8_t* p = imagem.dados.data() + (std::size_t{y} * largura + x) * 3;
      // The casts wrap each channel modulo 256.
      p[0] = static_cast<std::uint8_t>(x * 7 + y);
      p[1] = static_cast<std::uint8_t>(y * 5 + x * 3);
      p[2] = static_cast<std::uint8_t>((x ^ y) * 11);
    }
  }
  return imagem;
}

// A uniform picture.
inline foto::ImagemRGB liso(std::uint32_t largura, std::uint32_t altura, std::uint8_t r,
                            std::uint8_t g, std::uint8_t b) {
  foto::ImagemRGB imagem{largura, altura, {}};
  // Reserving first spares the reallocations of one insert per pixel.
  imagem.dados.reserve(std::size_t{largura} * altura * 3);
  for (std::size_t i = 0; i < std::size_t{largura} * altura; ++i) {
    imagem.dados.insert(imagem.dados.end(), {r, g, b});
  }
  return imagem;
}

// --- PNG ---

struct Png {
  std::uint32_t largura = 1;
  std::uint32_t altura = 1;
  int tipo = PNG_COLOR_TYPE_RGB;
  int bits = 8;
  // One value per sample, row by row, samples per pixel as the colour type has them (1 for
  // palette indices).
  std::vector<std::uint16_t> amostras;
  // Written as PLTE when not empty; palette types need it.
  std::vector<png_color> paleta;
  // One alpha per palette entry, written as tRNS.
  std::vector<png_byte> alfas_da_paleta;
  // A single transparent colour for grey or RGB types, also written as tRNS.
  std::optional<png_color_16> transparente;
  bool entrelacado = false;
};

inline void escrever_png(png_structp png, png_bytep dados, png_size_t n) {
  // libpng hands back the Bytes given to png_set_write_fn; each call appends the next piece of the
  // file.
  auto* saida = static_cast<Bytes*>(png_get_io_ptr(png));
  saida->insert(saida->end(), dados, dados + n);
}

// The libpng calls, apart from every C++ object, for a setjmp to come back to.
inline bool escrever_png_em(png_structp png, png_infop info, const Png& p, png_bytepp linhas,
                            Bytes* saida) {
  // setjmp returns nonzero when libpng jumps back on an error, and the write reports failure.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, saida, escrever_png, nullptr);
  png_set_IHDR(png, info, p.largura, p.altura, p.bits, p.tipo,
               p.entrelacado ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!p.paleta.empty()) {
    png_set_PLTE(png, info, p.paleta.data(), static_cast<int>(p.paleta.size()));
  }
  if (!p.alfas_da_paleta.empty()) {
    png_set_tRNS(png, info, p.alfas_da_paleta.data(), static_cast<int>(p.alfas_da_paleta.size()),
                 nullptr);
  }
  if (p.transparente) {
    png_color_16 cor = *p.transparente;
    png_set_tRNS(png, info, nullptr, 0, &cor);
  }
  png_write_info(png, info);
  // Samples below 8 bits arrive one per byte; packing makes libpng put several in each byte.
  if (p.bits < 8) png_set_packing(png);
  png_write_image(png, linhas);
  png_write_end(png, info);
  return true;
}

inline Bytes png(const Png& p) {
  // Samples per pixel by colour type; a palette index is one sample.
  const int canais = p.tipo == PNG_COLOR_TYPE_GRAY || p.tipo == PNG_COLOR_TYPE_PALETTE ? 1
                     : p.tipo == PNG_COLOR_TYPE_GRAY_ALPHA                             ? 2
                     : p.tipo == PNG_COLOR_TYPE_RGB                                    ? 3
                                                                                       : 4;
  const std::size_t amostras = std::size_t{p.largura} * canais;
  // 16-bit samples take two bytes, stored most significant first as PNG requires.
  const std::size_t por_linha = amostras * (p.bits == 16 ? 2 : 1);
  // amostras must hold altura × largura × canais values; rows are read from it without a bound
  // check.
  std::vector<png_byte> linhas(p.altura * por_linha);
  std::vector<png_bytep> ponteiros(p.altura);
  for (std::uint32_t y = 0; y < p.altura; ++y) {
    png_bytep linha = linhas.data() + y * por_linha;
    ponteiros[y] = linha;
    for (std::size_t i = 0; i < amostras; ++i) {
      const std::uint16_t v = p.amostras[y * amostras + i];
      if (p.bits == 16) {
        linha[2 * i] = static_cast<png_byte>(v >> 8);
        linha[2 * i + 1] = static_cast<png_byte>(v);
      } else {
        linha[i] = static_cast<png_byte>(v);
      }
    }
  }
  Bytes saida;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  const bool ok = escrever_png_em(png, info, p, ponteiros.data(), &saida);
  // The structs are destroyed whether or not the write succeeded.
  png_destroy_write_struct(&png, &info);
  // On failure the test fails but the bytes written so far are still returned.
  EXPECT_TRUE(ok) << "libpng could not write the fixture";
  return saida;
}

inline void chunk(Bytes& saida, const char* tipo, const Bytes& corpo) {
  // A chunk is its big-endian length, four type bytes, the body and a CRC.
  const std::uint32_t n = static_cast<std::uint32_t>(corpo.size());
  saida.insert(saida.end(), {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                             static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
  const std::size_t inicio = saida.size();
  saida.insert(saida.end(), tipo, tipo + 4);
  saida.insert(saida.end(), corpo.begin(), corpo.end());
  // The CRC covers the type and the body, not the length, hence the start taken after the length
  // is written.
  const uLong crc = crc32(0, saida.data() + inicio, static_cast<uInt>(saida.size() - inicio));
  saida.insert(saida.end(),
               {static_cast<std::uint8_t>(crc >> 24), static_cast<std::uint8_t>(crc >> 16),
                static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc)});
}

// A PNG whose header claims largura × altura, followed by a few bytes of image data: enough
// for a decoder to read the header and start, never enough for the picture.
inline Bytes cabecalho_png(std::uint32_t largura, std::uint32_t altura, std::uint8_t tipo,
                           std::uint8_t bits) {
  Bytes saida = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  const auto be = [](std::uint32_t v) {
    return Bytes{static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                 static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
  };
  Bytes ihdr = be(largura);
  const Bytes a = be(altura);
  ihdr.insert(ihdr.end(), a.begin(), a.end());
  // IHDR ends with bit depth, colour type, and zero compression, filter and interlace methods: 13
  // bytes in all.
  ihdr.insert(ihdr.end(), {bits, tipo, 0, 0, 0});
  chunk(saida, "IHDR", ihdr);
  // A palette type needs PLTE before IDAT; one black entry is enough for a header.
  if (tipo == PNG_COLOR_TYPE_PALETTE) chunk(saida, "PLTE", {0, 0, 0});
  // IDAT begins with the zlib header 78 9C and stops after a few bytes, long before any real
  // picture.
  chunk(saida, "IDAT", {0x78, 0x9c, 0x63, 0x00, 0x00});
  chunk(saida, "IEND", {});
  return saida;
}

// --- JPEG ---

inline Bytes jpeg(const foto::ImagemRGB& imagem, Bytes app1 = {}, int qualidade = 95) {
  // Three components from an RGB picture; progressivo keeps its false default.
  return jpeg(Jpeg{imagem.largura, imagem.altura, 3, imagem.dados, qualidade, std::move(app1)});
}

// An EXIF block ("Exif\0\0" and a TIFF structure) whose first directory holds one other tag
// and then the orientation, of the given TIFF type and count; a count above what fits in the
// entry puts the values after the directory.
inline Bytes exif(std::uint32_t orientacao, bool grande = false, std::uint16_t tipo = 3,
                  std::uint32_t contagem = 1) {
  // The six-byte "Exif\0\0" prefix; every TIFF offset after it counts from the byte-order mark,
  // not from here.
  Bytes b = {'E', 'x', 'i', 'f', 0, 0};
  const auto u16 = [&](std::uint16_t v) {
    if (grande) {
      b.insert(b.end(), {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
    } else {
      b.insert(b.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
    }
  };
  const auto u32 = [&](std::uint32_t v) {
    if (grande) {
      u16(static_cast<std::uint16_t>(v >> 16));
      u16(static_cast<std::uint16_t>(v));
    } else {
      u16(static_cast<std::uint16_t>(v));
      u16(static_cast<std::uint16_t>(v >> 16));
    }
  };
  b.insert(b.end(), grande ? std::initializer_list<std::uint8_t>{'M', 'M'}
                           : std::initializer_list<std::uint8_t>{'I', 'I'});
  u16(42);
  // The first directory starts at offset 8, right after the TIFF header.
  u32(8);
  // Two entries: the description, then the orientation.
  u16(2);
  // ImageDescription (ASCII "x"), then the orientation.
  u16(0x010e), u16(2), u32(2), b.insert(b.end(), {'x', 0, 0, 0});
  // BYTE is 1 byte, LONG 4, and every other type, RATIONAL included, is sized as 2 here.
  const std::size_t tamanho = tipo == 1 ? 1 : tipo == 4 ? 4 : 2;
  // Values that need more than the entry's 4 bytes go after the directory.
  const bool fora = tamanho * contagem > 4;
  u16(0x0112), u16(tipo), u32(contagem);
  const auto valor = [&] {
    if (tamanho == 1) {
      b.push_back(static_cast<std::uint8_t>(orientacao));
    } else if (tamanho == 2) {
      u16(static_cast<std::uint16_t>(orientacao));
    } else {
      u32(orientacao);
    }
  };
  if (fora) {
    // 8 + 2 + 2 · 12 + 4 = 38: after the header, the entry count, both entries and the
    // next-directory link.
    u32(static_cast<std::uint32_t>(8 + 2 + 2 * 12 + 4));
  } else {
    // Inline values are left-aligned in the four-byte field and padded with zeros, so a big-endian
    // SHORT takes its first two bytes.
    const std::size_t antes = b.size();
    valor();
    while (b.size() < antes + 4) b.push_back(0);
  }
  u32(0);  // no next directory
  if (fora) {
    // Every one of the contagem values is the same orientation, laid out right after the link.
    // Example 8, big-endian, SHORT, 3: 6 bytes at offsets 38 to 43.
    for (std::uint32_t i = 0; i < contagem; ++i) valor();
  }
  return b;
}

// Rewrites the size in a JPEG's frame header (the first SOFn segment).
inline void definir_tamanho_jpeg(Bytes& j, std::uint16_t largura, std::uint16_t altura) {
  // From after SOI, the first FF C0, C1 or C2; the frame header is marker, length, precision, then
  // height at +5 and width at +7, and i + 9 < size keeps those four bytes inside.
  for (std::size_t i = 2; i + 9 < j.size(); ++i) {
    if (j[i] == 0xff && (j[i + 1] == 0xc0 || j[i + 1] == 0xc1 || j[i + 1] == 0xc2)) {
      j[i + 5] = static_cast<std::uint8_t>(altura >> 8);
      j[i + 6] = static_cast<std::uint8_t>(altura);
      j[i + 7] = static_cast<std::uint8_t>(largura >> 8);
      j[i + 8] = static_cast<std::uint8_t>(largura);
      return;
    }
  }
  // A non-fatal failure; the file stays unchanged.
  ADD_FAILURE() << "no frame header";
}

// --- WebP ---

inline Bytes webp_sem_perdas(std::uint32_t largura, std::uint32_t altura, const Bytes& pixels,
                             bool alfa) {
  std::uint8_t* saida = nullptr;
  const int w = static_cast<int>(largura), h = static_cast<int>(altura);
  // Rows are tightly packed, 4 or 3 bytes per pixel; a failed encode returns 0 and gives empty
  // bytes.
  const std::size_t n = alfa ? WebPEncodeLosslessRGBA(pixels.data(), w, h, w * 4, &saida)
                             : WebPEncodeLosslessRGB(pixels.data(), w, h, w * 3, &saida);
  Bytes b(saida, saida + n);
  WebPFree(saida);
  return b;
}

inline Bytes webp_com_perdas(const foto::ImagemRGB& imagem) {
  std::uint8_t* saida = nullptr;
  const int w = static_cast<int>(imagem.largura), h = static_cast<int>(imagem.altura);
  // Lossy at quality 90.
  const std::size_t n = WebPEncodeRGB(imagem.dados.data(), w, h, w * 3, 90, &saida);
  Bytes b(saida, saida + n);
  WebPFree(saida);
  return b;
}

// A lossless animation of RGBA frames of the canvas's size, 100 ms each.
inline Bytes webp_animado(std::uint32_t largura, std::uint32_t altura,
                          const std::vector<Bytes>& quadros) {
  WebPAnimEncoderOptions opcoes;
  WebPAnimEncoderOptionsInit(&opcoes);
  const int w = static_cast<int>(largura), h = static_cast<int>(altura);
  WebPAnimEncoder* codificador = WebPAnimEncoderNew(w, h, &opcoes);
  WebPConfig config;
  WebPConfigInit(&config);
  config.lossless = 1;
  // Each frame starts 100 ms after the one before it.
  int instante = 0;
  for (const Bytes& q : quadros) {
    WebPPicture figura;
    WebPPictureInit(&figura);
    // ARGB pictures are the input the lossless encoder works from.
    figura.use_argb = 1;
    figura.width = w;
    figura.height = h;
    WebPPictureImportRGBA(&figura, q.data(), w * 4);
    WebPAnimEncoderAdd(codificador, &figura, instante, &config);
    WebPPictureFree(&figura);
    instante += 100;
  }
  // The last call, with no frame, marks the end; its timestamp gives the last frame its 100 ms.
  WebPAnimEncoderAdd(codificador, nullptr, instante, nullptr);
  WebPData dados;
  WebPDataInit(&dados);
  WebPAnimEncoderAssemble(codificador, &dados);
  // Copied into Bytes before the library's buffer is cleared.
  Bytes b(dados.bytes, dados.bytes + dados.size);
  WebPDataClear(&dados);
  WebPAnimEncoderDelete(codificador);
  return b;
}

// The decoded picture, or a test failure.
inline foto::Imagem decodificar(const Bytes& b,
                                foto::Limites limites = foto::LIMITES_DA_IMPORTACAO) {
  const auto formato = foto::detectar_formato(b);
  // Non-fatal checks: on an unknown kind or a decoding error an empty Imagem comes back, so the
  // test goes on.
  EXPECT_TRUE(formato);
  if (!formato) return {};
  auto imagem = foto::decodificar(*formato, b, limites);
  EXPECT_TRUE(imagem) << imagem.error();
  return imagem ? std::move(*imagem) : foto::Imagem{};
}

}  // namespace foto_teste
