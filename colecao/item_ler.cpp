// Reading pieces and their parts, in the file form (json::Leitor over text) and the command form
// (json::Cursor over a parsed value). One set of templates serves both: the two sources offer
// the same typed reads, and only the walk over records, lists and the type differ.

#include <concepts>
#include <iterator>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>

#include "colecao/item.hpp"

namespace item {

namespace {

using Resultado = std::expected<void, json::Falha>;

// Command-form failures carry line and column 0, as a parsed value has no text position.
json::Falha sem_posicao(std::string mensagem) {
  return json::Falha{std::move(mensagem), 0, 0};
}

// ---- the records' keys ----

constexpr std::uint64_t bits(std::initializer_list<int> campos) {
  // Sets bit c for each index c given; bits({0, 1}) is 3. Indices must stay below 64, and the Item
  // key list has 19.
  std::uint64_t b = 0;
  for (int c : campos) b |= std::uint64_t{1} << c;
  return b;
}

// Each list's order is the index the matching campo switch uses; moving a key here without its
// case would put values in the wrong field.
constexpr std::string_view kChavesCompra[] = {"valor", "moeda", "data", "origem"};
constexpr std::string_view kChavesFoto[] = {"arquivo", "miniatura", "lado", "largura", "altura"};
constexpr std::string_view kChavesReferencia[] = {"fonte", "url",    "data",   "valor",
                                                  "moeda", "estado", "vendido"};
constexpr std::string_view kChavesSugestao[] = {"tipo", "confianca", "linha"};
constexpr std::string_view kChavesItem[] = {
    "id",       "tipo",        "titulo",   "pais",       "ano",     "valor_facial", "serie",
    "catalogo", "material",    "estado",   "quantidade", "compra",  "guardado_em",  "notas",
    "fotos",    "referencias", "sugestao", "criado",     "alterado"};

// The third argument marks keys by their position in the list: for Compra valor and moeda, for
// Item id, tipo and titulo.
const json::Registro kCompra{esperado_compra, kChavesCompra, bits({0, 1})};
const json::Registro kFoto{esperado_foto, kChavesFoto, bits({0, 1, 3, 4})};
const json::Registro kReferencia{esperado_referencia, kChavesReferencia, bits({0, 3, 4})};
const json::Registro kSugestao{esperado_sugestao, kChavesSugestao, bits({0, 1})};
const json::Registro kItem{esperado_item, kChavesItem, bits({0, 1, 2})};

// Overloads on type_identity let the templates find a record's key list from its C++ type alone;
// Registrado accepts exactly these five types.
const json::Registro& registro(std::type_identity<Compra>) {
  return kCompra;
}
const json::Registro& registro(std::type_identity<Foto>) {
  return kFoto;
}
const json::Registro& registro(std::type_identity<Referencia>) {
  return kReferencia;
}
const json::Registro& registro(std::type_identity<Sugestao>) {
  return kSugestao;
}
const json::Registro& registro(std::type_identity<Item>) {
  return kItem;
}

// Only the five records satisfy this, so the record overload of ler never competes with those for
// strings, numbers, bool or Tipo.
template <class R>
concept Registrado = requires {
  registro(std::type_identity<R>{});
};

// ---- walking records and lists in each form ----

template <class F>
Resultado por_campos(json::Leitor& leitor, const json::Registro& r, F&& ler_campo) {
  // proximo gives a failure, an empty result at the object's end, or the index of the next key;
  // ler_campo then reads that key's value from the same leitor.
  json::Campos campos(leitor, r);
  for (;;) {
    auto i = campos.proximo();
    if (!i) return std::unexpected(std::move(i.error()));
    if (!*i) return {};
    if (auto ok = ler_campo(**i, leitor); !ok) return ok;
  }
}

template <class F>
Resultado por_campos(json::Cursor& cursor, const json::Registro& r, F&& ler_campo) {
  // Here each member's value comes with its index and is handed to ler_campo as the source for
  // that field.
  json::CamposValor campos(cursor.valor(), r);
  for (;;) {
    auto campo = campos.proximo();
    if (!campo) return std::unexpected(std::move(campo.error()));
    if (!*campo) return {};
    if (auto ok = ler_campo((*campo)->indice, (*campo)->valor); !ok) return ok;
  }
}

template <class F>
Resultado por_elementos(json::Leitor& leitor, F&& ler_elemento) {
  // "a sequence" is the expected-kind wording used when the value is not an array.
  if (auto r = leitor.abrir_lista("a sequence"); !r) return r;
  for (;;) {
    // An empty result marks the array's end, so an empty array reads no element and succeeds.
    auto mais = leitor.outro_elemento();
    if (!mais) return std::unexpected(std::move(mais.error()));
    if (!*mais) return {};
    if (auto ok = ler_elemento(leitor); !ok) return ok;
  }
}

template <class F>
Resultado por_elementos(json::Cursor& cursor, F&& ler_elemento) {
  // Each element gets a cursor of its own; the walk stops at the first element that fails.
  if (!cursor.valor().is_array()) return std::unexpected(cursor.tipo_invalido("a sequence"));
  for (const auto& e : cursor.valor()) {
    json::Cursor elemento(e);
    if (auto ok = ler_elemento(elemento); !ok) return ok;
  }
  return {};
}

// ---- one value into its field, by the field's type ----

template <class T>
Resultado guardar(std::expected<T, json::Falha> valor, T& destino) {
  // On failure the destination keeps what it held.
  if (!valor) return std::unexpected(std::move(valor.error()));
  destino = std::move(*valor);
  return {};
}

// Generic reads for either source; the non-template json::Leitor overloads below win overload
// resolution for the file form.
template <class Fonte>
Resultado ler(Fonte& f, std::string& d) {
  return guardar(f.texto(), d);
}
template <class Fonte>
Resultado ler(Fonte& f, std::optional<std::string>& d) {
  return guardar(f.texto_opcional(), d);
}
// From text, a string goes straight into its field.
Resultado ler(json::Leitor& f, std::string& d) {
  // texto_em writes into the existing string, reusing its storage.
  return f.texto_em(d);
}
// Null clears the field; otherwise the string is read into the optional, emplaced only when it is
// empty so existing storage is reused.
Resultado ler(json::Leitor& f, std::optional<std::string>& d) {
  auto nulo = f.nulo();
  if (!nulo) return std::unexpected(std::move(nulo.error()));
  if (*nulo) {
    d.reset();
    return {};
  }
  if (!d) d.emplace();
  return f.texto_em(*d);
}
template <class Fonte>
Resultado ler(Fonte& f, double& d) {
  return guardar(f.f64(), d);
}
template <class Fonte>
Resultado ler(Fonte& f, float& d) {
  return guardar(f.f32(), d);
}
template <class Fonte>
Resultado ler(Fonte& f, std::uint32_t& d) {
  return guardar(f.u32(), d);
}
template <class Fonte>
Resultado ler(Fonte& f, bool& d) {
  return guardar(f.booleano(), d);
}
// Both Tipo readers accept the plain name and the one-member {"name": null} form.
Resultado ler(json::Leitor& f, Tipo& d) {
  return guardar(tipo_de_json(f), d);
}
Resultado ler(json::Cursor& f, Tipo& d) {
  return guardar(tipo_de_valor_json(f.valor()), d);
}

// Records, optional records and lists of records, defined below.
template <class Fonte, Registrado R>
Resultado ler(Fonte& fonte, R& r);
template <class Fonte, Registrado R>
Resultado ler(Fonte& f, std::optional<R>& d);
// Only photo and reference lists take this path; the thread_local buffer below relies on its
// element types holding no list of their own.
template <class Fonte, class R>
  requires std::same_as<R, Foto> || std::same_as<R, Referencia>
Resultado ler(Fonte& f, std::vector<R>& d);

// i is an index into the record's key list; the default case takes the last key, so an index past
// the list would land there.
template <class Fonte>
Resultado campo(Fonte& f, Compra& c, std::size_t i) {
  switch (i) {
    case 0:
      return ler(f, c.valor);
    case 1:
      return ler(f, c.moeda);
    case 2:
      return ler(f, c.data);
    default:
      return ler(f, c.origem);
  }
}

template <class Fonte>
Resultado campo(Fonte& f, Foto& c, std::size_t i) {
  switch (i) {
    case 0:
      return ler(f, c.arquivo);
    case 1:
      return ler(f, c.miniatura);
    case 2:
      return ler(f, c.lado);
    case 3:
      return ler(f, c.largura);
    default:
      return ler(f, c.altura);
  }
}

template <class Fonte>
Resultado campo(Fonte& f, Referencia& c, std::size_t i) {
  switch (i) {
    case 0:
      return ler(f, c.fonte);
    case 1:
      return ler(f, c.url);
    case 2:
      return ler(f, c.data);
    case 3:
      return ler(f, c.valor);
    case 4:
      return ler(f, c.moeda);
    case 5:
      return ler(f, c.estado);
    default:
      return ler(f, c.vendido);
  }
}

template <class Fonte>
Resultado campo(Fonte& f, Sugestao& c, std::size_t i) {
  switch (i) {
    case 0:
      return ler(f, c.tipo);
    case 1:
      return ler(f, c.confianca);
    default:
      return ler(f, c.linha);
  }
}

// Nineteen cases, one per entry of kChavesItem in the same order.
template <class Fonte>
Resultado campo(Fonte& f, Item& c, std::size_t i) {
  switch (i) {
    case 0:
      return ler(f, c.id);
    case 1:
      return ler(f, c.tipo);
    case 2:
      return ler(f, c.titulo);
    case 3:
      return ler(f, c.pais);
    case 4:
      return ler(f, c.ano);
    case 5:
      return ler(f, c.valor_facial);
    case 6:
      return ler(f, c.serie);
    case 7:
      return ler(f, c.catalogo);
    case 8:
      return ler(f, c.material);
    case 9:
      return ler(f, c.estado);
    case 10:
      return ler(f, c.quantidade);
    case 11:
      return ler(f, c.compra);
    case 12:
      return ler(f, c.guardado_em);
    case 13:
      return ler(f, c.notas);
    case 14:
      return ler(f, c.fotos);
    case 15:
      return ler(f, c.referencias);
    case 16:
      return ler(f, c.sugestao);
    case 17:
      return ler(f, c.criado);
    default:
      return ler(f, c.alterado);
  }
}

// campo is called only for the indices the walk yields; any field not reached keeps the value r
// already held.
template <class Fonte, Registrado R>
Resultado ler(Fonte& fonte, R& r) {
  return por_campos(fonte, registro(std::type_identity<R>{}),
                    [&](std::size_t i, auto& f) { return campo(f, r, i); });
}

// `compra` and `sugestao`: null is none.
template <class Fonte, Registrado R>
Resultado ler(Fonte& f, std::optional<R>& d) {
  // Null clears the optional; otherwise a record is read into a fresh R and moved in only on
  // success, so a failed read leaves d as it was.
  auto nulo = f.nulo();
  if (!nulo) return std::unexpected(std::move(nulo.error()));
  if (*nulo) {
    d.reset();
    return {};
  }
  R r;
  if (auto ok = ler(f, r); !ok) return ok;
  d = std::move(r);
  return {};
}

// `fotos` and `referencias`: an array, kept in its order. The elements gather in a list the thread
// keeps for the next array (neither record holds a list, so it is never in use twice), and the
// piece's own list is then allocated once at its size: a list grown by doubling would hold up to
// twice the slots in every piece of a large collection.
template <class Fonte, class R>
  requires std::same_as<R, Foto> || std::same_as<R, Referencia>
Resultado ler(Fonte& f, std::vector<R>& d) {
  thread_local std::vector<R> lidos;
  lidos.clear();
  auto ok = por_elementos(f, [&](auto& e) -> Resultado {
    if (auto r = ler(e, lidos.emplace_back()); !r) return r;
    return {};
  });
  // On failure d keeps its previous contents; the half-filled buffer is cleared on the next call.
  if (!ok) return ok;
  d.clear();
  d.reserve(lidos.size());
  // Elements are moved out, so the buffer holds moved-from records until the next clear, while its
  // capacity stays with the thread.
  std::move(lidos.begin(), lidos.end(), std::back_inserter(d));
  return {};
}

// Reading starts from a default Item, so fields whose keys are not read keep its defaults, e.g.
// quantidade 1 and tipo moeda.
template <class Fonte>
std::expected<Item, json::Falha> ler_item(Fonte& f) {
  Item peca;
  if (auto ok = ler(f, peca); !ok) return std::unexpected(std::move(ok.error()));
  return peca;
}

}  // namespace

std::expected<Item, json::Falha> item_de_json(json::Leitor& leitor) {
  return ler_item(leitor);
}

// Each piece is read straight into its slot; on a failure the partial list is dropped and only the
// failure returns.
std::expected<std::vector<Item>, json::Falha> itens_de_json(json::Leitor& leitor) {
  std::vector<Item> itens;
  auto ok = por_elementos(leitor, [&](json::Leitor& e) { return ler(e, itens.emplace_back()); });
  if (!ok) return std::unexpected(std::move(ok.error()));
  return itens;
}

std::expected<Item, json::Falha> item_de_valor_json(const nlohmann::json& valor) {
  json::Cursor cursor(valor);
  return ler_item(cursor);
}

std::expected<Tipo, json::Falha> tipo_de_json(json::Leitor& leitor) {
  // espiar looks at the next value's kind so the branch can choose between "carta" and {"carta":
  // null}.
  auto genero = leitor.espiar();
  if (!genero) return std::unexpected(std::move(genero.error()));
  if (*genero == json::Genero::texto) {
    auto nome = leitor.texto();
    if (!nome) return std::unexpected(std::move(nome.error()));
    auto tipo = identificar_tipo_texto(*nome);
    // falha attaches the reader's current position to the unknown-name message.
    if (!tipo) return std::unexpected(leitor.falha(std::move(tipo.error())));
    return *tipo;
  }
  if (*genero != json::Genero::objeto) return std::unexpected(leitor.falha("expected value"));

  // {"carta": null}: one member whose key is the name and whose value is null.
  if (auto r = leitor.abrir_objeto(); !r) return std::unexpected(std::move(r.error()));
  auto chave = leitor.outra_chave();
  if (!chave) return std::unexpected(std::move(chave.error()));
  if (!*chave) return std::unexpected(leitor.falha("expected value"));
  // The name is judged before the value that came with it.
  auto tipo = identificar_tipo_texto(**chave);
  if (!tipo) return std::unexpected(leitor.falha(std::move(tipo.error())));
  auto nulo = leitor.nulo();
  if (!nulo) return std::unexpected(std::move(nulo.error()));
  // A valid name whose value is not null fails as a wrong type expecting "unit".
  if (!*nulo) return std::unexpected(leitor.tipo_invalido("unit"));
  auto outra = leitor.outra_chave();
  if (!outra) return std::unexpected(std::move(outra.error()));
  // A second member fails, so {"carta": null, "selo": null} is rejected after the first member has
  // been checked.
  if (*outra) return std::unexpected(leitor.falha("expected value"));
  return *tipo;
}

// Same two forms as tipo_de_json, judged on a parsed value; name faults carry no position.
std::expected<Tipo, json::Falha> tipo_de_valor_json(const nlohmann::json& valor) {
  json::Cursor cursor(valor);
  if (valor.is_string()) {
    auto tipo = identificar_tipo_texto(valor.get_ref<const std::string&>());
    if (!tipo) return std::unexpected(sem_posicao(std::move(tipo.error())));
    return *tipo;
  }
  if (valor.is_object()) {
    // {} and maps of two or more members fail here before any name is looked at, unlike the file
    // form, which judges the first key's name first.
    if (valor.size() != 1)
      return std::unexpected(sem_posicao("invalid value: map, expected map with a single key"));
    const auto membro = valor.items().begin();
    auto tipo = identificar_tipo_texto(membro.key());
    if (!tipo) return std::unexpected(sem_posicao(std::move(tipo.error())));
    if (!membro.value().is_null())
      return std::unexpected(json::Cursor(membro.value()).tipo_invalido("unit"));
    return *tipo;
  }
  // Numbers, arrays, booleans and null all end here.
  return std::unexpected(cursor.tipo_invalido("string or map"));
}

}  // namespace item
