#pragma once
// JSON for the records: a pull reader over text (the file form, with line and column),
// a cursor over an already parsed nlohmann::json value (the command form, no position),
// the shared rules for reading one record in either form, and a writer with a pretty
// (two-space indent) and a compact layout.
//
// Every reading error is a `json::Falha`: the reader's message and, in the file form,
// where the reader stood. Messages follow one wording in both forms ("missing field `x`",
// "invalid type: null, expected a string", ...).

#include <cstddef>
#include <cstdint>
#include <expected>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace json {

// A reading failure. `linha` 0 means no position (the command form).
struct Falha {
  std::string mensagem;
  std::size_t linha = 0;
  std::size_t coluna = 0;

  bool operator==(const Falha&) const = default;
};

// The message, followed by " at line L column C" when the failure has a position.
std::string descrever(const Falha& falha);

// What kind of value comes next.
enum class Genero : std::uint8_t { nulo, booleano, numero, texto, lista, objeto };

// A JSON number as written: a non-negative integer that fits in 64 bits, a negative one that
// fits in 64 bits, or anything else as a float ("-0", fractions, exponents and integers too
// long for 64 bits are floats).
struct Numero {
  enum class Forma : std::uint8_t { inteiro, negativo, decimal };
  Forma forma = Forma::inteiro;
  std::uint64_t inteiro = 0;
  std::int64_t negativo = 0;
  double decimal = 0;
  std::string_view texto;  // the number's own text (file form only)
};

// An integer number as the nearest F; none for the float form, which each reader converts
// from what it holds.
template <class F>
std::optional<F> inteiro_como(const Numero& n) {
  switch (n.forma) {
    case Numero::Forma::inteiro:
      return static_cast<F>(n.inteiro);
    case Numero::Forma::negativo:
      return static_cast<F>(n.negativo);
    case Numero::Forma::decimal:
      break;
  }
  return std::nullopt;
}

// Pull reader over JSON text (UTF-8, checked strictly). It never recurses on the depth of
// the input: skipping a value of any nesting costs one byte of memory per open bracket.
// Line and column count from 1; the column counts characters, not bytes.
class Leitor {
 public:
  explicit Leitor(std::string_view texto);

  // Skips white space and tells what the next value is: "EOF while parsing a value" at the end,
  // "expected value" on a character that starts no value.
  std::expected<Genero, Falha> espiar();

  // Typed values. Each refuses any other JSON value with
  // "invalid type: <what was found>, expected <esperado>".
  std::expected<std::string, Falha> texto(std::string_view esperado = "a string");
  // The same into `destino`, which keeps its buffer.
  std::expected<void, Falha> texto_em(std::string& destino, std::string_view esperado = "a string");
  // Any number; an integer becomes the nearest float.
  std::expected<double, Falha> f64();
  // Any number, rounded to the nearest 32-bit float; one beyond the 32-bit range is an
  // invalid value.
  std::expected<float, Falha> f32();
  // An integer from 0 to 4294967295: a negative or larger integer is an invalid value, a number
  // with a fraction or an exponent an invalid type.
  std::expected<std::uint32_t, Falha> u32();
  std::expected<bool, Falha> booleano();
  std::expected<Numero, Falha> numero(std::string_view esperado = "a number");
  // Consumes a null when one comes next and says whether it did.
  std::expected<bool, Falha> nulo();

  // Containers. `abrir_lista` consumes "["; then `outro_elemento` before each element answers
  // true while one follows and false once it consumed "]". `abrir_objeto` consumes "{"; then
  // `outra_chave` answers each key (its ":" consumed, the value next) and none once it consumed
  // "}". A key's view stays valid until the reader's next call. `provavel`, a key of plain ASCII
  // (no quote, backslash or control character), is the one expected next: when it comes, it is
  // taken without looking at its characters one by one, and the answer is `provavel` itself.
  std::expected<void, Falha> abrir_lista(std::string_view esperado = "a sequence");
  std::expected<bool, Falha> outro_elemento();
  std::expected<void, Falha> abrir_objeto(std::string_view esperado = "a map");
  std::expected<std::optional<std::string_view>, Falha> outra_chave(std::string_view provavel = {});

