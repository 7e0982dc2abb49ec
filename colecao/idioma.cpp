/*
 * Builds one message bundle per row of the embedded file table: the language tag is checked with
 * ICU, its cardinal plural rules are loaded, and the fluent parser's messages go into a map keyed
 * by id. The bundles live in a process-wide Idiomas built on first use, and lookups fall back from
 * the requested code to pt-BR and then to the id itself. Language tags are reduced to one of the
 * table's codes by lowercasing, turning '_' into '-' and matching the first two subtags.
 * IdiomaAtual keeps a pointer to the current table row behind a shared_mutex, so readers get a
 * view into static text that outlives the lock.
 */
#include "colecao/idioma.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <unordered_map>

#include "colecao/idioma_fluent.hpp"

namespace idioma {

namespace {

// Being transparent, and paired with std::equal_to<>, this hash lets mensagens.find take a
// string_view id without building a temporary std::string.
struct HashTexto {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept {
    return std::hash<std::string_view>{}(s);
  }
};

struct Pacote {
  std::string codigo;
  // Owned cardinal rules for this language; formatar asks them for the plural category when it
  // chooses a selection's variant.
  std::unique_ptr<icu::PluralRules> regras;
  std::unordered_map<std::string, fluent::Padrao, HashTexto, std::equal_to<>> mensagens;
};

constexpr std::string_view PADRAO = "pt-BR";

}  // namespace

struct Idiomas::Dados {
  std::vector<Pacote> pacotes;  // in table order

