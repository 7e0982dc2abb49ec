#pragma once
// Views of the open collection, and what the photos' signatures tell about it.

#include <cmath>
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "colecao/acervo.hpp"
#include "colecao/item.hpp"
#include "colecao/json.hpp"
#include "colecao/modelo.hpp"
#include "colecao/valor.hpp"

// --- The collection view: everything the screens show of an open collection ---

// It borrows the collection's pieces instead of copying them: a view is built and written while
// the collection's lock is held, and dropped before the lock goes.
struct VisaoColecao {
  std::string pasta;  // the folder as display text
  std::string nome;
  std::string moeda;
  const std::vector<Item>& itens;  // the collection's own, in collection order
  Resumo resumo;

  bool operator==(const VisaoColecao& outra) const;
};

namespace visao {

// The folder, name and currency, the collection's pieces, and their summary as of today.
VisaoColecao montar_visao(const Colecao& colecao);
// The view borrows the collection's pieces: a collection that is about to go has none to lend.
VisaoColecao montar_visao(const Colecao&&) = delete;

// Appends the view's compact JSON: "pasta", "nome", "moeda", "itens", "resumo" in that order.
void visao_para_json(const VisaoColecao& visao, json::Escritor& escritor);

// About the length of the view's compact JSON: the texts' own lengths and each record's keys and
// punctuation, numbers at a usual width. A buffer of this size takes the view without growing
// unless its texts hold many characters that need escapes.
std::size_t tamanho_da_visao(const Colecao& colecao);

}  // namespace visao

// --- Photo signatures ---

namespace visao {

// A photo's key in `Assinaturas`: the stem of the last component of its `arquivo` ("/" and "\"
// both separate), "fotos/0123456789abcdef.jpg" giving "0123456789abcdef". A path whose last
// component is ".." or that has none gives the empty key.
std::string chave_da_foto(std::string_view arquivo);

// The similarity of two vectors: their products over the shorter length, added in index order
// in 32-bit arithmetic from -0. For unit vectors, the cosine.
float semelhanca(std::span<const float> a, std::span<const float> b);

// The order of every ranking by similarity or probability: higher first, and a value that is not a
// number after every number, so a damaged signature never breaks a sort.
inline bool mais_semelhante(float a, float b) {
  if (std::isnan(b)) return !std::isnan(a);
  return a > b;
}

// The side of the model's input picture.
inline constexpr std::uint32_t LADO_DA_ENTRADA = 224;

// The model's input made from a photo file: decoded by the kind its extension names (png/apng,
// jpg/jpeg/jfif, webp, in any case), with no orientation applied and a picture above 512 MiB
// refused before decoding; alpha dropped, deeper samples brought to 8 bits; stretched to
// LADO_DA_ENTRADA x LADO_DA_ENTRADA with Catmull-Rom; then the red, green and blue planes, each
// value (sample / 127.5) - 1 in 32-bit. Any failure is `foto_invalida` naming the file with the
// decoder's text.
std::expected<std::vector<float>, Erro> entrada_do_modelo(const std::filesystem::path& arquivo);

// The photo's signature: the stored one when its key has one (the file is not even looked at);
// else the model's vector for the photo, scaled to unit length (a vector whose squared length is
// not above zero stays as it is), entered in the collection's signatures and written to its
// assinaturas.json. A write that fails is the answer, the new signature staying in memory. A photo
// path that names no file of the collection's photo folders is `leitura` naming `arquivo`; the
// model's failure is `reconhecimento`. The caller holds the model slot and the collection.
std::expected<std::vector<float>, Erro> assinatura_da_foto(Colecao& colecao, Sessao& sessao,
                                                           std::string_view arquivo);

// The signatures kept in the folder's assinaturas.json. A missing, unreadable or malformed file
// gives an empty map; an entry that is not canonical Base64 of whole 32-bit floats is left out.
Assinaturas carregar_assinaturas(const std::filesystem::path& pasta);

// The file's text: one compact object, keys in byte order, each signature the Base64 of its
// values as little-endian 32-bit floats.
std::string assinaturas_para_json(const Assinaturas& assinaturas);
// Rewrites the collection's assinaturas.json with every signature it holds (verified write).
std::expected<void, Erro> gravar_assinaturas(const Colecao& colecao);

}  // namespace visao

// --- Labels and zero-shot classification ---

// The built-in label set: groups of named unit vectors in the signatures' space, and the logit
// scale applied to every similarity. Both maps walk their keys in byte order.
struct Rotulos {
  float escala = 0;
  std::map<std::string, std::map<std::string, std::vector<float>>> grupos;
};

// (label, probability) of every label of one group, most probable first.
using Classificacao = std::vector<std::pair<std::string, float>>;

