// The pull reader over JSON text.

#include "colecao/json.hpp"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cstring>
#include <type_traits>
#include <utility>

namespace json {

namespace {

// A failure before it gets its line and column: where it happened and what.
struct Tropeco {
  // Points into the text being read; no_lugar moves the reader there so the failure gets that
  // place's line and column.
  const char* onde;
  std::string mensagem;
};

template <class T>
using Passo = std::expected<T, Tropeco>;

std::unexpected<Tropeco> tropeco(const char* onde, std::string mensagem) {
  return std::unexpected(Tropeco{onde, std::move(mensagem)});
}

// Fixed messages shared by several steps, so each end-of-text case reads the same wherever it is
// found.
constexpr std::string_view kFimValor = "EOF while parsing a value";
constexpr std::string_view kFimTexto = "EOF while parsing a string";
constexpr std::string_view kFimLista = "EOF while parsing a list";
constexpr std::string_view kFimObjeto = "EOF while parsing an object";
constexpr std::string_view kEsperadoValor = "expected value";
constexpr std::string_view kChaveNaoTexto = "key must be a string";

bool espaco(char c) {
  return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

// The pretty layout starts every line with a run of blanks: eight bytes are looked at together.
const char* pular_brancos(const char* p, const char* fim) {
  // XOR with eight blanks turns each blank byte into zero: a zero word means eight blanks to skip.
  // Otherwise, taking the first byte as the lowest, countr_zero/8 counts the blanks before the
  // first other byte; two blanks then "\n" give a lowest set bit in byte 2, so p moves 2.
  constexpr std::uint64_t brancos = 0x2020202020202020ULL;
  while (p != fim) {
    if (fim - p >= 8) {
      std::uint64_t x;
      std::memcpy(&x, p, 8);
      x ^= brancos;
      if (x == 0) {
        p += 8;
        continue;
      }
      p += std::countr_zero(x) / 8;  // the first byte that is not a blank
    }
    // The byte reached may still be a tab, newline or carriage return, which the word test does
    // not skip, so each is checked and stepped over one at a time.
    if (!espaco(*p)) return p;
    ++p;
  }
  return p;
}

// Most calls find a value or a bracket where they stand, or one blank before it (after a colon).
inline const char* pular_espaco(const char* p, const char* fim) {
  // The unsigned cast makes every byte from 0x80 up count as non-white, so a UTF-8 byte also stops
  // the skip.
  if (p != fim && static_cast<unsigned char>(*p) > ' ') return p;
  if (fim - p >= 2 && *p == ' ' && static_cast<unsigned char>(p[1]) > ' ') return p + 1;
  return pular_brancos(p, fim);
}

bool digito(char c) {
  return c >= '0' && c <= '9';
}

// Eight bytes at a time: which of them end a plain run of string text (quote, backslash, control
// character or a byte of a multi-byte character)? The lowest byte marked is always one of them
// (a mark above it may be a false one).
std::uint64_t palavra_especial(std::uint64_t x) {
  constexpr std::uint64_t uns = 0x0101010101010101ULL;
  constexpr std::uint64_t altos = 0x8080808080808080ULL;
  // zero(v) sets the high bit of each byte that is zero, so after XOR with a repeated quote or
  // backslash it finds those bytes. A borrow out of a zero byte can mark the byte above it, never
  // one below, which is why only the lowest mark is exact.
  auto zero = [](std::uint64_t v) { return (v - uns) & ~v & altos; };
  const std::uint64_t aspas = zero(x ^ (uns * '"'));
  const std::uint64_t barra = zero(x ^ (uns * '\\'));
  // Subtracting 0x20 from each byte borrows in bytes below 0x20, and & ~x keeps only those whose
  // high bit was clear, marking raw control characters; x & altos marks every byte from 0x80 up.
  const std::uint64_t controle = (x - uns * 0x20) & ~x & altos;
  return aspas | barra | controle | (x & altos);
}

// Checks one multi-byte UTF-8 character at p (its first byte is >= 0x80) and returns its end.
Passo<const char*> caractere_utf8(const char* p, const char* fim) {
  const std::ptrdiff_t resta = fim - p;
  const SequenciaUtf8 seq = sequencia_utf8({p, static_cast<std::size_t>(resta)});
  const auto n = static_cast<std::ptrdiff_t>(seq.tamanho);
  if (seq.tamanho != 0 && seq.validos == seq.tamanho) return p + n;
  // The first byte announces more bytes than remain: when every remaining byte is a continuation
  // byte, the text just ends inside the string, reported at the end; any other byte there makes
  // the character itself bad.
  if (n != 0 && resta < n) {
    // A truncated character at the very end is still a bad character, not a missing quote.
    for (std::ptrdiff_t i = 1; i < resta; ++i)
      if ((static_cast<unsigned char>(p[i]) & 0xC0) != 0x80)
        return tropeco(p, "invalid unicode code point");
    return tropeco(fim, std::string(kFimTexto));
  }
  // Reached for a first byte that starts no sequence (a lone continuation byte, 0xC0, 0xC1, 0xF5
  // and above) or for a wrong byte inside the sequence.
  return tropeco(p, "invalid unicode code point");
}

void acrescentar_utf8(std::string& s, std::uint32_t cp) {
  // One byte up to 0x7F, two up to 0x7FF, three up to 0xFFFF, four above; e.g. 0xE9 gives C3 A9.
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Reads exactly four hex digits of either case, advancing p past each; "00E9" gives 0xE9. A bad
// digit fails at its own byte, the end of text as an unfinished string.
Passo<std::uint32_t> quatro_hex(const char*& p, const char* fim) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i, ++p) {
    if (p == fim) return tropeco(p, std::string(kFimTexto));
    const char c = *p;
    v <<= 4;
    if (c >= '0' && c <= '9')
      v |= static_cast<std::uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f')
      v |= static_cast<std::uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      v |= static_cast<std::uint32_t>(c - 'A' + 10);
    else
      return tropeco(p, "invalid escape");
  }
  return v;
}

// p stands just after a backslash; decodes the escape into s.
Passo<void> escape(const char*& p, const char* fim, std::string* s) {
  if (p == fim) return tropeco(p, std::string(kFimTexto));
  const char c = *p++;
  char simples;
  switch (c) {
    case '"':
      simples = '"';
      break;
    case '\\':
      simples = '\\';
      break;
    case '/':
      simples = '/';
      break;
    case 'b':
      simples = '\b';
      break;
    case 'f':
      simples = '\f';
      break;
    case 'n':
      simples = '\n';
      break;
    case 'r':
      simples = '\r';
      break;
    case 't':
      simples = '\t';
      break;
    case 'u': {
      const char* inicio = p - 2;
      auto cp = quatro_hex(p, fim);
      if (!cp) return std::unexpected(cp.error());
      std::uint32_t v = *cp;
      // A trailing surrogate with no leading one before it is refused.
      if (v >= 0xDC00 && v <= 0xDFFF) return tropeco(inicio, "invalid unicode code point");
      if (v >= 0xD800 && v <= 0xDBFF) {
        // The end of text right after a leading surrogate is a missing closing quote, not a lone
        // surrogate.
        if (p == fim) return tropeco(p, std::string(kFimTexto));
        if (fim - p < 2 || p[0] != '\\' || p[1] != 'u')
          return tropeco(inicio, "lone leading surrogate in hex escape");
        p += 2;
        auto baixo = quatro_hex(p, fim);
        if (!baixo) return std::unexpected(baixo.error());
        if (*baixo < 0xDC00 || *baixo > 0xDFFF)
          return tropeco(inicio, "lone leading surrogate in hex escape");
        // Combines the pair: D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        v = 0x10000 + ((v - 0xD800) << 10) + (*baixo - 0xDC00);
      }
      // With s null the escape is still checked in full; only nothing is appended.
      if (s) acrescentar_utf8(*s, v);
      return {};
    }
    default:
      return tropeco(p - 1, "invalid escape");
  }
  if (s) *s += simples;
  return {};
}

// p stands on the opening quote. Decodes the string into s (when given) and leaves p after
// the closing quote. Every byte is checked: strict UTF-8, no raw control characters.
Passo<void> cadeia(const char*& p, const char* fim, std::string* s) {
  ++p;
  // Plain bytes are not appended one by one: the run from corrida up to a quote or backslash is
  // appended in one go, and corrida restarts after each escape.
  const char* corrida = p;  // start of the plain run not yet copied
  for (;;) {
    // A word at a time until palavra_especial marks a byte; p lands on the lowest marked byte,
    // which is truly special, and the checks below sort it out.
    while (fim - p >= 8) {
      std::uint64_t x;
      std::memcpy(&x, p, 8);
      if (const std::uint64_t especiais = palavra_especial(x)) {
        p += std::countr_zero(especiais) / 8;
        break;
      }
      p += 8;
    }
    // Running out of text before the closing quote; p is fim here, so the failure is placed at the
    // end.
    if (p == fim) return tropeco(p, std::string(kFimTexto));
    const auto c = static_cast<unsigned char>(*p);
    if (c == '"') {
      if (s) s->append(corrida, static_cast<std::size_t>(p - corrida));
      ++p;
      return {};
    }
    if (c == '\\') {
      if (s) s->append(corrida, static_cast<std::size_t>(p - corrida));
      ++p;
      if (auto r = escape(p, fim, s); !r) return r;
      corrida = p;
    } else if (c < 0x20) {
      return tropeco(p, "control character (\\u0000-\\u001F) found while parsing a string");
    } else if (c >= 0x80) {
      auto depois = caractere_utf8(p, fim);
      if (!depois) return std::unexpected(depois.error());
      p = *depois;
    } else {
      // Only within the last seven bytes, which are taken one at a time, can p stand on a plain
      // byte here.
      ++p;
    }
  }
}

// Decimal exponent of the first significant digit of a number's text, to tell an underflow
// from an overflow when the conversion is out of range.
long expoente_decimal(std::string_view t) {
  // Counts the significant integer digits, leading zeros skipped, or, with none, the zeros after
  // the point before the first nonzero digit, then adds the exponent; "0.00012e-3" gives -(3+1) -
  // 3 = -7, that is 1.2e-7, and "123e400" gives 402.
  std::size_t i = (t.front() == '-') ? 1 : 0;
  long inteiros = 0;
  long zeros_frac = 0;
  bool achou = false;
  while (i < t.size() && digito(t[i])) {
    if (t[i] != '0' || achou) {
      achou = true;
      ++inteiros;
    }
    ++i;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && digito(t[i])) {
      if (!achou) {
        if (t[i] == '0')
          ++zeros_frac;
        else
          achou = true;
      }
      ++i;
    }
  }
  long e = 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    bool neg = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
    while (i < t.size() && digito(t[i])) {
      // Stops accumulating past a million so a very long exponent cannot overflow long; its sign
      // still decides the answer.
      if (e < 1000000) e = e * 10 + (t[i] - '0');
      ++i;
    }
    if (neg) e = -e;
  }
  return (inteiros > 0 ? inteiros - 1 : -(zeros_frac + 1)) + e;
}

