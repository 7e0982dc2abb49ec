// Kinds of file, the EXIF orientation and the working image.

#include "colecao/foto.hpp"

#include <algorithm>
#include <cstring>

namespace foto {

namespace {

// --- Signatures ---

struct Assinatura {
  Formato formato;
  std::string_view bytes;
  std::string_view mascara;  // missing bytes count as FF
};

using namespace std::string_view_literals;

// Tried in this order; the first that matches decides.
constexpr Assinatura ASSINATURAS[] = {
    {Formato::png, "\x89PNG\r\n\x1a\n"sv, {}},
    {Formato::jpeg, "\xff\xd8\xff"sv, {}},
    {Formato::gif, "GIF89a"sv, {}},
    {Formato::gif, "GIF87a"sv, {}},
    {Formato::webp, "RIFF\0\0\0\0WEBP"sv, "\xff\xff\xff\xff\0\0\0\0"sv},
    {Formato::tiff, "MM\0\x2a"sv, {}},
    {Formato::tiff, "II\x2a\0"sv, {}},
    {Formato::dds, "DDS "sv, {}},
    {Formato::bmp, "BM"sv, {}},
    {Formato::ico, "\0\0\x01\0"sv, {}},
    {Formato::hdr, "#?RADIANCE"sv, {}},
    {Formato::avif, "\0\0\0\0ftypavif"sv, "\xff\xff\0\0"sv},
    {Formato::openexr, "v/1\x01"sv, {}},
    {Formato::qoi, "qoif"sv, {}},
    {Formato::pnm, "P1"sv, {}},
    {Formato::pnm, "P2"sv, {}},
    {Formato::pnm, "P3"sv, {}},
    {Formato::pnm, "P4"sv, {}},
    {Formato::pnm, "P5"sv, {}},
    {Formato::pnm, "P6"sv, {}},
    {Formato::pnm, "P7"sv, {}},
    {Formato::farbfeld, "farbfeld"sv, {}},
};

bool confere(const Assinatura& a, std::span<const std::uint8_t> conteudo) {
  if (conteudo.size() < a.bytes.size()) return false;
  for (std::size_t i = 0; i < a.bytes.size(); ++i) {
    const auto mascara = i < a.mascara.size() ? static_cast<std::uint8_t>(a.mascara[i]) : 0xff;
    if ((conteudo[i] & mascara) != static_cast<std::uint8_t>(a.bytes[i])) return false;
  }
  return true;
}

// --- EXIF ---

// Reads within one byte range only; every read past the end gives nothing.
class Bytes {
 public:
  Bytes(std::span<const std::uint8_t> dados, bool grande) : dados_(dados), grande_(grande) {}

  std::optional<std::uint32_t> ler(std::size_t pos, std::size_t tamanho) const {
    if (pos > dados_.size() || tamanho > dados_.size() - pos) return std::nullopt;
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < tamanho; ++i) {
      const std::uint32_t b = dados_[pos + (grande_ ? i : tamanho - 1 - i)];
      v = (v << 8) | b;
    }
    return v;
  }

