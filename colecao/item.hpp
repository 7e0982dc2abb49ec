#pragma once
// The piece record and its parts: their JSON forms (file and command), identifiers, validation,
// the condition scales and the piece type from free text.

#include <array>
#include <chrono>
#include <cstdint>
#include <expected>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "colecao/erro.hpp"
#include "colecao/json.hpp"
#include "colecao/paralelo.hpp"

enum class Tipo : std::uint8_t { moeda, cedula, selo, carta, medalha, outro };

struct Compra {
  double valor = 0;
  std::string moeda;
  std::string data;
  std::string origem;
  bool operator==(const Compra&) const = default;
};

struct Foto {
  std::string arquivo;
  std::string miniatura;
  std::string lado;
  std::uint32_t largura = 0;
  std::uint32_t altura = 0;
  bool operator==(const Foto&) const = default;
};

struct Referencia {
  std::string fonte;
  std::string url;
  std::string data;
  double valor = 0;
  std::string moeda;
  std::optional<std::string> estado;
  bool vendido = false;
  bool operator==(const Referencia&) const = default;
};

struct Sugestao {
  Tipo tipo = Tipo::moeda;
  float confianca = 0;
  std::optional<std::string> linha;
  bool operator==(const Sugestao&) const = default;
};

struct Item {
  std::string id;
  Tipo tipo = Tipo::moeda;
  std::string titulo;
  std::string pais;
  std::string ano;
  std::string valor_facial;
  std::string serie;
  std::string catalogo;
  std::string material;
  std::optional<std::string> estado;
  std::uint32_t quantidade = 1;
  std::optional<Compra> compra;
  std::string guardado_em;
  std::string notas;
  std::vector<Foto> fotos;
  std::vector<Referencia> referencias;
  std::optional<Sugestao> sugestao;
  std::string criado;
  std::string alterado;

  // A new piece: a fresh id, the title without white space around it, `criado` and `alterado`
  // both now, quantity 1, everything else empty. Nothing is validated.
  static Item novo(Tipo tipo, std::string_view titulo);

  bool operator==(const Item&) const = default;
};

namespace item {

// ---- types ----

// The six types in their fixed order.
inline constexpr std::array<Tipo, 6> TIPOS = {Tipo::moeda, Tipo::cedula,  Tipo::selo,
                                              Tipo::carta, Tipo::medalha, Tipo::outro};

// The stored name: "moeda", "cedula", ...
std::string_view codigo_do_tipo(Tipo tipo);
// The type of a stored name, compared byte for byte; else the unknown-name message.
std::expected<Tipo, std::string> identificar_tipo_texto(std::string_view nome);
// "unknown variant `x`, expected one of `moeda`, `cedula`, `selo`, `carta`, `medalha`, `outro`"
std::string tipo_desconhecido(std::string_view nome);

// The label of a type ("tipo-" + its name) in a language.
std::string nome_do_tipo(Tipo tipo, std::string_view idioma);
// Unicode lower case, character by character, then the Latin-1 accents folded (à..å -> a, ç -> c,
// è..ë -> e, ì..ï -> i, ñ -> n, ò..ö -> o, ù..ü -> u). Nothing else changes.
std::string normalizar_texto(std::string_view texto);
// A type from free text: its stored name, its pt-BR label or its label in the current language,
// ignoring case, accents and white space around it; none when nothing matches.
std::optional<Tipo> tipo_do_texto(std::string_view texto);

// ---- reading ----

// The record names in messages.
inline constexpr std::string_view esperado_compra = "struct Compra";
inline constexpr std::string_view esperado_foto = "struct Foto";
inline constexpr std::string_view esperado_referencia = "struct Referencia";
inline constexpr std::string_view esperado_sugestao = "struct Sugestao";
inline constexpr std::string_view esperado_item = "struct Item";
inline constexpr std::string_view esperado_dados = "struct Dados";

// File form: read from the text as it goes; failures carry line and column.
std::expected<Item, json::Falha> item_de_json(json::Leitor& leitor);
// A JSON array of pieces (the `itens` of colecao.json, the whole of removidos.json); the first
// piece that fails fails the list.
std::expected<std::vector<Item>, json::Falha> itens_de_json(json::Leitor& leitor);
std::expected<Tipo, json::Falha> tipo_de_json(json::Leitor& leitor);

// Command form: read from a value the command layer parsed; failures carry no position.
std::expected<Item, json::Falha> item_de_valor_json(const nlohmann::json& valor);
std::expected<Tipo, json::Falha> tipo_de_valor_json(const nlohmann::json& valor);

// ---- writing ----

// The list as one JSON array, every key of every piece written, in the writer's layout: pretty
// for colecao.json and removidos.json (the writer's depth sets the indent), compact for command
// results.
void itens_para_json(std::span<const Item> itens, json::Escritor& escritor);
// The same writer under the name the command results use.
inline void item_para_json(std::span<const Item> itens, json::Escritor& escritor) {
  itens_para_json(itens, escritor);
}
// A list of pieces as itens_para_json writes it, made on several processors: each run of the
// pieces is written on its own as a list at the level of the writer the whole list is for, and
// the runs' elements joined by "," are the whole list's elements, byte for byte. The runs are
// taken in order, so the first are ready first. The pieces must stay as they are while the
// object lives; its destructor waits for the work.
class ListaEmPartes {
 public:
  // Whether a list of `n` pieces is long enough to be worth it on this machine.
  static bool vale_a_pena(std::size_t n);
  // Starts writing on up to `threads` threads (0: one per processor); `estimativa` is about the
  // length of the whole list.
  ListaEmPartes(std::span<const Item> itens, json::Escritor::Nivel nivel, std::size_t estimativa,
                unsigned threads = 0);

