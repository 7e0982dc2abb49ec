#pragma once
// JPEG files made in code with libjpeg, as a camera or another program writes them: for the photo
// tests and the photo benchmark.

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace foto_teste {

using Bytes = std::vector<std::uint8_t>;

struct Jpeg {
  std::uint32_t largura = 1;
  std::uint32_t altura = 1;
  int componentes = 3;  // 1 grey, 3 RGB, 4 CMYK (stored inverted, with the Adobe marker)
  Bytes pixels;
  int qualidade = 95;
  Bytes app1;  // an APP1 segment's body (an EXIF block), when not empty
  bool progressivo = false;
};

inline Bytes jpeg(const Jpeg& j) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr erros;
  cinfo.err = jpeg_std_error(&erros);
  jpeg_create_compress(&cinfo);
  unsigned char* memoria = nullptr;
  unsigned long tamanho = 0;
  jpeg_mem_dest(&cinfo, &memoria, &tamanho);
  cinfo.image_width = j.largura;
  cinfo.image_height = j.altura;
  cinfo.input_components = j.componentes;
  cinfo.in_color_space = j.componentes == 1   ? JCS_GRAYSCALE
                         : j.componentes == 3 ? JCS_RGB
                                              : JCS_CMYK;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, j.qualidade, TRUE);
  if (j.progressivo) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  if (!j.app1.empty()) {
    jpeg_write_marker(&cinfo, JPEG_APP0 + 1, j.app1.data(), static_cast<unsigned>(j.app1.size()));
  }
  const std::size_t passo = std::size_t{j.largura} * j.componentes;
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW linha = const_cast<JSAMPROW>(j.pixels.data() + cinfo.next_scanline * passo);
    jpeg_write_scanlines(&cinfo, &linha, 1);
  }
  jpeg_finish_compress(&cinfo);
  Bytes saida(memoria, memoria + tamanho);
  jpeg_destroy_compress(&cinfo);
  std::free(memoria);
  return saida;
}

}  // namespace foto_teste