template <class F>
Passo<F> converter(std::string_view texto, const char* onde) {
  // from_chars reports result_out_of_range for magnitudes both too small and too large. A negative
  // decimal exponent means underflow, answered as a zero keeping the text's sign ("-1e-400" gives
  // -0.0), while "1e400" fails. The syntax was already checked by numero_em, so no other error is
  // looked at.
  F v{};
  auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    if (expoente_decimal(texto) < 0) return texto.front() == '-' ? -F(0) : F(0);
    return tropeco(onde, "number out of range");
  }
  return v;
}

// p stands on "-" or a digit.
Passo<Numero> numero_em(const char*& p, const char* fim) {
  const char* inicio = p;
  Numero n;
  // A lone "-" at the end of text is an end-of-value failure, and "-x" an invalid number.
  const bool negativo = *p == '-';
  if (negativo) ++p;
  if (p == fim) return tropeco(p, std::string(kFimValor));
  std::uint64_t mag = 0;
  bool grande = false;
  // No leading zeros: "0" alone is fine, "01" fails at the "1".
  if (*p == '0') {
    ++p;
    if (p != fim && digito(*p)) return tropeco(p, "invalid number");
  } else if (digito(*p)) {
    while (p != fim && digito(*p)) {
      const auto d = static_cast<std::uint64_t>(*p - '0');
      // mag * 10 + d overflows exactly when mag > (UINT64_MAX - d) / 10; from then on grande stays
      // true and mag stops changing, so "18446744073709551616" (2^64) is read as a float.
      if (!grande && (mag > (UINT64_MAX - d) / 10)) grande = true;
      if (!grande) mag = mag * 10 + d;
      ++p;
    }
  } else {
    return tropeco(p, "invalid number");
  }
  bool decimal = false;
  if (p != fim && *p == '.') {
    ++p;
    // "1." at the end of text is an end-of-value failure, "1.e5" an invalid number at the "e".
    if (p == fim) return tropeco(p, std::string(kFimValor));
    if (!digito(*p)) return tropeco(p, "invalid number");
    while (p != fim && digito(*p)) ++p;
    decimal = true;
  }
  if (p != fim && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p != fim && (*p == '+' || *p == '-')) ++p;
    if (p == fim) return tropeco(p, std::string(kFimValor));
    if (!digito(*p)) return tropeco(p, "invalid number");
    while (p != fim && digito(*p)) ++p;
    decimal = true;
  }
  // The view points into the reader's text; f32 and the messages reuse the number's exact spelling
  // from it.
  n.texto = std::string_view(inicio, static_cast<std::size_t>(p - inicio));
  if (!decimal && !grande) {
    if (!negativo) {
      n.forma = Numero::Forma::inteiro;
      n.inteiro = mag;
      return n;
    }
    // "-0" is a float, and so is a negative integer beyond 64 bits.
    if (mag != 0 && mag <= (std::uint64_t{1} << 63)) {
      n.forma = Numero::Forma::negativo;
      // mag up to 2^63 fits, since -9223372036854775808 is the least int64: 0 - mag wraps in
      // unsigned arithmetic to the two's-complement bits, and the cast gives the negative value.
      // mag 0 ("-0") goes to the float path to keep its sign.
      n.negativo = static_cast<std::int64_t>(0 - mag);
      return n;
    }
  }
  // Fractions, exponents, "-0" and integers too long for 64 bits are converted from their full
  // text, sign included.
  auto v = converter<double>(n.texto, inicio);
  if (!v) return std::unexpected(v.error());
  n.forma = Numero::Forma::decimal;
  n.decimal = *v;
  return n;
}