  std::size_t partes() const { return partes_.size(); }
  // Run k's own list, once written.
  const std::string& parte(std::size_t k);
  // What run k adds to the whole list, once written: the first run "[" and its elements, each
  // other its elements, which follow a ","; the last run the list's end as well.
  std::string_view pedaco(std::size_t k);
  // Appends the whole list to `saida`, each run as soon as it is written, so the copying goes on
  // while later runs are being written. With `soltar` each run is let go once appended (the list
  // is used up), so fewer runs are held beside `saida` at once.
  void juntar_em(std::string& saida, bool soltar = false);

 private:
  std::span<const Item> itens_;
  json::Escritor::Nivel nivel_;
  std::size_t estimativa_;
  std::vector<std::string> partes_;
  paralelo::EmOrdem trabalho_;  // last: the first to go, once the work is done
};

// itens_para_json on several processors where the list is long enough; the same bytes.
void itens_para_json_em_partes(std::span<const Item> itens, json::Escritor& escritor);

// One suggestion object: {"tipo":"carta","confianca":0.93,"linha":null}.
void sugestao_para_json(const Sugestao& sugestao, json::Escritor& escritor);

// ---- identifiers and times ----

// 12 characters of "0123456789abcdefghjkmnpqrstvwxyz" from system random bytes. A failure of the
// system's random source stops the program.
std::string novo_id();
// The local date and time now as 2026-03-14T09:26:53-03:00.
std::string agora();

// ---- validation ----

// Checks a piece before it is stored, in a fixed order, normalising on the way (title trimmed,
// currency codes trimmed and upper-cased, reference sources trimmed); the first fault is an
// `Erro` invalido with the translated field name and reason.
std::expected<void, Erro> validar_item(Item& item);
// A currency code as stored: trimmed, then upper-cased with the full Unicode mapping ("ß" becomes
// "SS").
std::string codigo_de_moeda(std::string_view texto);
// Erro invalido: `campo` the message "campo-" + campo, `mensagem` the message `razao`, both in
// the current language.
Erro erro_de_campo(std::string_view campo, std::string_view razao);
// A date written year-month-day ("%Y-%m-%d") that exists; nothing may follow it.
std::optional<std::chrono::year_month_day> ler_data(std::string_view texto);

// ---- condition scales ----

// One grade of a scale: its stored code and its international label, both fixed.
struct GrauFixo {
  std::string_view codigo;
  std::string_view internacional;
};
// A scale: the name of its message group and its grades, worst first.
struct Escala {
  std::string_view grupo;
  std::span<const GrauFixo> graus;
};
// The scale of each type, in the order of `TIPOS` (medals use the coins' scale).
extern const std::array<Escala, 6> ESCALAS;
const Escala& escala_de(Tipo tipo);

// A grade ready for display in one language.
struct Grau {
  std::string_view codigo;
  std::string sigla;
  std::string nome;
  std::string_view internacional;
  std::string desc;

  bool operator==(const Grau&) const = default;
};

// The text of "grau-<grupo>-<codigo with - for _>-<parte>" in a language; parte is "sigla",
// "nome" or "desc".
std::string texto_do_grau(std::string_view idioma, std::string_view grupo, std::string_view codigo,
                          std::string_view parte);
Grau montar_grau(std::string_view idioma, std::string_view grupo, const GrauFixo& grau);
std::vector<Grau> escala_do_tipo(std::string_view idioma, Tipo tipo);
// The scale of a type in the current language.
std::vector<Grau> estados(Tipo tipo);
// The grades as a JSON array of {"codigo","sigla","nome","internacional","descricao"}.
void graus_para_json(std::span<const Grau> graus, json::Escritor& escritor);

}  // namespace item