 private:
  std::span<const std::uint8_t> dados_;
  bool grande_;  // big-endian ("MM")
};

// The orientation in a TIFF structure (the body of an Exif segment after "Exif\0\0").
std::uint32_t orientacao_do_tiff(std::span<const std::uint8_t> tiff) {
  if (tiff.size() < 8) return 1;
  bool grande = false;
  if (tiff[0] == 'M' && tiff[1] == 'M') {
    grande = true;
  } else if (!(tiff[0] == 'I' && tiff[1] == 'I')) {
    return 1;
  }
  const Bytes b(tiff, grande);
  if (b.ler(2, 2) != 42u) return 1;
  const auto diretorio = b.ler(4, 4);
  if (!diretorio) return 1;
  const auto entradas = b.ler(*diretorio, 2);
  if (!entradas) return 1;
  for (std::uint32_t e = 0; e < *entradas; ++e) {
    const std::size_t pos = std::size_t{*diretorio} + 2 + std::size_t{e} * 12;
    const auto etiqueta = b.ler(pos, 2);
    if (!etiqueta) return 1;
    if (*etiqueta != 0x0112) continue;
    const auto tipo = b.ler(pos + 2, 2);
    const auto quantos = b.ler(pos + 4, 4);
    if (!tipo || !quantos || *quantos == 0) return 1;
    std::size_t tamanho = 0;
    if (*tipo == 1) {
      tamanho = 1;  // BYTE
    } else if (*tipo == 3) {
      tamanho = 2;  // SHORT
    } else if (*tipo == 4) {
      tamanho = 4;  // LONG
    } else {
      return 1;
    }
    // Values of four bytes or less sit in the entry itself, others at the offset it gives.
    std::size_t onde = pos + 8;
    if (std::uint64_t{*quantos} * tamanho > 4) {
      const auto deslocamento = b.ler(pos + 8, 4);
      if (!deslocamento) return 1;
      onde = *deslocamento;
    }
    return b.ler(onde, tamanho).value_or(1);
  }
  return 1;
}

// --- Orientation ---

// Where the pixels of the turned picture come from in the source of size w × h: the byte offset
// of pixel (x, y) is inicio + x × passo_x + y × passo_y.
struct Origem {
  std::ptrdiff_t inicio = 0;
  std::ptrdiff_t passo_x = 0;
  std::ptrdiff_t passo_y = 0;
};

Origem origem(std::uint32_t orientacao, std::uint32_t w, std::uint32_t h, std::size_t bpp) {
  // The source column sx and row sy of (x, y) as sx = ax·x + bx·y + cx, sy = ay·x + by·y + cy.
  std::ptrdiff_t ax = 1, bx = 0, cx = 0, ay = 0, by = 1, cy = 0;
  const std::ptrdiff_t ultima_coluna = std::ptrdiff_t{w} - 1, ultima_linha = std::ptrdiff_t{h} - 1;
  switch (orientacao) {
    case 2:
      ax = -1, cx = ultima_coluna;
      break;
    case 3:
      ax = -1, cx = ultima_coluna, by = -1, cy = ultima_linha;
      break;
    case 4:
      by = -1, cy = ultima_linha;
      break;
    case 5:
      ax = 0, bx = 1, ay = 1, by = 0;
      break;
    case 6:
      ax = 0, bx = 1, ay = -1, by = 0, cy = ultima_linha;
      break;
    case 7:
      ax = 0, bx = -1, cx = ultima_coluna, ay = -1, by = 0, cy = ultima_linha;
      break;
    case 8:
      ax = 0, bx = -1, cx = ultima_coluna, ay = 1, by = 0;
      break;
  }
  const auto b = static_cast<std::ptrdiff_t>(bpp);
  const std::ptrdiff_t linha = std::ptrdiff_t{w} * b;
  return Origem{cy * linha + cx * b, ay * linha + ax * b, by * linha + bx * b};
}

// Copies pixels of `B` bytes tile by tile, so that reading down a column of the source stays
// in the cache.
template <std::size_t B>
void virar(const std::uint8_t* fonte, std::uint8_t* destino, std::uint32_t largura,
           std::uint32_t altura, const Origem& o) {
  constexpr std::uint32_t BLOCO = 64;
  for (std::uint32_t y0 = 0; y0 < altura; y0 += BLOCO) {
    const std::uint32_t y1 = std::min(altura, y0 + BLOCO);
    for (std::uint32_t x0 = 0; x0 < largura; x0 += BLOCO) {
      const std::uint32_t x1 = std::min(largura, x0 + BLOCO);
      for (std::uint32_t y = y0; y < y1; ++y) {
        std::uint8_t* d = destino + (std::size_t{y} * largura + x0) * B;
        std::ptrdiff_t f =
            o.inicio + std::ptrdiff_t{y} * o.passo_y + std::ptrdiff_t{x0} * o.passo_x;
        for (std::uint32_t x = x0; x < x1; ++x, d += B, f += o.passo_x) {
          std::memcpy(d, fonte + f, B);
        }
      }
    }
  }
}

// --- Samples ---

// A 16-bit sample to the nearest 8-bit value.
std::uint8_t para_8_bits(std::uint16_t v) {
  return static_cast<std::uint8_t>((std::uint32_t{v} + 128) / 257);
}

// The sample `i` of a pixel as 8 bits.
std::uint8_t amostra(const std::uint8_t* pixel, std::size_t i, bool dezesseis) {
  if (!dezesseis) return pixel[i];
  std::uint16_t v;
  std::memcpy(&v, pixel + 2 * i, 2);
  return para_8_bits(v);
}

std::uint8_t sobre_branco(std::uint8_t c, std::uint8_t a) {
  return static_cast<std::uint8_t>((std::uint32_t{c} * a + 255u * (255u - a)) / 255u);
}

// Converts to 8-bit RGB; `fundo` lays pixels with alpha over white, else alpha is dropped.
ImagemRGB converter(Imagem imagem, bool fundo) {
  if (imagem.canais == Canais::rgb && !imagem.dezesseis_bits) {
    return ImagemRGB{imagem.largura, imagem.altura, std::move(imagem.dados)};
  }
  const std::size_t pixels = std::size_t{imagem.largura} * imagem.altura;
  const std::size_t bpp = imagem.bytes_por_pixel();
  const bool dezesseis = imagem.dezesseis_bits;
  const bool cinza = imagem.canais == Canais::cinza || imagem.canais == Canais::cinza_alfa;
  const bool alfa = imagem.canais == Canais::cinza_alfa || imagem.canais == Canais::rgba;
  const std::size_t canal_alfa = cinza ? 1 : 3;
  ImagemRGB saida{imagem.largura, imagem.altura, std::vector<std::uint8_t>(pixels * 3)};
  const std::uint8_t* p = imagem.dados.data();
  std::uint8_t* q = saida.dados.data();
  for (std::size_t i = 0; i < pixels; ++i, p += bpp, q += 3) {
    std::uint8_t r = amostra(p, 0, dezesseis);
    std::uint8_t g = cinza ? r : amostra(p, 1, dezesseis);
    std::uint8_t b = cinza ? r : amostra(p, 2, dezesseis);
    if (alfa && fundo) {
      const std::uint8_t a = amostra(p, canal_alfa, dezesseis);
      r = sobre_branco(r, a);
      g = sobre_branco(g, a);
      b = sobre_branco(b, a);
    }
    q[0] = r;
    q[1] = g;
    q[2] = b;
  }
  return saida;
}

}  // namespace

