// The JSON writer and the number layouts.

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "colecao/json.hpp"

namespace json {

namespace {

// Lays out the shortest round-trip digits of a finite float: plain decimal when the power of ten
// of the first significant digit lies in [menor, maior], else the exponent form.
template <class F>
void escrever_float(std::string& saida, F valor, int menor, int maior) {
  // JSON has no NaN or infinity, so any non-finite value is written as null.
  if (!std::isfinite(valor)) {
    saida += "null";
    return;
  }
  // Large enough for a sign, up to 17 significant digits, a point and a signed exponent of a
  // double.
  char buf[48];
  // Scientific with no precision gives the shortest digits that read back as the same value.
  auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific);
  const char* p = buf;
  if (*p == '-') {
    saida += '-';
    ++p;
  }
  // Holds the significand digits with the sign and point removed. Example: 1234.5 reads as
  // "1.2345e+03", giving digitos "12345", n = 5 and e = 3.
  char digitos[24];
  std::size_t n = 0;
  // Copies characters up to the 'e', skipping the decimal point.
  for (; *p != 'e'; ++p)
    if (*p != '.') digitos[n++] = *p;
  ++p;
  // The scientific form always puts a sign after 'e', so this reads the sign and the next line
  // steps over it.
  const bool expoente_negativo = *p == '-';
  ++p;
  int e = 0;
  // Only the exponent's magnitude is parsed here; the sign is applied on the next line.
  std::from_chars(p, r.ptr, e);
  if (expoente_negativo) e = -e;

  // Plain decimal form. e is the power of ten of the first digit, so e + 1 digits fall before the
  // point when e >= 0.
  if (e >= menor && e <= maior) {
    if (e >= 0) {
      const auto inteiros = static_cast<std::size_t>(e) + 1;
      // With too few digits the gap is padded with zeros. Example: 1e15 gives digitos "1" and
      // inteiros 16, written as "1" plus 15 zeros plus ".0".
      if (n <= inteiros) {
        saida.append(digitos, n);
        saida.append(inteiros - n, '0');
        saida += ".0";
      } else {
        // Example: 1234.5 has inteiros 4, giving "1234" + "." + "5".
        saida.append(digitos, inteiros);
        saida += '.';
        saida.append(digitos + inteiros, n - inteiros);
      }
    } else {
      // Example: 0.00123 reads as "1.23e-03", so e = -3, giving "0." plus two zeros plus "123".
      saida += "0.";
      saida.append(static_cast<std::size_t>(-e - 1), '0');
      saida.append(digitos, n);
    }
    return;
  }
  // Exponent form, with no zero padding on the exponent. Example: "1.5e-07" is rewritten as
  // "1.5e-7".
  saida += digitos[0];
  if (n > 1) {
    saida += '.';
    saida.append(digitos + 1, n - 1);
  }
  saida += 'e';
  saida += expoente_negativo ? '-' : '+';
  char exp[8];
  auto fim = std::to_chars(exp, exp + sizeof exp, expoente_negativo ? -e : e).ptr;
  saida.append(exp, fim);
}

// Only the quote, the backslash and bytes below 0x20 need escaping. Bytes of 0x80 and above pass
// through unchanged.
bool precisa_escape(unsigned char c) {
  return c == '"' || c == '\\' || c < 0x20;
}

// Whether any of eight bytes needs an escape (a quote, a backslash or a control character).
bool algum_escape(std::uint64_t x) {
  constexpr std::uint64_t uns = 0x0101010101010101ULL;
  constexpr std::uint64_t altos = 0x8080808080808080ULL;
  // zero(v) is nonzero when some byte of v is zero. XOR with a character repeated in all eight
  // bytes turns each byte equal to that character into zero. A borrow can flag the wrong byte, but
  // whether any flag is set is exact.
  const auto zero = [](std::uint64_t v) { return (v - uns) & ~v & altos; };
  // Flags bytes below 0x20. The ~x term drops bytes with the high bit set, so UTF-8 bytes are not
  // flagged.
  const std::uint64_t controle = (x - uns * 0x20) & ~x & altos;
  return (zero(x ^ (uns * '"')) | zero(x ^ (uns * '\\')) | controle) != 0;
}

// A text that needs no escape: eight bytes at a time, the last eight overlapping the ones before.
bool simples(std::string_view texto) {
  const char* p = texto.data();
  const std::size_t n = texto.size();
  // Fewer than eight bytes cannot fill one 64-bit load, so they are checked one at a time.
  if (n < 8) {
    for (std::size_t i = 0; i < n; ++i)
      if (precisa_escape(static_cast<unsigned char>(p[i]))) return false;
    return true;
  }
  std::uint64_t x;
  // The loop stops before the last block, which is read below so that it ends exactly at the
  // text's end. Example: n = 13 checks bytes 0–7, then bytes 5–12.
  for (std::size_t i = 0; i + 8 < n; i += 8) {
    std::memcpy(&x, p + i, 8);
    if (algum_escape(x)) return false;
  }
  std::memcpy(&x, p + n - 8, 8);
  return !algum_escape(x);
}

// Appends in one step what `escrever(destino)` writes, at most `maximo` bytes; it answers where it
// stopped.
template <class F>
void acrescentar(std::string& saida, std::size_t maximo, F&& escrever) {
  // maximo must cover everything escrever writes. The string is then cut to the pointer escrever
  // returns, and the bytes before antes are kept.
  const std::size_t antes = saida.size();
  saida.resize_and_overwrite(antes + maximo, [&](char* d, std::size_t) {
    return static_cast<std::size_t>(escrever(d + antes) - d);
  });
}

// Writes texto.size() + 2 bytes; the caller must have room for them.
char* entre_aspas(char* d, std::string_view texto) {
  *d++ = '"';
  std::memcpy(d, texto.data(), texto.size());
  d += texto.size();
  *d++ = '"';
  return d;
}

// Most texts are short and need no escape: such a text goes in whole, quotes included.
constexpr std::size_t CURTO = 64;

}  // namespace