namespace visao {

// The label file carried in the program (rotulos.json).
extern const std::string_view TEXTO_ROTULOS;

// Reads a label file: "escala" and "grupos" each exactly once, other keys skipped, every number
// as the nearest 32-bit float. Neither the label count nor the vector lengths are checked.
std::expected<Rotulos, json::Falha> ler_rotulos(std::string_view texto);
// The carried label file; a text that does not read, or lacks the groups "tipo" (labels that are
// type names) and "carta", stops the program.
Rotulos carregar_rotulos();

// The process's label set, read from the carried file on first use (concurrent first users
// wait for it) and unchanged afterwards.
struct RotulosDoPrograma {
  const Rotulos& operator*() const;
  const Rotulos* operator->() const { return &**this; }
};
inline constexpr RotulosDoPrograma ROTULOS{};

// Softmax over `rotulos.escala` times the similarity of `vetor` with each label of `grupo`, all in
// 32-bit arithmetic; ties keep the labels' byte order and values that are not numbers rank last.
// A name that is not a group gives an empty list.
Classificacao classificar(const Rotulos& rotulos, std::span<const float> vetor,
                          std::string_view grupo);
// The same over `ROTULOS`.
Classificacao classificar(std::span<const float> vetor, std::string_view grupo);

}  // namespace visao

// --- Recognition, similar pieces and duplicates ---

// A piece that looks like the recognised one.
struct Parecida {
  std::string item;
  std::string titulo;
  std::string miniatura;  // of its best-matching photo
  float semelhanca = 0;
  bool possivel_repetida = false;

  bool operator==(const Parecida&) const = default;
};

// Two pieces that may be the same one: `a` comes first in the collection.
struct ParRepetido {
  std::string a;
  std::string b;
  float semelhanca = 0;

  bool operator==(const ParRepetido&) const = default;
};

struct Reconhecimento {
  Sugestao sugestao;
  bool segura = false;
  Classificacao tipos;
  std::vector<Parecida> parecidas;
};

// One photo's stored signature compared with a query vector.
struct FotoSemelhante {
  const Foto* foto;
  float semelhanca;
};

namespace visao {

// The thresholds, compared in 32-bit.
inline constexpr float LIMIAR_SEGURA = 0.55f;
inline constexpr float LIMIAR_PARECIDA = 0.7f;
inline constexpr float LIMIAR_REPETIDA = 0.9f;
inline constexpr std::size_t MAXIMO_DE_PARECIDAS = 6;

// The photo's similarity to `consulta`; none when the photo has no signature.
std::optional<FotoSemelhante> melhor_semelhanca(const Colecao& colecao,
                                                std::span<const float> consulta, const Foto& foto);

// The pieces other than `id` whose best photo reaches LIMIAR_PARECIDA, most similar first (ties in
// collection order), at most MAXIMO_DE_PARECIDAS.
std::vector<Parecida> parecidas(const Colecao& colecao, std::span<const float> consulta,
                                std::string_view id);

// Every photo without a signature: pieces in collection order, photos in piece order.
std::vector<const Foto*> fotos_sem_assinatura(const Colecao& colecao);
// The stored signatures of the piece's photos that have one, in photo order.
std::vector<std::span<const float>> vetores_das_fotos(const Colecao& colecao, const Item& item);

// Computes the signature of every photo without one, in collection order, and calls
// `progresso(k, total)` after the k-th; stops at the first failure, the signatures before it
// kept. Answers how many there were.
std::expected<std::uint64_t, Erro> indexar(
    Colecao& colecao, Sessao& sessao,
    const std::function<void(std::uint64_t feitos, std::uint64_t total)>& progresso);

// Suggests the piece's type, and a card's line, from the signature of its first photo; stores
// the suggestion in the piece and saves the collection (after a failed save the suggestion stays
// in memory and the save's error is the answer); lists the pieces that look like it.
std::expected<Reconhecimento, Erro> reconhecer(Colecao& colecao, Sessao& sessao,
                                               std::string_view id);

// Every pair of pieces whose best pair of photos reaches LIMIAR_REPETIDA, most similar first
// (ties in the order the pairs are met: by the first piece, then the second). Only reads.
std::vector<ParRepetido> repetidas(const Colecao& colecao);
// The same on a chosen processor path (all give the same results; `repetidas` takes the widest
// the processor has), so that each can be checked where it runs.
enum class Vias { avx512, avx2, sse };
bool vias_disponiveis(Vias vias);
std::vector<ParRepetido> repetidas(const Colecao& colecao, Vias vias);

// The answers' compact JSON.
void reconhecimento_para_json(const Reconhecimento& r, json::Escritor& escritor);
void repetidas_para_json(std::span<const ParRepetido> pares, json::Escritor& escritor);

}  // namespace visao