// Matches the word byte by byte: "nul" at the end of text fails as end of value, "nulx" as
// "expected ident" at the "x".
Passo<void> literal(const char*& p, const char* fim, std::string_view palavra) {
  for (char c : palavra) {
    if (p == fim) return tropeco(p, std::string(kFimValor));
    if (*p != c) return tropeco(p, "expected ident");
    ++p;
  }
  return {};
}

// After "{" or "," in an object: the key (skipped) and its colon.
Passo<void> chave_e_dois_pontos(const char*& p, const char* fim) {
  p = pular_espaco(p, fim);
  if (p == fim) return tropeco(p, std::string(kFimObjeto));
  if (*p != '"') return tropeco(p, std::string(kChaveNaoTexto));
  // The key is checked in full as a string but not decoded, since a skipped object's keys are
  // never used.
  if (auto r = cadeia(p, fim, nullptr); !r) return r;
  p = pular_espaco(p, fim);
  if (p == fim) return tropeco(p, std::string(kFimObjeto));
  if (*p != ':') return tropeco(p, "expected `:`");
  ++p;
  return {};
}

// Skips one value of any depth without recursion: the open containers live in a byte stack.
Passo<void> pular_valor(const char*& p, const char* fim) {
  // One byte per open container, '{' or '['. An object is pushed only after its first key and
  // colon were read, so every pass of the outer loop starts on a value.
  std::vector<char> pilha;
  for (;;) {
    // A value.
    p = pular_espaco(p, fim);
    if (p == fim) return tropeco(p, std::string(kFimValor));
    switch (*p) {
      case '{':
        ++p;
        p = pular_espaco(p, fim);
        // An empty container is a complete value: break leaves the switch for the after-value loop
        // below.
        if (p != fim && *p == '}') {
          ++p;
          break;
        }
        if (auto r = chave_e_dois_pontos(p, fim); !r) return r;
        pilha.push_back('{');
        // continue goes straight on to read the first member's value or the first element.
        continue;
      case '[':
        ++p;
        p = pular_espaco(p, fim);
        if (p != fim && *p == ']') {
          ++p;
          break;
        }
        pilha.push_back('[');
        continue;
      case '"':
        if (auto r = cadeia(p, fim, nullptr); !r) return r;
        break;
      case 'n':
        if (auto r = literal(p, fim, "null"); !r) return r;
        break;
      case 't':
        if (auto r = literal(p, fim, "true"); !r) return r;
        break;
      case 'f':
        if (auto r = literal(p, fim, "false"); !r) return r;
        break;
      default:
        if (*p == '-' || digito(*p)) {
          if (auto r = numero_em(p, fim); !r) return std::unexpected(r.error());
          break;
        }
        return tropeco(p, std::string(kEsperadoValor));
    }
    // After a value: close what ends here, or step to the next element or member.
    for (;;) {
      // With nothing open, the value just read was the whole value asked for; p stays right after
      // it.
      if (pilha.empty()) return {};
      p = pular_espaco(p, fim);
      const bool lista = pilha.back() == '[';
      if (p == fim) return tropeco(p, std::string(lista ? kFimLista : kFimObjeto));
      // The closer completes this container, which is itself a value inside the one below it, so
      // the loop goes round to check that one too.
      if (*p == (lista ? ']' : '}')) {
        ++p;
        pilha.pop_back();
        continue;
      }
      if (*p != ',') return tropeco(p, lista ? "expected `,` or `]`" : "expected `,` or `}`");
      ++p;
      p = pular_espaco(p, fim);
      // "[1,]" and "{"a":1,}" fail at the closer.
      if (p != fim && *p == (lista ? ']' : '}')) return tropeco(p, "trailing comma");
      if (!lista) {
        if (auto r = chave_e_dois_pontos(p, fim); !r) return r;
      }
      // break leaves this loop to read the next element or member value.
      break;
    }
  }
}