void escrever_f64(std::string& saida, double valor) {
  // Plain decimal from 1e-5 up to values below 1e16; the exponent form outside that range.
  escrever_float(saida, valor, -5, 15);
}

void escrever_f32(std::string& saida, float valor) {
  escrever_float(saida, valor, -6, 12);
}

void escrever_decimal(std::string& saida, double valor) {
  // Every finite value is written in plain decimal. Example: 1e300 becomes "1", then 300 zeros,
  // then ".0".
  escrever_float(saida, valor, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void escrever_texto(std::string& saida, std::string_view texto) {
  // A short text that needs no escape costs a single resize.
  if (texto.size() <= CURTO && simples(texto)) {
    return acrescentar(saida, texto.size() + 2, [&](char* d) { return entre_aspas(d, texto); });
  }
  static constexpr char hex[] = "0123456789abcdef";
  saida += '"';
  const char* p = texto.data();
  const char* fim = p + texto.size();
  // corrida marks the start of bytes not yet copied; they are appended in one piece when an escape
  // or the end is reached.
  const char* corrida = p;
  while (p != fim) {
    // Runs without escapes, eight bytes at a time.
    for (std::uint64_t x; fim - p >= 8 && (std::memcpy(&x, p, 8), !algum_escape(x));) p += 8;
    if (p == fim) break;
    const auto c = static_cast<unsigned char>(*p);
    // Bytes that need no escape are kept in the pending run.
    if (!precisa_escape(c)) {
      ++p;
      continue;
    }
    saida.append(corrida, static_cast<std::size_t>(p - corrida));
    switch (c) {
      case '"':
        saida += "\\\"";
        break;
      case '\\':
        saida += "\\\\";
        break;
      case '\b':
        saida += "\\b";
        break;
      case '\t':
        saida += "\\t";
        break;
      case '\n':
        saida += "\\n";
        break;
      case '\f':
        saida += "\\f";
        break;
      case '\r':
        saida += "\\r";
        break;
      // Other control bytes are below 0x20, so the high hex digit is 0 or 1.
      default: {
        const char u[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
        saida.append(u, sizeof u);
      }
    }
    // The next run starts just after the escaped byte.
    corrida = ++p;
  }
  saida.append(corrida, static_cast<std::size_t>(fim - corrida));
  saida += '"';
}

Escritor::Escritor(std::string& saida, bool formatado, std::size_t profundidade)
    : saida_(saida), formatado_(formatado), profundidade_(profundidade) {}

Escritor Escritor::compacto(std::string& saida) {
  return Escritor(saida, false, 0);
}

Escritor Escritor::formatado(std::string& saida, std::size_t profundidade) {
  return Escritor(saida, true, profundidade);
}

// nivel and no_nivel carry the format and indentation over to another writer, so its output
// continues at the same depth.
Escritor::Nivel Escritor::nivel() const {
  return {formatado_, profundidade_};
}

Escritor Escritor::no_nivel(std::string& saida, Nivel nivel) {
  return Escritor(saida, nivel.formatado, nivel.profundidade);
}

// The separator is written first; the caller must then append exactly one value to the returned
// string.
std::string& Escritor::saida_do_proximo_valor() {
  antes_do_valor();
  return saida_;
}

// Each level of depth indents by two spaces.
void Escritor::quebra() {
  saida_ += '\n';
  saida_.append(2 * profundidade_, ' ');
}

void Escritor::antes_do_valor() {
  // A value that follows a key gets no comma or line break, because chave has already written
  // them.
  if (apos_chave_) {
    apos_chave_ = false;
    return;
  }
  if (com_membros_.empty()) return;  // the document's own value
  // Every member but the first is preceded by a comma.
  if (com_membros_.back()) saida_ += ',';
  com_membros_.back() = true;
  if (formatado_) quebra();
}

void Escritor::abrir(char c) {
  antes_do_valor();
  saida_ += c;
  // A new container starts with no members, and its contents are indented one level deeper.
  com_membros_.push_back(false);
  ++profundidade_;
}

void Escritor::fechar(char c) {
  // The depth is lowered before the line break so that the closer lines up with its opener. An
  // empty container closes with no line break, giving "{}" or "[]".
  --profundidade_;
  const bool algo = com_membros_.back();
  com_membros_.pop_back();
  if (algo && formatado_) quebra();
  saida_ += c;
}

void Escritor::abrir_objeto() {
  abrir('{');
}
void Escritor::fechar_objeto() {
  fechar('}');
}
void Escritor::abrir_lista() {
  abrir('[');
}
void Escritor::fechar_lista() {
  fechar(']');
}

void Escritor::chave(std::string_view chave) {
  // The comma is decided here, and apos_chave_ stops antes_do_valor from writing a second one
  // before the value.
  const bool virgula = com_membros_.back();
  com_membros_.back() = true;
  apos_chave_ = true;
  if (!formatado_ && chave.size() <= CURTO && simples(chave)) {
    // Four extra bytes at most: a comma, two quotes and a colon.
    return acrescentar(saida_, chave.size() + 4, [&](char* d) {
      if (virgula) *d++ = ',';
      d = entre_aspas(d, chave);
      *d++ = ':';
      return d;
    });
  }
  if (virgula) saida_ += ',';
  if (formatado_) quebra();
  escrever_texto(saida_, chave);
  if (formatado_)
    saida_ += ": ";
  else
    saida_ += ':';
}

void Escritor::texto(std::string_view texto) {
  antes_do_valor();
  escrever_texto(saida_, texto);
}

void Escritor::texto_opcional(const std::optional<std::string>& texto) {
  if (texto)
    this->texto(*texto);
  else
    nulo();
}

void Escritor::f64(double valor) {
  antes_do_valor();
  escrever_f64(saida_, valor);
}

void Escritor::f32(float valor) {
  antes_do_valor();
  escrever_f32(saida_, valor);
}

void Escritor::inteiro(std::uint64_t valor) {
  antes_do_valor();
  // Twenty-four bytes hold any 64-bit integer, including its sign.
  char buf[24];
  saida_.append(buf, std::to_chars(buf, buf + sizeof buf, valor).ptr);
}

void Escritor::inteiro_com_sinal(std::int64_t valor) {
  antes_do_valor();
  char buf[24];
  saida_.append(buf, std::to_chars(buf, buf + sizeof buf, valor).ptr);
}

void Escritor::booleano(bool valor) {
  antes_do_valor();
  saida_ += valor ? "true" : "false";
}

void Escritor::nulo() {
  antes_do_valor();
  saida_ += "null";
}

}  // namespace json