  // Linear search that returns the first bundle with an equal code, or null so that traduzir can
  // move on to the fallback.
  const Pacote* pacote(std::string_view codigo) const {
    for (const auto& p : pacotes) {
      if (p.codigo == codigo) return &p;
    }
    return nullptr;
  }
};

Idiomas::Idiomas(std::unique_ptr<const Dados> dados) : dados_(std::move(dados)) {}
Idiomas::Idiomas(Idiomas&&) noexcept = default;
Idiomas& Idiomas::operator=(Idiomas&&) noexcept = default;
Idiomas::~Idiomas() = default;

namespace {

std::expected<Pacote, std::string> montar_pacote(const ArquivoFtl& arquivo) {
  UErrorCode status = U_ZERO_ERROR;
  const auto locale = icu::Locale::forLanguageTag(
      icu::StringPiece(arquivo.codigo.data(), static_cast<int32_t>(arquivo.codigo.size())), status);
  // An empty code is rejected here as well as an ICU failure or a bogus locale.
  if (arquivo.codigo.empty() || U_FAILURE(status) || locale.isBogus()) {
    return std::unexpected(std::string("código de idioma válido"));
  }
  Pacote pacote;
  pacote.codigo = std::string(arquivo.codigo);
  pacote.regras.reset(icu::PluralRules::forLocale(locale, UPLURAL_TYPE_CARDINAL, status));
  if (U_FAILURE(status) || !pacote.regras) {
    return std::unexpected(std::string("código de idioma válido"));
  }

  auto recurso = fluent::analisar(arquivo.texto);
  if (!recurso.erros.empty()) {
    return std::unexpected("erro em locales/" + pacote.codigo + ": " +
                           fluent::descrever(recurso.erros));
  }
  pacote.mensagens.reserve(recurso.mensagens.size());
  for (auto& [id, padrao] : recurso.mensagens) {
    // A repeated id makes emplace report false, and the whole bundle then fails instead of keeping
    // only the first text.
    if (!pacote.mensagens.emplace(std::move(id), std::move(padrao)).second) {
      return std::unexpected(std::string("frases repetidas no .ftl"));
    }
  }
  return pacote;
}

// Built by the first lookup of the process; concurrent first callers wait for it.
const Idiomas& pacotes() {
  // As a function-local static it is initialised once, and C++ makes concurrent first callers
  // wait. A broken file aborts inside carregar_pacotes.
  static const Idiomas IDIOMAS = carregar_pacotes();
  return IDIOMAS;
}

const ArquivoFtl& linha_do_codigo(std::string_view codigo) {
  for (const auto& a : ARQUIVOS_FTL) {
    if (a.codigo == codigo) return a;
  }
  // Any code not in the table maps to row 0, the pt-BR file.
  return ARQUIVOS_FTL[0];
}

// Example: " PT_ao " is trimmed to "PT_ao" and rewritten as "pt-ao", giving primeira "pt" and
// segunda "ao", which yields pt-PT. "zh-Hans-CN" yields en.
const ArquivoFtl& linha_da_etiqueta(std::string_view etiqueta) {
  std::string tag(aparar(etiqueta));
  for (char& c : tag) {
    if (c == '_') c = '-';
    // Only ASCII letters are lowercased, which is enough for the ASCII codes compared below.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  const std::string_view t = tag;
  const auto hifen = t.find('-');
  const auto primeira = t.substr(0, hifen);
  std::string_view segunda;
  if (hifen != std::string_view::npos) {
    const auto resto = t.substr(hifen + 1);
    segunda = resto.substr(0, resto.find('-'));
  }

  if (primeira == "pt") {
    for (std::string_view regiao : {"pt", "ao", "mz", "cv", "gw", "st", "tl"}) {
      if (segunda == regiao) return linha_do_codigo("pt-PT");
    }
    return linha_do_codigo("pt-BR");
  }
  for (std::string_view codigo : {"en", "es", "fr", "de", "it", "ja", "ar"}) {
    if (primeira == codigo) return linha_do_codigo(codigo);
  }
  // A tag that is empty or only white space gets the default. Any other unknown language gets en.
  if (primeira.empty()) return linha_do_codigo("pt-BR");
  return linha_do_codigo("en");
}

}  // namespace

// Stops at the first file that fails. The bundles keep table order, so the first of any repeated
// code wins in Dados::pacote.
std::expected<Idiomas, std::string> montar_pacotes(std::span<const ArquivoFtl> tabela) {
  auto dados = std::make_unique<Idiomas::Dados>();
  dados->pacotes.reserve(tabela.size());
  for (const auto& arquivo : tabela) {
    auto pacote = montar_pacote(arquivo);
    if (!pacote) return std::unexpected(std::move(pacote.error()));
    dados->pacotes.push_back(std::move(*pacote));
  }
  return Idiomas(std::move(dados));
}

Idiomas carregar_pacotes() {
  auto idiomas = montar_pacotes(ARQUIVOS_FTL);
  if (!idiomas) {
    std::fprintf(stderr, "%s\n", idiomas.error().c_str());
    // Flushed before abort so that the reason reaches stderr.
    std::fflush(stderr);
    std::abort();
  }
  return std::move(*idiomas);
}

std::string traduzir(const Idiomas& idiomas, std::string_view codigo, std::string_view id,
                     const Argumentos& args) {
  const auto& dados = idiomas.dados();
  // The requested code is tried first, then pt-BR. An unknown code finds no bundle and goes
  // straight to the fallback.
  for (const std::string_view c : {codigo, PADRAO}) {
    const Pacote* pacote = dados.pacote(c);
    if (!pacote) continue;
    const auto m = pacote->mensagens.find(id);
    if (m == pacote->mensagens.end()) continue;
    // Only a reservation estimate: literal bytes, plus a text argument's length or 24 bytes per
    // number. With tamanho 20 and args "abc" and 3, it reserves 47.
    std::size_t tamanho = m->second.tamanho;
    for (const auto& a : args) {
      const auto* texto = std::get_if<std::string>(&a.valor.v);
      tamanho += texto ? texto->size() : 24;
    }
    std::string saida;
    saida.reserve(tamanho);
    fluent::formatar(m->second, *pacote->regras, args, saida);
    return saida;
  }
  return std::string(id);
}

std::string traduzir(std::string_view codigo, std::string_view id, const Argumentos& args) {
  return traduzir(pacotes(), codigo, id, args);
}

std::string frase(std::string_view id, const Argumentos& args) {
  return traduzir(IDIOMA_ATUAL.ler(), id, args);
}

// Walks UTF-8 forward from the start and backward from the end, stopping at the first
// non-white-space code point or invalid sequence (c < 0). The result is a view into the input, so
// " \t ok \n" gives "ok", and all-blank text gives an empty view.
std::string_view aparar(std::string_view texto) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(texto.data());
  const auto n = static_cast<std::int32_t>(texto.size());
  std::int32_t inicio = 0;
  while (inicio < n) {
    std::int32_t i = inicio;
    UChar32 c;
    U8_NEXT(s, i, n, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    inicio = i;
  }
  std::int32_t fim = n;
  while (fim > inicio) {
    std::int32_t i = fim;
    UChar32 c;
    // Passing inicio as the lower bound keeps the backward scan from crossing into the part
    // already trimmed from the front.
    U8_PREV(s, inicio, i, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    fim = i;
  }
  return texto.substr(static_cast<std::size_t>(inicio), static_cast<std::size_t>(fim - inicio));
}

std::string_view normalizar_idioma(std::string_view etiqueta) {
  return linha_da_etiqueta(etiqueta).codigo;
}

std::string_view IdiomaAtual::ler() const {
  std::shared_lock trava(trava_);
  // The view points at the static table text, so it stays valid after the lock is released.
  return atual_->codigo;
}

std::string_view IdiomaAtual::definir(std::string_view etiqueta) {
  // The tag is normalised before the write lock is taken, so the lock covers only the pointer
  // store.
  const ArquivoFtl* novo = &linha_da_etiqueta(etiqueta);
  std::unique_lock trava(trava_);
  atual_ = novo;
  return novo->codigo;
}

// constinit forces static initialisation, so the default pt-BR row is set before any dynamic
// initialiser can read it.
constinit IdiomaAtual IDIOMA_ATUAL;

}  // namespace idioma