// The text is quoted and escaped by escrever_texto, so x gives: string "x".
std::string descrever_texto(std::string_view t) {
  std::string s = "string ";
  escrever_texto(s, t);
  return s;
}

// Turns a step's failure into the reader's failure at the place it names (the reader's
// position moves there, as reading stops anyway).
Falha no_lugar(const Leitor& l, const char*& p, Tropeco t) {
  // falha reads the reader's own position, so p must be the reader's p_; moving it first gives the
  // line and column of the failing byte.
  p = t.onde;
  return l.falha(std::move(t.mensagem));
}

template <class T>
std::expected<T, Falha> no_lugar(const Leitor& l, const char*& p, Passo<T> r) {
  if (!r) return std::unexpected(no_lugar(l, p, std::move(r.error())));
  if constexpr (std::is_void_v<T>)
    return {};
  else
    return std::move(*r);
}

}  // namespace

// Limits per first byte: 0xC0, 0xC1 and those above 0xF4 start nothing; after 0xE0 the second byte
// must be at least 0xA0 and after 0xF0 at least 0x90 (no overlong forms); after 0xF4 at most 0x8F
// (nothing past U+10FFFF). Only the second byte has these narrower bounds.
SequenciaUtf8 sequencia_utf8(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  if (c < 0x80) return {1, 1};
  std::size_t n = 0;
  unsigned char min = 0x80, max = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) min = 0xA0;
    if (c == 0xED) max = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) min = 0x90;
    if (c == 0xF4) max = 0x8F;
  } else {
    return {0, 0};
  }
  for (std::size_t i = 1; i < n; ++i) {
    const unsigned char lo = i == 1 ? min : 0x80, hi = i == 1 ? max : 0xBF;
    // i >= s.size() is tested first, so a sequence cut short by the end of s tells how many bytes
    // were right without reading past it.
    if (i >= s.size() || b(i) < lo || b(i) > hi) return {n, i};
  }
  return {n, n};
}