  // Skips one whole value, whatever it holds.
  std::expected<void, Falha> pular();
  // After the last value: only white space may remain, else "trailing characters".
  std::expected<void, Falha> fim();

  // A failure at the reader's current position.
  Falha falha(std::string mensagem) const;
  // "invalid type: <the next value>, expected <esperado>", at that value.
  Falha tipo_invalido(std::string_view esperado);
  // "invalid value: <the next value>, expected <esperado>", at that value.
  Falha valor_invalido(std::string_view esperado);

 private:
  const char* inicio_;
  const char* p_;
  const char* fim_;
  std::vector<std::uint8_t> pilha_;  // open containers of the pull interface
  std::string chave_;                // a key that held escapes
};

// Cursor over a value parsed by nlohmann::json: the command form. Objects are met in the
// order nlohmann keeps them, ascending byte order of the keys. nlohmann reads "-0" as the
// signed integer 0; a signed integer 0 is therefore taken as the float -0.0, as the file form
// reads it. Failures carry no position. Same typed reads as `Leitor`.
class Cursor {
 public:
  explicit Cursor(const nlohmann::json& valor) : valor_(&valor) {}

  const nlohmann::json& valor() const { return *valor_; }
  Genero genero() const;

  std::expected<std::string, Falha> texto(std::string_view esperado = "a string") const;
  std::expected<std::optional<std::string>, Falha> texto_opcional(
      std::string_view esperado = "a string") const;
  std::expected<double, Falha> f64() const;
  std::expected<float, Falha> f32() const;
  std::expected<std::uint32_t, Falha> u32() const;
  std::expected<bool, Falha> booleano() const;
  std::expected<Numero, Falha> numero(std::string_view esperado = "a number") const;
  // True (and nothing to consume) when the value is null.
  std::expected<bool, Falha> nulo() const;

  Falha tipo_invalido(std::string_view esperado) const;
  Falha valor_invalido(std::string_view esperado) const;

 private:
  const nlohmann::json* valor_;
};

// How a value was found, as the messages describe it: "null", "boolean `true`",
// "integer `-3`", "floating point `1000.0`" (shortest digits, never an exponent),
// "string \"x\"", "sequence", "map".
std::string descrever_valor(const nlohmann::json& valor);
std::string descrever_numero(const Numero& numero);

// A record as the readers see it: its name in messages ("struct Compra"), its keys in field
// order (at most 64) and which of them must be present.
struct Registro {
  std::string_view nome;
  std::span<const std::string_view> chaves;
  std::uint64_t obrigatorios = 0;  // bit i: field i is required
};

// Reads one record from text: an object (members in any order, keys not the record's skipped,
// a repeated key refused before its value, required fields checked in field order when it
// closes) or an array of the values in field order (defaults past its end; too short before a
// required field: "invalid length"; too long: "trailing characters"). Any other value:
// invalid type, expecting the record's name.
//
//   json::Campos campos(leitor, registro);
//   for (;;) {
//     auto i = campos.proximo();   // a failure ends the record
//     if (!i) return std::unexpected(i.error());
//     if (!*i) break;               // closed and complete
//     ... read the value of field **i from the leitor ...
//   }
class Campos {
 public:
  Campos(Leitor& leitor, const Registro& registro) : leitor_(leitor), registro_(registro) {}

  // The index of the field whose value stands next in the reader, or none once the record is
  // closed and complete.
  std::expected<std::optional<std::size_t>, Falha> proximo();
  Leitor& leitor() { return leitor_; }

 private:
  Leitor& leitor_;
  const Registro& registro_;
  std::uint64_t vistos_ = 0;
  std::size_t indice_ = 0;
  std::uint8_t estado_ = 0;
};

// The same rules over a parsed value. No repeated key can reach it; an array too long fails
// with "invalid length N, expected fewer elements in array" once its fields were read.
class CamposValor {
 public:
  CamposValor(const nlohmann::json& valor, const Registro& registro);

