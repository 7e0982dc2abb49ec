// Bounded decoding of PNG (libpng), JPEG (libjpeg-turbo) and WebP (libwebp).
//
// libpng and libjpeg report errors by longjmp. Each decoder keeps every C++ object in a record
// built before its setjmp, so a jump skips no destructor; the records are released on the way
// out as usual.

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <png.h>
#include <webp/decode.h>
#include <webp/demux.h>

#include <bit>
#include <csetjmp>
#include <cstring>
#include <new>

#include "colecao/foto.hpp"

namespace foto {

namespace {

using Falha = std::unexpected<std::string>;

// Width × height × bytes per pixel against the bounds, in the order every kind shares.
std::optional<std::string> conferir_limites(std::uint64_t largura, std::uint64_t altura,
                                            std::uint64_t bytes_por_pixel, const Limites& limites) {
  // Memory is tested before the side, so a picture that breaks both bounds reports
  // LIMITE_DE_MEMORIA. Example: 30,000 × 30,000 grey at 8 bits is 900,000,000 bytes, within 1 GiB,
  // so it fails on the side instead.
  if (largura * altura * bytes_por_pixel > limites.memoria) return std::string(LIMITE_DE_MEMORIA);
  if (largura > limites.lado || altura > limites.lado) return std::string(LIMITE_DE_TAMANHO);
  return std::nullopt;
}

// Sizes the picture's buffer; false when the memory is not there.
bool reservar(Imagem& imagem) noexcept {
  // A failed allocation throws bad_alloc. Catching it lets this noexcept function answer false
  // instead of terminating.
  try {
    imagem.dados.resize(std::size_t{imagem.largura} * imagem.altura * imagem.bytes_por_pixel());
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// PNG stores header numbers most significant byte first.
std::uint32_t big_endian(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}

// --- PNG ---

struct Png {
  // The whole file. `lido` counts the bytes ler_png has already handed to libpng, so it never
  // exceeds the span's size.
  std::span<const std::uint8_t> conteudo;
  std::size_t lido = 0;
  // Borrowed from the caller for the length of the decode.
  const Limites* limites = nullptr;
  Imagem imagem;
  // One pointer per output row, each into `imagem.dados`.
  std::vector<png_bytep> linhas;
  // Set by erro_png just before its jump, or directly by the checks that return false.
  std::string falha;
  png_structp png = nullptr;
  png_infop info = nullptr;

  // Runs however far decoding got, including after a longjmp back into decodificar_png_em.
  ~Png() { png_destroy_read_struct(&png, &info, nullptr); }
};

// libpng's read callback copies the next `tamanho` bytes. Because `lido` never passes the size,
// the subtraction cannot wrap. A request beyond the end raises a libpng error instead of reading
// past the span.
void ler_png(png_structp png, png_bytep destino, png_size_t tamanho) {
  auto* d = static_cast<Png*>(png_get_io_ptr(png));
  if (tamanho > d->conteudo.size() - d->lido) png_error(png, "unexpected end of file");
  std::memcpy(destino, d->conteudo.data() + d->lido, tamanho);
  d->lido += tamanho;
}

// libpng's error handler must not return: it records the text and jumps back to the setjmp in
// decodificar_png_em.
[[noreturn]] void erro_png(png_structp png, png_const_charp mensagem) {
  auto* d = static_cast<Png*>(png_get_error_ptr(png));
  d->falha = mensagem ? mensagem : "PNG error";
  png_longjmp(png, 1);
}

// Warnings are dropped; only errors end decoding.
void aviso_png(png_structp, png_const_charp) {}

// Everything after the setjmp; a libpng error jumps back to it with `falha` set.
bool decodificar_png_em(Png& d) {
  png_structp png = d.png;
  png_infop info = d.info;
  // A nonzero return means erro_png jumped here with `falha` already set. `png` and `info` are not
  // changed after this point, so they stay valid after the jump.
  if (setjmp(png_jmpbuf(png))) return false;
  // Our bounds decide, not libpng's own default limits.
  png_set_user_limits(png, 0x7fffffff, 0x7fffffff);
  png_set_read_fn(png, &d, ler_png);
  png_read_info(png, info);

  const png_byte tipo = png_get_color_type(png, info);
  const png_byte bits = png_get_bit_depth(png, info);
  // Transformations requested before png_read_update_info. Palettes become RGB, grey below 8 bits
  // becomes 8, and tRNS becomes an alpha channel. A file with 16 bits is byte-swapped on
  // little-endian machines, because PNG stores samples big-endian and Imagem wants the machine's
  // order.
  if (tipo == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (tipo == PNG_COLOR_TYPE_GRAY && bits < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (bits == 16 && std::endian::native == std::endian::little) png_set_swap(png);
  // Without this, an Adam7 interlaced file would not come out as finished rows from
  // png_read_image.
  png_set_interlace_handling(png);
  // After this call the channels and depth read below reflect the transformations. For example, a
  // palette file with tRNS reports 4 channels at 8 bits.
  png_read_update_info(png, info);

  const std::uint32_t largura = png_get_image_width(png, info);
  const std::uint32_t altura = png_get_image_height(png, info);
  const unsigned canais = png_get_channels(png, info);
  const bool dezesseis = png_get_bit_depth(png, info) == 16;
  if (canais < 1 || canais > 4) {
    d.falha = "unsupported PNG layout";
    return false;
  }
  // Bytes per pixel of the transformed layout: RGBA at 16 bits gives 4 × 2 = 8.
  if (auto f = conferir_limites(largura, altura, canais * (dezesseis ? 2u : 1u), *d.limites)) {
    d.falha = *f;
    return false;
  }
  d.imagem = Imagem{largura, altura, static_cast<Canais>(canais), dezesseis, {}};
  if (!reservar(d.imagem)) {
    d.falha = std::string(LIMITE_DE_MEMORIA);
    return false;
  }
  // The row table is an allocation of its own, and its failure is reported as the memory bound
  // too.
  try {
    d.linhas.resize(altura);
  } catch (const std::bad_alloc&) {
    d.falha = std::string(LIMITE_DE_MEMORIA);
    return false;
  }
  const std::size_t passo = std::size_t{largura} * d.imagem.bytes_por_pixel();
  // Row y starts y × passo bytes in. For example, a 100-pixel RGB row at 8 bits is 300 bytes.
  for (std::uint32_t y = 0; y < altura; ++y) d.linhas[y] = d.imagem.dados.data() + y * passo;
  png_read_image(png, d.linhas.data());
  return true;
}

std::expected<Imagem, std::string> decodificar_png(std::span<const std::uint8_t> conteudo,
                                                   const Limites& limites) {
  // The header's size is checked before libpng reads anything else.
  if (conteudo.size() >= 24 && std::memcmp(conteudo.data() + 12, "IHDR", 4) == 0) {
    if (big_endian(conteudo.data() + 16) > limites.lado ||
        big_endian(conteudo.data() + 20) > limites.lado) {
      return Falha(std::string(LIMITE_DE_TAMANHO));
    }
  }
  Png d;
  d.conteudo = conteudo;
  d.limites = &limites;
  // `&d` is passed as the error pointer so erro_png can find the record.
  d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, erro_png, aviso_png);
  if (d.png) d.info = png_create_info_struct(d.png);
  if (!d.png || !d.info) return Falha("out of memory");
  if (!decodificar_png_em(d)) return Falha(std::move(d.falha));
  return std::move(d.imagem);
}

// --- JPEG ---

struct Jpeg {
  // Must stay the first member: erro_jpeg converts the error manager's address into the record's.
  jpeg_error_mgr erros{};
  // Jump target that erro_jpeg returns to.
  std::jmp_buf salto;
  jpeg_decompress_struct cinfo{};
  // Tells the destructor whether jpeg_create_decompress ran.
  bool criado = false;
  std::span<const std::uint8_t> conteudo;
  const Limites* limites = nullptr;
  Imagem imagem;
  std::vector<std::uint8_t> linha;  // one CMYK row
  std::string falha;

  ~Jpeg() {
    if (criado) jpeg_destroy_decompress(&cinfo);
  }
};

[[noreturn]] void erro_jpeg(j_common_ptr cinfo) {
  // `erros` is the first member, so the error manager's address is the record's.
  auto* d = reinterpret_cast<Jpeg*>(cinfo->err);
  const int codigo = cinfo->err->msg_code;
  // Allocation failures inside libjpeg are reported with the same text as the memory bound, so
  // callers see one message for both.
  if (codigo == JERR_OUT_OF_MEMORY || codigo == JERR_NO_BACKING_STORE) {
    d->falha = std::string(LIMITE_DE_MEMORIA);
  } else {
    char texto[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, texto);
    d->falha = texto;
  }
  // Returns into decodificar_jpeg_em's setjmp, which then answers false.
  std::longjmp(d->salto, 1);
}

// Warnings about damaged data are not failures: the decoder fills in what is missing.
void mensagem_jpeg(j_common_ptr, int) {}

// Adobe applications store CMYK inverted, which is what almost every CMYK JPEG holds.
void cmyk_para_rgb(const std::uint8_t* cmyk, std::uint8_t* rgb, std::uint32_t largura,
                   bool invertido) {
  for (std::uint32_t x = 0; x < largura; ++x, cmyk += 4, rgb += 3) {
    // Each RGB channel is the ink's complement times the key's complement, rounded. With an Adobe
    // file, v = 255 and k = 128 give (255 × 128 + 127) / 255 = 128.
    const std::uint32_t k = invertido ? cmyk[3] : 255u - cmyk[3];
    for (int c = 0; c < 3; ++c) {
      const std::uint32_t v = invertido ? cmyk[c] : 255u - cmyk[c];
      rgb[c] = static_cast<std::uint8_t>((v * k + 127) / 255);
    }
  }
}

bool decodificar_jpeg_em(Jpeg& d) {
  jpeg_decompress_struct* cinfo = &d.cinfo;
  // The setjmp comes before jpeg_create_decompress, so an error during creation also lands here.
  if (setjmp(d.salto)) return false;
  jpeg_create_decompress(cinfo);
  d.criado = true;
  jpeg_mem_src(cinfo, d.conteudo.data(), static_cast<unsigned long>(d.conteudo.size()));
  jpeg_read_header(cinfo, TRUE);

  const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
  const bool cinza = cinfo->jpeg_color_space == JCS_GRAYSCALE;
  // CMYK and YCCK are requested as CMYK and converted row by row below. Grey stays grey, and every
  // other colour space is requested as RGB.
  cinfo->out_color_space = cmyk ? JCS_CMYK : cinza ? JCS_GRAYSCALE : JCS_RGB;
  const unsigned canais = cinza ? 1 : 3;
  const std::uint32_t largura = cinfo->image_width;
  const std::uint32_t altura = cinfo->image_height;
  // A CMYK picture is checked as 3 channels because the stored picture is RGB. Its single 4-byte
  // row is allocated separately.
  if (auto f = conferir_limites(largura, altura, canais, *d.limites)) {
    d.falha = *f;
    return false;
  }
  const std::uint64_t imagem_bytes = std::uint64_t{largura} * altura * canais;
  // What the picture leaves of the budget bounds the decoder's own buffers (a progressive
  // file keeps every coefficient of the picture until its last scan).
  cinfo->mem->max_memory_to_use = static_cast<long>(d.limites->memoria - imagem_bytes);

  // Starting makes the decoder's buffers, which fails before the picture's own is made.
  jpeg_start_decompress(cinfo);
  d.imagem = Imagem{largura, altura, cinza ? Canais::cinza : Canais::rgb, false, {}};
  if (!reservar(d.imagem)) {
    d.falha = std::string(LIMITE_DE_MEMORIA);
    return false;
  }
  // The buffers were sized from the header. A different output size or component count (4 for
  // CMYK) would overrun them.
  if (cinfo->output_width != largura || cinfo->output_height != altura ||
      cinfo->output_components != static_cast<int>(cmyk ? 4 : canais)) {
    d.falha = "unexpected JPEG output layout";
    return false;
  }
  const std::size_t passo = std::size_t{largura} * canais;
  if (cmyk) {
    try {
      d.linha.resize(std::size_t{largura} * 4);
    } catch (const std::bad_alloc&) {
      d.falha = std::string(LIMITE_DE_MEMORIA);
      return false;
    }
  }
  // `output_scanline` counts the rows delivered so far, so each pass starts where the previous one
  // stopped.
  while (cinfo->output_scanline < altura) {
    std::uint8_t* destino = d.imagem.dados.data() + cinfo->output_scanline * passo;
    if (cmyk) {
      JSAMPROW linha = d.linha.data();
      jpeg_read_scanlines(cinfo, &linha, 1);
      cmyk_para_rgb(d.linha.data(), destino, largura, cinfo->saw_Adobe_marker);
    } else {
      // Up to 16 rows per call, written straight into the picture. For 1000 rows, the last call
      // asks for the 8 that remain after 992.
      JSAMPROW linhas[16];
      const JDIMENSION quantas = std::min<JDIMENSION>(16, altura - cinfo->output_scanline);
      for (JDIMENSION i = 0; i < quantas; ++i) linhas[i] = destino + i * passo;
      jpeg_read_scanlines(cinfo, linhas, quantas);
    }
  }
  return true;
}

std::expected<Imagem, std::string> decodificar_jpeg(std::span<const std::uint8_t> conteudo,
                                                    const Limites& limites) {
  Jpeg d;
  d.conteudo = conteudo;
  d.limites = &limites;
  // The defaults come first. Then failures are routed to erro_jpeg and warnings are silenced,
  // before decodificar_jpeg_em creates the decompressor.
  d.cinfo.err = jpeg_std_error(&d.erros);
  d.erros.error_exit = erro_jpeg;
  d.erros.emit_message = mensagem_jpeg;
  if (!decodificar_jpeg_em(d)) return Falha(std::move(d.falha));
  return std::move(d.imagem);
}

// --- WebP ---

std::string texto_webp(VP8StatusCode codigo) {
  switch (codigo) {
    case VP8_STATUS_OUT_OF_MEMORY:
      return "out of memory";
    case VP8_STATUS_INVALID_PARAM:
      return "invalid WebP parameter";
    case VP8_STATUS_BITSTREAM_ERROR:
      return "invalid WebP bitstream";
    case VP8_STATUS_UNSUPPORTED_FEATURE:
      return "unsupported WebP feature";
    case VP8_STATUS_NOT_ENOUGH_DATA:
      return "unexpected end of WebP data";
    default:
      return "WebP decoding failed";
  }
}

// The first frame of an animation, composed on its canvas.
std::expected<Imagem, std::string> primeiro_quadro(std::span<const std::uint8_t> conteudo,
                                                   Imagem imagem) {
  // RGBA without worker threads. The canvas is always 4 bytes per pixel, matching the RGBA layout
  // that decodificar_webp reserved for animations.
  WebPAnimDecoderOptions opcoes;
  if (!WebPAnimDecoderOptionsInit(&opcoes)) return Falha("WebP decoding failed");
  opcoes.color_mode = MODE_RGBA;
  opcoes.use_threads = 0;
  const WebPData dados{conteudo.data(), conteudo.size()};
  WebPAnimDecoder* decodificador = WebPAnimDecoderNew(&dados, &opcoes);
  if (!decodificador) return Falha("invalid WebP animation");
  WebPAnimInfo info;
  std::uint8_t* quadro = nullptr;
  int instante = 0;
  // The canvas must have the size that was checked and reserved. The frame belongs to the decoder,
  // so it is copied out before WebPAnimDecoderDelete.
  const bool ok = WebPAnimDecoderGetInfo(decodificador, &info) &&
                  info.canvas_width == imagem.largura && info.canvas_height == imagem.altura &&
                  WebPAnimDecoderGetNext(decodificador, &quadro, &instante);
  if (ok) std::memcpy(imagem.dados.data(), quadro, imagem.dados.size());
  WebPAnimDecoderDelete(decodificador);
  if (!ok) return Falha("invalid WebP animation");
  return imagem;
}

std::expected<Imagem, std::string> decodificar_webp(std::span<const std::uint8_t> conteudo,
                                                    const Limites& limites) {
  WebPBitstreamFeatures f;
  if (const auto codigo = WebPGetFeatures(conteudo.data(), conteudo.size(), &f);
      codigo != VP8_STATUS_OK) {
    return Falha(texto_webp(codigo));
  }
  if (f.width <= 0 || f.height <= 0) return Falha("invalid WebP size");
  // An animation is always treated as having alpha, because its canvas is decoded as RGBA.
  const bool alfa = f.has_alpha || f.has_animation;
  const std::uint64_t largura = static_cast<std::uint64_t>(f.width);
  const std::uint64_t altura = static_cast<std::uint64_t>(f.height);
  const unsigned canais = alfa ? 4 : 3;
  if (auto falha = conferir_limites(largura, altura, canais, limites)) return Falha(*falha);
  // The decoder's own buffers: an animation keeps two canvases and decodes a frame; a lossless
  // picture is decoded whole into 32-bit pixels first.
  const std::uint64_t quadro = largura * altura * 4;
  // `f.format` is 2 for a lossless picture. For 4000 × 3000, quadro is 48,000,000 bytes: a
  // lossless picture with alpha then needs 96,000,000 in total, and an animation 4 × 48,000,000.
  const std::uint64_t trabalho = f.has_animation ? 3 * quadro : f.format == 2 ? quadro : 0;
  if (largura * altura * canais + trabalho > limites.memoria) {
    return Falha(std::string(LIMITE_DE_MEMORIA));
  }

  Imagem imagem{static_cast<std::uint32_t>(largura),
                static_cast<std::uint32_t>(altura),
                alfa ? Canais::rgba : Canais::rgb,
                false,
                {}};
  if (!reservar(imagem)) return Falha(std::string(LIMITE_DE_MEMORIA));
  if (f.has_animation) return primeiro_quadro(conteudo, std::move(imagem));

  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) return Falha("WebP decoding failed");
  config.output.colorspace = alfa ? MODE_RGBA : MODE_RGB;
  // With external memory, libwebp decodes straight into `imagem.dados`, with rows width × channels
  // bytes apart.
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = imagem.dados.data();
  config.output.u.RGBA.stride = static_cast<int>(largura * canais);
  config.output.u.RGBA.size = imagem.dados.size();
  const VP8StatusCode codigo = WebPDecode(conteudo.data(), conteudo.size(), &config);
  // Called on both outcomes. With external memory, this does not release `imagem.dados`.
  WebPFreeDecBuffer(&config.output);
  if (codigo != VP8_STATUS_OK) return Falha(texto_webp(codigo));
  return imagem;
}

}  // namespace

std::expected<Imagem, std::string> decodificar(Formato formato,
                                               std::span<const std::uint8_t> conteudo,
                                               const Limites& limites) {
  // Only the three decodable kinds reach a decoder; every other kind fails here.
  switch (formato) {
    case Formato::png:
      return decodificar_png(conteudo, limites);
    case Formato::jpeg:
      return decodificar_jpeg(conteudo, limites);
    case Formato::webp:
      return decodificar_webp(conteudo, limites);
    default:
      return Falha("unsupported image format");
  }
}

}  // namespace foto