bool utf8_valido(std::string_view s) {
  while (!s.empty()) {
    const SequenciaUtf8 seq = sequencia_utf8(s);
    // A first byte that starts nothing, or any wrong byte, ends the check; the empty text is
    // valid.
    if (seq.tamanho == 0 || seq.validos != seq.tamanho) return false;
    s.remove_prefix(seq.tamanho);
  }
  return true;
}

std::string descrever_numero(const Numero& n) {
  switch (n.forma) {
    case Numero::Forma::inteiro:
      return fmt::format("integer `{}`", n.inteiro);
    case Numero::Forma::negativo:
      return fmt::format("integer `{}`", n.negativo);
    case Numero::Forma::decimal:
      break;
  }
  std::string decimal;
  // Floats are written plainly here, 1e3 as "1000.0", unlike the exponent layout of escrever_f64.
  escrever_decimal(decimal, n.decimal);
  return fmt::format("floating point `{}`", decimal);
}

std::string descrever(const Falha& falha) {
  // Failures from the parsed-value form carry linha 0 and get the bare message.
  if (falha.linha == 0) return falha.mensagem;
  return fmt::format("{} at line {} column {}", falha.mensagem, falha.linha, falha.coluna);
}

std::string campo_ausente(std::string_view chave) {
  return fmt::format("missing field `{}`", chave);
}