std::optional<Formato> detectar_formato(std::span<const std::uint8_t> conteudo) {
  for (const Assinatura& a : ASSINATURAS) {
    if (confere(a, conteudo)) return a.formato;
  }
  return std::nullopt;
}

bool decodificavel(Formato formato) {
  return formato == Formato::png || formato == Formato::jpeg || formato == Formato::webp;
}

std::uint32_t orientacao_exif(std::span<const std::uint8_t> conteudo) {
  if (conteudo.size() < 2 || conteudo[0] != 0xff || conteudo[1] != 0xd8) return 1;
  std::size_t pos = 2;
  // The segments before the image data; the first Exif segment decides.
  while (pos + 4 <= conteudo.size()) {
    if (conteudo[pos] != 0xff) return 1;
    const std::uint8_t marcador = conteudo[pos + 1];
    if (marcador == 0xff) {  // fill byte
      ++pos;
      continue;
    }
    if (marcador == 0xd8 || marcador == 0x01 || (marcador >= 0xd0 && marcador <= 0xd7)) {
      pos += 2;  // markers without a length
      continue;
    }
    if (marcador == 0xda || marcador == 0xd9) return 1;  // image data or end: no EXIF before
    const std::size_t tamanho = (std::size_t{conteudo[pos + 2]} << 8) | conteudo[pos + 3];
    if (tamanho < 2 || tamanho > conteudo.size() - pos - 2) return 1;
    const auto corpo = conteudo.subspan(pos + 4, tamanho - 2);
    constexpr std::uint8_t EXIF[] = {'E', 'x', 'i', 'f', 0, 0};
    if (marcador == 0xe1 && corpo.size() >= sizeof EXIF &&
        std::equal(EXIF, EXIF + sizeof EXIF, corpo.begin())) {
      return orientacao_do_tiff(corpo.subspan(sizeof EXIF));
    }
    pos += 2 + tamanho;
  }
  return 1;
}

Imagem aplicar_orientacao(Imagem imagem, std::uint32_t orientacao) {
  if (orientacao < 2 || orientacao > 8) return imagem;
  const bool troca = orientacao >= 5;
  const std::uint32_t largura = troca ? imagem.altura : imagem.largura;
  const std::uint32_t altura = troca ? imagem.largura : imagem.altura;
  const Origem o = origem(orientacao, imagem.largura, imagem.altura, imagem.bytes_por_pixel());
  Imagem saida{largura, altura, imagem.canais, imagem.dezesseis_bits,
               std::vector<std::uint8_t>(imagem.dados.size())};
  const std::uint8_t* f = imagem.dados.data();
  std::uint8_t* d = saida.dados.data();
  switch (imagem.bytes_por_pixel()) {
    case 1:
      virar<1>(f, d, largura, altura, o);
      break;
    case 2:
      virar<2>(f, d, largura, altura, o);
      break;
    case 3:
      virar<3>(f, d, largura, altura, o);
      break;
    case 4:
      virar<4>(f, d, largura, altura, o);
      break;
    case 6:
      virar<6>(f, d, largura, altura, o);
      break;
    case 8:
      virar<8>(f, d, largura, altura, o);
      break;
  }
  return saida;
}

ImagemRGB para_rgb(Imagem imagem) {
  return converter(std::move(imagem), true);
}

ImagemRGB rgb_sem_alfa(Imagem imagem) {
  return converter(std::move(imagem), false);
}

}  // namespace foto
