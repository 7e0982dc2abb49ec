#pragma once
// Photos: the kind of an image file told by its first bytes, bounded decoding of PNG, JPEG and
// WebP, the EXIF orientation, the 8-bit RGB working image, a separable resampler, the background
// crop, the quality warnings, the JPEG of a stored photo, and the photo import that ties them
// together.

#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "colecao/acervo.hpp"
#include "colecao/erro.hpp"
#include "colecao/item.hpp"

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

// `usar` applied to the picture itself when it fits in `maximo`, else to a copy reduced to fit
// as limitar_lado does: a picture that fits is never copied.
template <class F>
decltype(auto) com_lado_limitado(const ImagemRGB& imagem, std::uint32_t maximo, F&& usar) {
  const auto [largura, altura] = tamanho_limitado(imagem.largura, imagem.altura, maximo);
  if (largura == imagem.largura && altura == imagem.altura) return usar(imagem);
  return usar(redimensionar(imagem, largura, altura, LANCZOS3));
}

// --- Background crop ---

struct Recorte {
  std::uint32_t x = 0;
  std::uint32_t y = 0;
  std::uint32_t largura = 0;
  std::uint32_t altura = 0;
  bool operator==(const Recorte&) const = default;
};

// The rectangle of a piece photographed on a plain background, with a margin of 3 % of its
// longer side; nothing when the picture is below 32 pixels a side, the border is not uniform,
// or the box would cover less than 4 % or more than 90 % of the picture.
std::optional<Recorte> detectar_recorte(const ImagemRGB& imagem);
// The median of one channel (0 red, 1 green, 2 blue) of the samples: the element at n / 2 of
// its sorted values. `amostras` is not empty.
std::uint8_t mediana_do_canal(std::span<const std::array<std::uint8_t, 3>> amostras, int canal);
// A copy of the rectangle, first kept inside the picture.
ImagemRGB recortar(const ImagemRGB& imagem, Recorte recorte);

// --- Quality warnings ---

// The texts, in the current language, of "aviso-foto-escura" or "aviso-foto-clara",
// "aviso-foto-borrada" and "aviso-foto-pequena" that the picture deserves, in that order,
// measured on a copy of at most 512 pixels a side.
std::vector<std::string> avisos_da_foto(const ImagemRGB& imagem);

// --- Stored JPEG ---

// Quality of the stored photo and of its thumbnail.
inline constexpr int QUALIDADE_DA_FOTO = 90;
inline constexpr int QUALIDADE_DA_MINIATURA = 82;

// Baseline JPEG in memory: YCbCr with every component sampled 1 × 1, a JFIF 1.02 header with
// square pixels and no thumbnail, no EXIF and no colour profile, and the example tables of the
// JPEG standard scaled by 200 − 2q percent (q from 50 to 100). A failure carries the encoder's
// description.
std::expected<std::string, std::string> codificar_jpeg(const ImagemRGB& imagem, int qualidade);
// codificar_jpeg, then the verified write to `destino`; an encoder failure is `gravacao` naming
// `destino`.
std::expected<void, Erro> gravar_jpeg(const ImagemRGB& imagem, const std::filesystem::path& destino,
                                      int qualidade);

}  // namespace foto

// --- The photo import ---
// It belongs to the collection's storage, but stands here because it needs the image routines,
// which are built after the storage.

// What an import gives: the photo record, the quality warnings (translated) and whether the
// background crop was applied.
struct ResultadoFoto {
  Foto foto;
  std::vector<std::string> avisos;
  bool recortada = false;
};

namespace acervo {

// The largest source file accepted, in bytes (80 MiB).
inline constexpr std::uint64_t MAIOR_FOTO = 83'886'080;

// Turns the image file `caminho` into a photo of the piece `id`: checked (size, kind, bounds),
// decoded, turned upright, laid over white, cropped when `recortar` asks and the background
// allows, capped at 2,400 pixels; stored under the first 16 hexadecimal digits of its SHA-256 in
// "fotos" with a thumbnail in "miniaturas" (an existing file of that name is kept); the photo is
// appended to the piece (unless it already has it) and the collection saved. The source file
// is only read, through one open file and never beyond the size limit.
std::expected<ResultadoFoto, Erro> importar_foto(Colecao& colecao, std::string_view id,
                                                 std::string_view caminho, std::string_view lado,
                                                 bool recortar);

}  // namespace acervo
