#pragma once
// Photos: the kind of an image file told by its first bytes, bounded decoding of PNG, JPEG and
// WebP, the EXIF orientation, the 8-bit RGB working image and a separable resampler.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace foto {

// --- Kinds of file ---

enum class Formato {
  png,
  jpeg,
  gif,
  webp,
  tiff,
  dds,
  bmp,
  ico,
  hdr,
  avif,
  openexr,
  qoi,
  pnm,
  farbfeld,
};

// The kind whose signature the beginning of `conteudo` carries, trying the known signatures in
// a fixed order; nothing when none matches (an empty file matches none).
std::optional<Formato> detectar_formato(std::span<const std::uint8_t> conteudo);
// PNG, JPEG and WebP are decoded; the other kinds are recognised but not supported.
bool decodificavel(Formato formato);

// --- Decoded pictures ---

// Samples per pixel of a decoded picture.
enum class Canais : std::uint8_t { cinza = 1, cinza_alfa = 2, rgb = 3, rgba = 4 };

// A decoded picture in the layout its file gives: rows from the top without gaps, each pixel
// `canais` samples of 8 bits, or of 16 bits in the machine's byte order when `dezesseis_bits`.
struct Imagem {
  std::uint32_t largura = 0;
  std::uint32_t altura = 0;
  Canais canais = Canais::rgb;
  bool dezesseis_bits = false;
  std::vector<std::uint8_t> dados;

  std::size_t bytes_por_pixel() const {
    return static_cast<std::size_t>(canais) * (dezesseis_bits ? 2 : 1);
  }
  bool operator==(const Imagem&) const = default;
};

// The working image: 8-bit RGB, three bytes per pixel (red, green, blue), rows from the top
// without gaps.
struct ImagemRGB {
  std::uint32_t largura = 0;
  std::uint32_t altura = 0;
  std::vector<std::uint8_t> dados;

  bool operator==(const ImagemRGB&) const = default;
};

// --- Decoding ---

// Bounds checked from a file's header before any pixel buffer exists: `memoria` bounds the
// decoded picture (width × height × bytes per pixel of its layout) and, with what it leaves,
// the decoder's own working memory; `lado` bounds width and height.
struct Limites {
  std::uint64_t memoria = 0;
  std::uint32_t lado = 0;
};

// The bounds of the photo import: 1 GiB, 20,000 pixels a side.
inline constexpr Limites LIMITES_DA_IMPORTACAO{1'073'741'824, 20'000};

// The failure texts of the two bounds.
inline constexpr std::string_view LIMITE_DE_MEMORIA = "Memory limit exceeded";
inline constexpr std::string_view LIMITE_DE_TAMANHO = "Image size exceeds limit";

// Decodes a file of the given kind. The bounds apply in this order: a PNG whose header gives a
// side above `lado` fails with LIMITE_DE_TAMANHO as soon as the header is read; then a picture
// above `memoria` fails with LIMITE_DE_MEMORIA; then a side above `lado` with LIMITE_DE_TAMANHO.
// Other failures carry the decoder's own description (English). No orientation is applied.
//  - PNG: grey, grey with alpha, RGB or RGBA at 8 or 16 bits (palettes and transparency chunks
//    become RGB or RGBA, fewer than 8 bits become 8);
//  - JPEG: grey or RGB at 8 bits (CMYK and YCCK are converted to RGB);
//  - WebP: RGB, or RGBA when the file has alpha; of an animation, its first frame on the canvas.
// A kind that is not decoded fails with a text naming it.
std::expected<Imagem, std::string> decodificar(Formato formato,
                                               std::span<const std::uint8_t> conteudo,
                                               const Limites& limites);

// --- Orientation ---

// The EXIF orientation of a JPEG file: the first value of tag 0x0112 of the first image
// directory when it is a byte, short or long; 1 when there is none or the data cannot be read.
// Any byte sequence is safe.
std::uint32_t orientacao_exif(std::span<const std::uint8_t> conteudo);

// The picture turned upright (rotations clockwise): 2 mirror left to right, 3 rotate 180°,
// 4 mirror top to bottom, 5 transpose, 6 rotate 90°, 7 transverse, 8 rotate 270°; any other
// value leaves it as it is. The layout stays.
Imagem aplicar_orientacao(Imagem imagem, std::uint32_t orientacao);

// --- The working image ---

// 8-bit RGB on a white background: grey goes to all three channels, a 16-bit sample v becomes
// (v + 128) / 257, and a pixel with alpha a is laid over white, each channel c becoming
// (c × a + 255 × (255 − a)) / 255.
ImagemRGB para_rgb(Imagem imagem);
// 8-bit RGB with the alpha dropped, not laid over anything; samples reduced as by para_rgb.
ImagemRGB rgb_sem_alfa(Imagem imagem);

// --- Resampling ---

// A reconstruction kernel `k`, zero from `suporte` on.
struct Filtro {
  float (*k)(float distancia);
  float suporte;
};

float lanczos3(float x);     // sinc(x) · sinc(x / 3) below 3
float catmull_rom(float x);  // the cubic with B = 0, C = 0.5, below 2

inline constexpr Filtro LANCZOS3{lanczos3, 3.0f};
inline constexpr Filtro CATMULL_ROM{catmull_rom, 2.0f};

// The picture resampled to largura × altura (each at least 1), separably and in 32-bit floats:
// a vertical pass to the new height whose results stay floats, then a horizontal pass to the new
// width whose results are clamped to 0…255 and rounded to the nearest integer (halves up).
// Along an axis of n input and m output samples: ratio = n / m, s = max(ratio, 1),
// reach = suporte × s; output o has its centre at c = (o + 0.5) × ratio and takes the inputs
// from floor(c − reach) (kept in 0…n−1) up to but not including ceil(c + reach) (kept in
// that start + 1…n), input i weighing k((i − c + 0.5) / s), the weights divided by their sum;
// each output adds its terms in input order. An axis whose size does not change is left as it
// is. The work is split over the processors.
ImagemRGB redimensionar(const ImagemRGB& imagem, std::uint32_t largura, std::uint32_t altura,
                        const Filtro& filtro);

// The longer side of a stored photo and of a thumbnail.
inline constexpr std::uint32_t LADO_DA_FOTO = 2'400;
inline constexpr std::uint32_t LADO_DA_MINIATURA = 480;

// The size with the longer side L brought to `maximo` when above it: each side × maximo / L in
// double precision, rounded (halves away from zero), at least 1.
std::array<std::uint32_t, 2> tamanho_limitado(std::uint32_t largura, std::uint32_t altura,
                                              std::uint32_t maximo);
// The picture unchanged when its longer side is at most `maximo`, else resampled with
// LANCZOS3 to tamanho_limitado.
ImagemRGB limitar_lado(ImagemRGB imagem, std::uint32_t maximo = LADO_DA_FOTO);

}  // namespace foto