  // The next field and its value, or none once the record is complete.
  struct Campo {
    std::size_t indice;
    Cursor valor;
  };
  std::expected<std::optional<Campo>, Falha> proximo();

 private:
  const nlohmann::json& valor_;
  const Registro& registro_;
  std::vector<Campo> campos_;  // the record's fields present, in the order they are met
  std::size_t proximo_ = 0;
};

// "missing field `k`", "duplicate field `k`", "invalid length N, expected <esperado>".
std::string campo_ausente(std::string_view chave);
std::string campo_repetido(std::string_view chave);
std::string tamanho_invalido(std::size_t n, std::string_view esperado);

// Writer appending JSON text to a string. The pretty layout puts every member and element on
// a line of its own, indented two spaces per level from the depth it starts at, with ": "
// between key and value; empty containers stay "[]" and "{}". The compact layout has no white
// space. Strings escape only what JSON requires. Floats take the fewest digits that read back
// as the same value; not finite, they are written null.
class Escritor {
 public:
  static Escritor compacto(std::string& saida);
  static Escritor formatado(std::string& saida, std::size_t profundidade = 0);

  void abrir_objeto();
  void fechar_objeto();
  void abrir_lista();
  void fechar_lista();
  // The key of the member whose value comes next.
  void chave(std::string_view chave);

  void texto(std::string_view texto);
  void texto_opcional(const std::optional<std::string>& texto);
  void f64(double valor);
  void f32(float valor);
  void inteiro(std::uint64_t valor);
  void inteiro_com_sinal(std::int64_t valor);
  void booleano(bool valor);
  void nulo();

  // Where the next value stands: the layout and the depth. A writer made for another output at
  // the same level writes, as its whole document, what this one would write as that value.
  struct Nivel {
    bool formatado;
    std::size_t profundidade;
  };
  Nivel nivel() const;
  static Escritor no_nivel(std::string& saida, Nivel nivel);
  // Readies the next value and answers the output, to which the caller appends that value's
  // text itself, as written at this level.
  std::string& saida_do_proximo_valor();

 private:
  Escritor(std::string& saida, bool formatado, std::size_t profundidade);
  void antes_do_valor();
  void quebra();
  void abrir(char c);
  void fechar(char c);

  std::string& saida_;
  bool formatado_;
  std::size_t profundidade_;
  bool apos_chave_ = false;
  std::vector<bool> com_membros_;  // per open container: something was written in it
};

// The number layouts on their own. 64-bit: plain decimal with at least one digit after the point
// when the first significant digit's power of ten lies from -5 to 15, else d[.ddd]e±x
// (25.0, 0.00001, 1e+16, 1e-6, -0.0). 32-bit: the same with the plain range -6 to 12.
void escrever_f64(std::string& saida, double valor);
void escrever_f32(std::string& saida, float valor);
// 64-bit, always plain: the shortest digits with at least one after the point (1e3 as 1000.0).
void escrever_decimal(std::string& saida, double valor);
// A JSON string literal with its quotes.
void escrever_texto(std::string& saida, std::string_view texto);

// The UTF-8 sequence at the start of a non-empty `s`, checked strictly (no overlong forms,
// surrogates or code points beyond U+10FFFF). It is valid when `validos` equals `tamanho`.
struct SequenciaUtf8 {
  std::size_t tamanho;  // the length its first byte announces (1 to 4); 0 when it starts none
  std::size_t validos;  // how many of its bytes in `s` are right, from the first
};
SequenciaUtf8 sequencia_utf8(std::string_view s);
// Whether the whole text is UTF-8 by that same strict rule.
bool utf8_valido(std::string_view s);

// Appends the JSON text `texto` with every character beyond ASCII as a \u escape (a pair of them
// beyond U+FFFF), and each byte that is not part of a UTF-8 character by that rule as \ufffd.
// Characters beyond ASCII stand only inside the strings of a JSON text, where the escapes read
// back as the same characters. A long text is done on several processors; `folga` bytes more are
// reserved for what the caller appends next.
void acrescentar_em_ascii(std::string& saida, std::string_view texto, std::size_t folga = 0);

}  // namespace json