std::string campo_repetido(std::string_view chave) {
  return fmt::format("duplicate field `{}`", chave);
}

std::string tamanho_invalido(std::size_t n, std::string_view esperado) {
  return fmt::format("invalid length {}, expected {}", n, esperado);
}

// The reader keeps pointers into texto: the text must outlive the reader and every key view it
// hands out.
Leitor::Leitor(std::string_view texto)
    : inicio_(texto.data()), p_(texto.data()), fim_(texto.data() + texto.size()) {}

Falha Leitor::falha(std::string mensagem) const {
  // Line and column of the current position, counted from 1; the column counts characters.
  std::size_t linha = 1;
  // Recounts from the start of the text on each call, a pass over everything before the position,
  // paid only when reading fails.
  const char* inicio_linha = inicio_;
  for (const char* q = inicio_; q != p_; ++q) {
    if (*q == '\n') {
      ++linha;
      inicio_linha = q + 1;
    }
  }
  std::size_t coluna = 1;
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "é", two bytes, moves
  // the column by one.
  for (const char* q = inicio_linha; q != p_; ++q)
    if ((static_cast<unsigned char>(*q) & 0xC0) != 0x80) ++coluna;
  return Falha{std::move(mensagem), linha, coluna};
}

std::expected<Genero, Falha> Leitor::espiar() {
  // Moves past white space but not into the value; only its first byte is looked at, so a
  // malformed value is found by the read that follows.
  p_ = pular_espaco(p_, fim_);
  if (p_ == fim_) return std::unexpected(falha(std::string(kFimValor)));
  switch (*p_) {
    case 'n':
      return Genero::nulo;
    case 't':
    case 'f':
      return Genero::booleano;
    case '"':
      return Genero::texto;
    case '[':
      return Genero::lista;
    case '{':
      return Genero::objeto;
    default:
      if (*p_ == '-' || digito(*p_)) return Genero::numero;
      return std::unexpected(falha(std::string(kEsperadoValor)));
  }
}

Falha Leitor::tipo_invalido(std::string_view esperado) {
  auto g = espiar();
  if (!g) return g.error();
  // Reads the value found through the copy q so p_ stays on its first byte and the failure is
  // placed there; if that value is itself malformed, its own failure is answered instead, at its
  // own byte.
  const char* q = p_;
  std::string achado;
  switch (*g) {
    case Genero::nulo:
      if (auto r = literal(q, fim_, "null"); !r) return no_lugar(*this, p_, r.error());
      achado = "null";
      break;
    case Genero::booleano: {
      const bool v = *q == 't';
      if (auto r = literal(q, fim_, v ? "true" : "false"); !r)
        return no_lugar(*this, p_, r.error());
      achado = v ? "boolean `true`" : "boolean `false`";
      break;
    }
    case Genero::numero: {
      auto n = numero_em(q, fim_);
      if (!n) return no_lugar(*this, p_, n.error());
      achado = descrever_numero(*n);
      break;
    }
    case Genero::texto: {
      std::string t;
      if (auto r = cadeia(q, fim_, &t); !r) return no_lugar(*this, p_, r.error());
      achado = descrever_texto(t);
      break;
    }
    // Containers are named, not read, so a deep or malformed one costs nothing here.
    case Genero::lista:
      achado = "sequence";
      break;
    case Genero::objeto:
      achado = "map";
      break;
  }
  return falha(fmt::format("invalid type: {}, expected {}", achado, esperado));
}

Falha Leitor::valor_invalido(std::string_view esperado) {
  auto g = espiar();
  if (!g) return g.error();
  std::string achado;
  if (*g == Genero::numero) {
    // The copy q again leaves p_ on the number's first byte, where the failure points.
    const char* q = p_;
    auto n = numero_em(q, fim_);
    if (!n) return no_lugar(*this, p_, n.error());
    achado = descrever_numero(*n);
  } else {
    // Only numbers are refused by value; anything else is refused by its type.
    return tipo_invalido(esperado);
  }
  return falha(fmt::format("invalid value: {}, expected {}", achado, esperado));
}

