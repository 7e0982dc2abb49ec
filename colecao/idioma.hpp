#pragma once
// The engine's languages: the nine message files carried in the program, message lookup with
// fallback to pt-BR and then to the id, the current language, and language-tag matching.

#include <array>
#include <cstddef>
#include <expected>
#include <memory>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace idioma {

// One message file: the language code and the complete text of its colecao.ftl.
struct ArquivoFtl {
  std::string_view codigo;
  std::string_view texto;
};

// The nine files, embedded at build time: pt-BR (the default and fallback), pt-PT, en, es, fr,
// de, it, ja, ar.
extern const std::array<ArquivoFtl, 9> ARQUIVOS_FTL;

// Integers and floating-point numbers; not bool or char, which would pass as a number by mistake.
template <typename N>
concept Numero = std::is_arithmetic_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>;

// The value of one lookup argument: a text, or a number (which also selects plural variants).
struct Valor {
  std::variant<std::string, double> v;

  Valor(std::string texto) : v(std::move(texto)) {}
  Valor(std::string_view texto) : v(std::string(texto)) {}
  Valor(const char* texto) : v(std::string(texto)) {}
  Valor(Numero auto numero) : v(static_cast<double>(numero)) {}
};

// Named arguments of a lookup, e.g. {{"caminho", pasta}, {"n", 3}}. The first of a repeated
// name wins.
struct Argumento {
  std::string nome;
  Valor valor;
};
using Argumentos = std::vector<Argumento>;

// The parsed message bundles of a table of files, one per language, read-only once built and
// safe to share between threads.
class Idiomas {
 public:
  struct Dados;
  explicit Idiomas(std::unique_ptr<const Dados> dados);
  Idiomas(Idiomas&&) noexcept;
  Idiomas& operator=(Idiomas&&) noexcept;
  ~Idiomas();
  const Dados& dados() const { return *dados_; }

 private:
  std::unique_ptr<const Dados> dados_;
};

// Parses every file of the table into its bundle. Fails with the fatal text: "código de idioma
// válido", "erro em locales/<code>: [<parse errors>]" or "frases repetidas no .ftl".
std::expected<Idiomas, std::string> montar_pacotes(std::span<const ArquivoFtl> tabela);

// The bundles of ARQUIVOS_FTL. A failure stops the program with the fatal text on stderr: the
// files are part of the program.
Idiomas carregar_pacotes();

// The message `id` in language `codigo` with its arguments filled in; a message missing there
// is taken from pt-BR, then the id itself is returned. A missing argument shows as "{$name}".
std::string traduzir(std::string_view codigo, std::string_view id, const Argumentos& args = {});
// The same over a given set of bundles.
std::string traduzir(const Idiomas& idiomas, std::string_view codigo, std::string_view id,
                     const Argumentos& args = {});

// traduzir in the current language.
std::string frase(std::string_view id, const Argumentos& args = {});

// The text without Unicode white space at either end.
std::string_view aparar(std::string_view texto);

// Matches any language tag ("pt_br", " ja-JP ", "zh-Hans-CN") to one of the nine codes; the
// result refers to the program's own copy of the code.
std::string_view normalizar_idioma(std::string_view etiqueta);

// The process-wide current language, one of the nine codes, "pt-BR" at start.
class IdiomaAtual {
 public:
  // Copies the code under the read lock; the lock is released before returning.
  std::string_view ler() const;
  // Normalises the tag and stores the code under the write lock; returns the stored code.
  // Used by start-up and by the command that changes the language.
  std::string_view definir(std::string_view etiqueta);

 private:
  mutable std::shared_mutex trava_;
  const ArquivoFtl* atual_ = &ARQUIVOS_FTL[0];
};
extern IdiomaAtual IDIOMA_ATUAL;

}  // namespace idioma
