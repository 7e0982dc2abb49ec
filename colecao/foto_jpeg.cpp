// The JPEG of a stored photo (libjpeg-turbo), made in memory, then written by the verified
// write. libjpeg reports errors by longjmp: every C++ object lives in the record built before
// the setjmp, so a jump skips no destructor.

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <csetjmp>

#include "colecao/foto.hpp"

namespace foto {

namespace {

struct Codificador {
  jpeg_error_mgr erros{};
  std::jmp_buf salto;
  jpeg_compress_struct cinfo{};
  bool criado = false;
  unsigned char* memoria = nullptr;
  unsigned long tamanho = 0;
  std::string falha;

  ~Codificador() {
    if (criado) jpeg_destroy_compress(&cinfo);
    std::free(memoria);
  }
};

[[noreturn]] void erro_jpeg(j_common_ptr cinfo) {
  // `erros` is the first member, so the error manager's address is the record's.
  auto* c = reinterpret_cast<Codificador*>(cinfo->err);
  char texto[JMSG_LENGTH_MAX];
  (*cinfo->err->format_message)(cinfo, texto);
  c->falha = texto;
  std::longjmp(c->salto, 1);
}

void mensagem_jpeg(j_common_ptr, int) {}

bool codificar_em(Codificador& c, const ImagemRGB& imagem, int qualidade) {
  jpeg_compress_struct* cinfo = &c.cinfo;
  if (setjmp(c.salto)) return false;
  jpeg_create_compress(cinfo);
  c.criado = true;
  jpeg_mem_dest(cinfo, &c.memoria, &c.tamanho);
  cinfo->image_width = imagem.largura;
  cinfo->image_height = imagem.altura;
  cinfo->input_components = 3;
  cinfo->in_color_space = JCS_RGB;
  // YCbCr, JFIF header, the standard Huffman tables, no Adobe marker.
  jpeg_set_defaults(cinfo);
  // The example tables scaled by 200 − 2q percent, each entry (e × scale + 50) / 100 kept
  // within 1 and 255.
  jpeg_set_quality(cinfo, qualidade, TRUE);
  for (int i = 0; i < cinfo->num_components; ++i) {
    cinfo->comp_info[i].h_samp_factor = 1;
    cinfo->comp_info[i].v_samp_factor = 1;
  }
  cinfo->write_JFIF_header = TRUE;
  cinfo->JFIF_major_version = 1;
  cinfo->JFIF_minor_version = 2;
  cinfo->density_unit = 0;  // a pixel aspect ratio only
  cinfo->X_density = 1;
  cinfo->Y_density = 1;
  cinfo->write_Adobe_marker = FALSE;
  jpeg_start_compress(cinfo, TRUE);
  const std::size_t passo = std::size_t{imagem.largura} * 3;
  while (cinfo->next_scanline < cinfo->image_height) {
    JSAMPROW linhas[16];
    const JDIMENSION quantas = std::min<JDIMENSION>(16, imagem.altura - cinfo->next_scanline);
    for (JDIMENSION i = 0; i < quantas; ++i) {
      linhas[i] = const_cast<JSAMPROW>(imagem.dados.data() + (cinfo->next_scanline + i) * passo);
    }
    jpeg_write_scanlines(cinfo, linhas, quantas);
  }
  jpeg_finish_compress(cinfo);
  return true;
}

}  // namespace

std::expected<std::string, std::string> codificar_jpeg(const ImagemRGB& imagem, int qualidade) {
  Codificador c;
  c.cinfo.err = jpeg_std_error(&c.erros);
  c.erros.error_exit = erro_jpeg;
  c.erros.emit_message = mensagem_jpeg;
  if (!codificar_em(c, imagem, qualidade)) return std::unexpected(std::move(c.falha));
  return std::string(reinterpret_cast<const char*>(c.memoria), c.tamanho);
}

std::expected<void, Erro> gravar_jpeg(const ImagemRGB& imagem, const std::filesystem::path& destino,
                                      int qualidade) {
  auto bytes = codificar_jpeg(imagem, qualidade);
  if (!bytes) {
    return std::unexpected(Erro::gravacao(acervo::texto_do_caminho(destino), bytes.error()));
  }
  return acervo::gravar_seguro(destino, *bytes);
}

}  // namespace foto