std::expected<std::string, Falha> Leitor::texto(std::string_view esperado) {
  std::string s;
  if (auto r = texto_em(s, esperado); !r) return std::unexpected(std::move(r.error()));
  return s;
}

std::expected<void, Falha> Leitor::texto_em(std::string& destino, std::string_view esperado) {
  p_ = pular_espaco(p_, fim_);
  if (p_ != fim_ && *p_ == '"') {
    // Cleared only once a string is sure to follow, so a failure on another type leaves destino as
    // it was; its capacity is reused.
    destino.clear();
    return no_lugar(*this, p_, cadeia(p_, fim_, &destino));
  }
  return std::unexpected(tipo_invalido(esperado));
}

std::expected<bool, Falha> Leitor::nulo() {
  p_ = pular_espaco(p_, fim_);
  // Answers false without consuming anything, also at the end of text, so the caller then reads
  // the value with its own type.
  if (p_ == fim_ || *p_ != 'n') return false;
  if (auto r = no_lugar(*this, p_, literal(p_, fim_, "null")); !r)
    return std::unexpected(r.error());
  return true;
}

std::expected<Numero, Falha> Leitor::numero(std::string_view esperado) {
  p_ = pular_espaco(p_, fim_);
  if (p_ != fim_ && (*p_ == '-' || digito(*p_))) return no_lugar(*this, p_, numero_em(p_, fim_));
  return std::unexpected(tipo_invalido(esperado));
}

std::expected<double, Falha> Leitor::f64() {
  auto n = numero("f64");
  if (!n) return std::unexpected(n.error());
  // Integers are converted here; a float number already holds its double from numero_em.
  if (auto v = inteiro_como<double>(*n)) return *v;
  return n->decimal;
}

std::expected<float, Falha> Leitor::f32() {
  // inicio is where the number starts. numero moves p_ past it, so p_ is put back there before a
  // range failure to make it point at the number.
  const char* inicio = pular_espaco(p_, fim_);
  auto n = numero("f32");
  if (!n) return std::unexpected(n.error());
  if (auto v = inteiro_como<float>(*n)) return *v;
  // Straight from the digits, so the value is rounded once.
  auto v = converter<float>(n->texto, inicio);
  // Beyond the float range, e.g. "1e39", is an invalid value; a value too small, e.g. "1e-50",
  // becomes a zero with the text's sign through converter.
  if (!v) {
    p_ = inicio;
    return std::unexpected(valor_invalido("f32"));
  }
  return *v;
}

std::expected<std::uint32_t, Falha> Leitor::u32() {
  const char* inicio = pular_espaco(p_, fim_);
  auto n = numero("u32");
  if (!n) return std::unexpected(n.error());
  switch (n->forma) {
    case Numero::Forma::inteiro:
      // 4294967295 passes; 4294967296 and -1 are invalid values, 1.0 and 1e2 invalid types, all
      // placed at the number's start.
      if (n->inteiro <= UINT32_MAX) return static_cast<std::uint32_t>(n->inteiro);
      p_ = inicio;
      return std::unexpected(valor_invalido("u32"));
    case Numero::Forma::negativo:
      p_ = inicio;
      return std::unexpected(valor_invalido("u32"));
    case Numero::Forma::decimal:
      break;
  }
  p_ = inicio;
  return std::unexpected(tipo_invalido("u32"));
}

std::expected<bool, Falha> Leitor::booleano() {
  p_ = pular_espaco(p_, fim_);
  if (p_ != fim_ && (*p_ == 't' || *p_ == 'f')) {
    const bool v = *p_ == 't';
    if (auto r = no_lugar(*this, p_, literal(p_, fim_, v ? "true" : "false")); !r)
      return std::unexpected(r.error());
    return v;
  }
  return std::unexpected(tipo_invalido("a boolean"));
}

std::expected<void, Falha> Leitor::abrir_lista(std::string_view esperado) {
  p_ = pular_espaco(p_, fim_);
  if (p_ == fim_ || *p_ != '[') return std::unexpected(tipo_invalido(esperado));
  ++p_;
  // Each open container gets a 0 entry meaning no element or member yet; outro_elemento and
  // outra_chave set it to 1, so from the second one on a comma is required.
  pilha_.push_back(0);
  return {};
}

std::expected<void, Falha> Leitor::abrir_objeto(std::string_view esperado) {
  p_ = pular_espaco(p_, fim_);
  if (p_ == fim_ || *p_ != '{') return std::unexpected(tipo_invalido(esperado));
  ++p_;
  pilha_.push_back(0);
  return {};
}

std::expected<bool, Falha> Leitor::outro_elemento() {
  p_ = pular_espaco(p_, fim_);
  if (p_ == fim_) return std::unexpected(falha(std::string(kFimLista)));
  // The top of pilha_ must belong to a list opened by abrir_lista. A "]" is taken before the comma
  // check, so "[]" closes at once, while "[1,]" fails on the "]" after the comma.
  if (*p_ == ']') {
    ++p_;
    pilha_.pop_back();
    return false;
  }
  if (pilha_.back() != 0) {
    if (*p_ != ',') return std::unexpected(falha("expected `,` or `]`"));
    ++p_;
    p_ = pular_espaco(p_, fim_);
    if (p_ != fim_ && *p_ == ']') return std::unexpected(falha("trailing comma"));
  }
  pilha_.back() = 1;
  return true;
}

std::expected<std::optional<std::string_view>, Falha> Leitor::outra_chave(
    std::string_view provavel) {
  p_ = pular_espaco(p_, fim_);
  if (p_ == fim_) return std::unexpected(falha(std::string(kFimObjeto)));
  if (*p_ == '}') {
    ++p_;
    pilha_.pop_back();
    return std::nullopt;
  }
  if (pilha_.back() != 0) {
    if (*p_ != ',') return std::unexpected(falha("expected `,` or `}`"));
    ++p_;
    p_ = pular_espaco(p_, fim_);
    if (p_ == fim_) return std::unexpected(falha(std::string(kFimObjeto)));
    if (*p_ == '}') return std::unexpected(falha("trailing comma"));
  }
  pilha_.back() = 1;
  // A key that is not a string is refused after any comma was consumed, so the failure stands on
  // the key itself.
  if (*p_ != '"') return std::unexpected(falha(std::string(kChaveNaoTexto)));

  // Most keys hold no escape: answer a view of the text itself. The likely key, when the text
  // holds it, is only compared.
  std::string_view chave;
  const char* q = p_ + 1;
  const std::size_t n = provavel.size();
  // The size test keeps q[n] inside the text. As provavel holds no quote, backslash or control
  // character, equal raw bytes followed by a quote mean the key is exactly provavel, with nothing
  // to decode or check.
  if (n != 0 && static_cast<std::size_t>(fim_ - q) > n && q[n] == '"' &&
      std::memcmp(q, provavel.data(), n) == 0) {
    chave = provavel;
    p_ = q + n + 1;
  } else {
    // Scans plain ASCII only. Stopping at a quote means the raw bytes are the key; stopping
    // anywhere else (an escape, a control or non-ASCII byte, the end of text) sends the key
    // through cadeia from its opening quote, which decodes it into chave_ and reports any failure.
    while (q != fim_ && *q != '"' && *q != '\\' && static_cast<unsigned char>(*q) >= 0x20 &&
           static_cast<unsigned char>(*q) < 0x80)
      ++q;
    if (q != fim_ && *q == '"') {
      chave = std::string_view(p_ + 1, static_cast<std::size_t>(q - p_ - 1));
      p_ = q + 1;
    } else {
      chave_.clear();
      if (auto r = no_lugar(*this, p_, cadeia(p_, fim_, &chave_)); !r)
        return std::unexpected(r.error());
      chave = chave_;
    }
  }
  // White space is allowed between the key and its colon.
  p_ = pular_espaco(p_, fim_);
  if (p_ == fim_) return std::unexpected(falha(std::string(kFimObjeto)));
  if (*p_ != ':') return std::unexpected(falha("expected `:`"));
  ++p_;
  return chave;
}

std::expected<void, Falha> Leitor::pular() {
  // Skips with pular_valor's own byte stack, not pilha_, so the pull containers stay as they were.
  return no_lugar(*this, p_, pular_valor(p_, fim_));
}

std::expected<void, Falha> Leitor::fim() {
  p_ = pular_espaco(p_, fim_);
  // The failure stands on the first byte after the white space.
  if (p_ != fim_) return std::unexpected(falha("trailing characters"));
  return {};
}

}  // namespace json
