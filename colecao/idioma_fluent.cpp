// The Fluent syntax as the message files use it: messages, comments, text running over several
// indented lines, { $var } placeables and selections on a variable. Continuation lines, the
// removal of their common indent and the trimming of trailing blanks follow the Fluent
// reference parser, so the screens, which read the same files with it, see the same texts.

#include "colecao/idioma_fluent.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <expected>
#include <limits>
#include <optional>

namespace idioma::fluent {
namespace {

// Byte offset of a parse failure and its reason. erro_em turns the offset into a line and column.
struct Falha {
  std::size_t pos;
  std::string motivo;
};

template <typename T>
using Res = std::expected<T, Falha>;

bool inicio_de_id(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool digito(char c) {
  return c >= '0' && c <= '9';
}
bool char_de_id(char c) {
  return inicio_de_id(c) || digito(c) || c == '_' || c == '-';
}

// A piece of a pattern before the common indent is removed.
struct Linha {
  // With recuo true, the text is line ends followed by a continuation line's indent, and dedentar
  // later cuts the common indent from its end.
  std::string texto;  // literal text, or line ends and indent of a continuation line
  bool recuo = false;
};
using Peca = std::variant<Linha, Elemento>;

// Example: "Olá " (5 bytes in UTF-8), then { $n }, then a selection whose variants hold 5 and 8
// bytes, gives 13. Variables count nothing here, because traduzir adds the argument sizes itself.
std::size_t tamanho_de(const std::vector<Elemento>& elementos) {
  std::size_t total = 0;
  for (const auto& e : elementos) {
    if (const auto* t = std::get_if<Texto>(&e)) {
      total += t->texto.size();
    } else if (const auto* s = std::get_if<Selecao>(&e)) {
      std::size_t maior = 0;
      for (const auto& v : s->variantes) maior = std::max(maior, v.padrao.tamanho);
      total += maior;
    }
  }
  return total;
}

// Removes the common indent of the continuation lines, joins adjacent texts and trims the
// blanks and line ends at the end of the pattern.
Padrao dedentar(std::vector<Peca> pecas, std::size_t comum) {
  // Example: a first line "a" followed by continuation lines indented 4 and 2 gives comum 2, so
  // "a\n    b\n  c" becomes "a\n  b\nc".
  Padrao padrao;
  auto& out = padrao.elementos;
  for (auto& peca : pecas) {
    if (auto* e = std::get_if<Elemento>(&peca)) {
      out.push_back(std::move(*e));
      continue;
    }
    auto& linha = std::get<Linha>(peca);
    if (linha.recuo) {
      // Cuts the last comum spaces of the piece. A piece left empty, such as a block's first
      // indent, is dropped.
      linha.texto.resize(linha.texto.size() - std::min(comum, linha.texto.size()));
      if (linha.texto.empty()) continue;
    }
    // Adjacent texts are merged into one Texto, so the final trim sees the whole tail of the
    // pattern.
    if (!out.empty()) {
      if (auto* anterior = std::get_if<Texto>(&out.back())) {
        anterior->texto += linha.texto;
        continue;
      }
    }
    out.push_back(Texto{std::move(linha.texto)});
  }
  if (!out.empty()) {
    if (auto* ultimo = std::get_if<Texto>(&out.back())) {
      auto& t = ultimo->texto;
      // Only spaces, '\n' and '\r' at the very end are removed, and a final text left empty is
      // dropped entirely.
      const auto fim = t.find_last_not_of(" \n\r");
      t.erase(fim == std::string::npos ? 0 : fim + 1);
      if (t.empty()) out.pop_back();
    }
  }
  padrao.tamanho = tamanho_de(out);
  return padrao;
}

// Recursive-descent parser with a single cursor p_ over s_. Each rule advances p_ and returns a
// Res, and recurso records any failure and resynchronises at a later line.
class Analisador {
 public:
  explicit Analisador(std::string_view s) : s_(s) {}

  Recurso recurso() {
    Recurso r;
    p_ = bloco_branco(0).first;
    while (!fim()) {
      const std::size_t inicio = p_;
      auto entrada = ler_entrada();
      if (entrada) {
        // An entry has to end at a line end or at end of file, so trailing content on its line
        // turns a success into an error.
        if (auto fim_ok = fim_de_linha(); !fim_ok) entrada = std::unexpected(fim_ok.error());
      }
      if (entrada) {
        // Comments parse to nullopt and are not stored.
        if (*entrada) r.mensagens.push_back(std::move(**entrada));
      } else {
        r.erros.push_back(erro_em(entrada.error()));
        // Passing the entry's start guarantees progress: the parser never resumes at the entry
        // that just failed.
        pular_lixo(inicio);
      }
      p_ = bloco_branco(p_).first;
    }
    return r;
  }

 private:
  std::string_view s_;
  std::size_t p_ = 0;

  bool fim() const { return p_ >= s_.size(); }
  // Returns '\0' past the end, so lookahead needs no bounds checks.
  char em(std::size_t i) const { return i < s_.size() ? s_[i] : '\0'; }
  bool eol_em(std::size_t i) const {
    // A lone '\r' is not a line end. Only "\n" and "\r\n" are.
    return i < s_.size() && (s_[i] == '\n' || (s_[i] == '\r' && em(i + 1) == '\n'));
  }
  // Precondition: eol_em(i) holds.
  std::size_t apos_eol(std::size_t i) const { return s_[i] == '\r' ? i + 2 : i + 1; }
  std::size_t pular_espacos(std::size_t i) const {
    while (i < s_.size() && s_[i] == ' ') ++i;
    return i;
  }
  // Spaces and line ends.
  std::size_t pular_branco(std::size_t i) const {
    for (;;) {
      if (i < s_.size() && s_[i] == ' ') {
        ++i;
      } else if (eol_em(i)) {
        i = apos_eol(i);
      } else {
        return i;
      }
    }
  }
  // Skips lines holding only spaces, starting at a line start or at a line end. Answers where
  // the next line with content starts (or the end) and how many line ends were passed.
  std::pair<std::size_t, std::size_t> bloco_branco(std::size_t i) const {
    std::size_t linhas = 0;
    for (;;) {
      const std::size_t j = pular_espacos(i);
      if (eol_em(j)) {
        ++linhas;
        i = apos_eol(j);
        continue;
      }
      // When content is found this returns the line start i, not j, so callers can still measure
      // that line's indent. Example: "  \n   x" from 0 gives {3, 1}.
      return {j >= s_.size() ? j : i, linhas};
    }
  }
  // Whether the line starting at i continues the pattern: indented and not opening a variant,
  // an attribute or closing a selection; a placeable continues it even without indent.
  bool continua(std::size_t i) const {
    const std::size_t j = pular_espacos(i);
    if (j >= s_.size()) return false;
    if (s_[j] == '{') return true;
    // An unindented line that is not a placeable ends the pattern.
    if (j == i) return false;
    const char c = s_[j];
    return c != '}' && c != '.' && c != '[' && c != '*';
  }

  // The line is the count of '\n' before pos plus one. The column counts bytes that are not UTF-8
  // continuation bytes (10xxxxxx), so it is 1-based in code points.
  ErroSintaxe erro_em(const Falha& f) const {
    const std::size_t pos = std::min(f.pos, s_.size());
    const auto antes = s_.substr(0, pos);
    const auto nl = antes.rfind('\n');
    const std::size_t inicio = nl == std::string_view::npos ? 0 : nl + 1;
    std::size_t coluna = 1;
    for (std::size_t i = inicio; i < pos; ++i) {
      if ((static_cast<unsigned char>(s_[i]) & 0xC0) != 0x80) ++coluna;
    }
    return {static_cast<std::size_t>(std::count(antes.begin(), antes.end(), '\n')) + 1, coluna,
            f.motivo};
  }

  // Resumes at the next line that may start an entry, never at the broken entry again.
  void pular_lixo(std::size_t inicio) {
    p_ = std::min(p_, s_.size());
    if (p_ > 0) {
      // At end of input the search starts one byte back, because rfind needs a position inside the
      // text.
      const auto nl = s_.rfind('\n', p_ == s_.size() ? p_ - 1 : p_);
      if (nl != std::string_view::npos && nl > inicio) p_ = nl;
    }
    while (p_ < s_.size()) {
      if (!eol_em(p_)) {
        ++p_;
        continue;
      }
      p_ = apos_eol(p_);
      const char c = em(p_);
      if (p_ < s_.size() && (inicio_de_id(c) || c == '-' || c == '#')) break;
    }
  }

  Res<void> fim_de_linha() {
    // End of file counts as a line end.
    if (fim()) return {};
    if (!eol_em(p_)) return std::unexpected(Falha{p_, "esperado fim de linha"});
    p_ = apos_eol(p_);
    return {};
  }

  Res<std::optional<std::pair<std::string, Padrao>>> ler_entrada() {
    const char c = s_[p_];
    if (c == '#') {
      if (auto r = comentario(); !r) return std::unexpected(r.error());
      return std::nullopt;
    }
    if (c == '-') return std::unexpected(Falha{p_, "termos (-nome) não são usados"});
    if (inicio_de_id(c)) return mensagem();
    return std::unexpected(Falha{p_, "esperado o id de uma mensagem ou um comentário"});
  }

  Res<void> comentario() {
    // Up to three '#' are consumed. After them, only a line end or a space followed by free text
    // may come.
    for (int n = 0; n < 3 && em(p_) == '#'; ++n) ++p_;
    if (fim() || eol_em(p_)) return {};
    if (s_[p_] != ' ') return std::unexpected(Falha{p_, "esperado um espaço depois de \"#\""});
    while (!fim() && !eol_em(p_)) ++p_;
    return {};
  }

  Res<std::string> identificador() {
    if (!inicio_de_id(em(p_))) return std::unexpected(Falha{p_, "esperado um identificador"});
    const std::size_t inicio = p_;
    while (p_ < s_.size() && char_de_id(s_[p_])) ++p_;
    return std::string(s_.substr(inicio, p_ - inicio));
  }

  Res<std::pair<std::string, Padrao>> mensagem() {
    auto id = identificador();
    if (!id) return std::unexpected(id.error());
    p_ = pular_espacos(p_);
    if (em(p_) != '=') return std::unexpected(Falha{p_, "esperado \"=\" depois do id"});
    ++p_;
    auto padrao = talvez_padrao();
    if (!padrao) return std::unexpected(padrao.error());
    if (!*padrao) return std::unexpected(Falha{p_, "a mensagem não tem texto"});
    const auto [linha, n] = bloco_branco(p_);
    // Peeks past blank lines without moving p_. An indented '.' line would be an attribute, which
    // these files do not use.
    if (n > 0 && em(pular_espacos(linha)) == '.') {
      return std::unexpected(Falha{pular_espacos(linha), "atributos não são usados"});
    }
    return std::pair{std::move(*id), std::move(**padrao)};
  }

  // A pattern on the same line, or starting on an indented line below; none when neither.
  Res<std::optional<Padrao>> talvez_padrao() {
    const std::size_t j = pular_espacos(p_);
    if (j < s_.size() && !eol_em(j)) {
      p_ = j;
      return padrao(false);
    }
    const std::size_t linha = bloco_branco(j).first;
    if (continua(linha)) {
      p_ = linha;
      return padrao(true);
    }
    return std::nullopt;
  }

  Res<std::optional<Padrao>> padrao(bool em_bloco) {
    std::vector<Peca> pecas;
    // Starts at the maximum so the first measured indent sets it. An inline first line never
    // lowers it.
    std::size_t comum = std::numeric_limits<std::size_t>::max();
    if (em_bloco) {
      const std::size_t j = pular_espacos(p_);
      comum = j - p_;
      pecas.push_back(Linha{std::string(comum, ' '), true});
      p_ = j;
    }
    while (!fim()) {
      if (eol_em(p_)) {
        const auto [linha, quebras] = bloco_branco(p_);
        if (!continua(linha)) break;
        const std::size_t j = pular_espacos(linha);
        comum = std::min(comum, j - linha);
        // quebras counts every line end passed, so blank lines inside a pattern survive as extra
        // '\n' characters.
        pecas.push_back(Linha{std::string(quebras, '\n') + std::string(j - linha, ' '), true});
        p_ = j;
        continue;
      }
      const char c = s_[p_];
      if (c == '{') {
        auto e = colocavel();
        if (!e) return std::unexpected(e.error());
        pecas.emplace_back(std::move(*e));
        continue;
      }
      // A '}' outside a placeable is an error rather than text.
      if (c == '}') return std::unexpected(Falha{p_, "\"}\" sem \"{\""});
      const std::size_t inicio = p_;
      while (p_ < s_.size() && s_[p_] != '{' && s_[p_] != '}' && !eol_em(p_)) ++p_;
      pecas.push_back(Linha{std::string(s_.substr(inicio, p_ - inicio)), false});
    }
    return dedentar(std::move(pecas), comum);
  }

  Res<Elemento> colocavel() {
    ++p_;  // '{'
    // Spaces and line ends are allowed on both sides of the expression inside the braces.
    p_ = pular_branco(p_);
    auto e = expressao();
    if (!e) return e;
    p_ = pular_branco(p_);
    if (em(p_) != '}') return std::unexpected(Falha{p_, "esperado \"}\""});
    ++p_;
    return e;
  }

  Res<Elemento> expressao() {
    if (em(p_) != '$') {
      return std::unexpected(Falha{p_, "só { $variável } e seleções são usadas aqui"});
    }
    ++p_;
    auto nome = identificador();
    if (!nome) return std::unexpected(nome.error());
    const std::size_t j = pular_branco(p_);
    // Without "->" the placeable is a plain variable. After "->" the rest of the line must be
    // empty.
    if (em(j) != '-' || em(j + 1) != '>') return Variavel{std::move(*nome)};
    p_ = pular_espacos(j + 2);
    if (auto r = fim_de_linha(); !r) return std::unexpected(r.error());
    return variantes(std::move(*nome));
  }

  Res<Elemento> variantes(std::string variavel) {
    // Built field by field: the variable, the variants, and the default index 0, which is
    // overwritten when a *[...] variant is found.
    Selecao sel{std::move(variavel), {}, 0};
    bool tem_padrao = false;
    p_ = pular_branco(p_);
    // Loops while a line opens "[" or "*[". The selection's closing '}' is left for colocavel.
    while (em(p_) == '[' || (em(p_) == '*' && em(p_ + 1) == '[')) {
      const bool padrao_aqui = s_[p_] == '*';
      if (padrao_aqui) {
        if (tem_padrao) return std::unexpected(Falha{p_, "mais de uma variante padrão"});
        ++p_;
      }
      ++p_;  // '['
      p_ = pular_branco(p_);
      auto chave = chave_variante();
      if (!chave) return std::unexpected(chave.error());
      p_ = pular_branco(p_);
      if (em(p_) != ']') return std::unexpected(Falha{p_, "esperado \"]\""});
      ++p_;
      auto valor = talvez_padrao();
      if (!valor) return std::unexpected(valor.error());
      if (!*valor) return std::unexpected(Falha{p_, "a variante não tem texto"});
      if (padrao_aqui) {
        // The index is taken before push_back, so it is the default variant's position in
        // variantes.
        sel.padrao = sel.variantes.size();
        tem_padrao = true;
      }
      sel.variantes.push_back(Variante{std::move(*chave), std::move(**valor)});
      // Each variant's pattern must end at a line end before the next key.
      if (auto r = fim_de_linha(); !r) return std::unexpected(r.error());
      p_ = pular_branco(p_);
    }
    if (sel.variantes.empty()) return std::unexpected(Falha{p_, "esperada uma variante"});
    if (!tem_padrao) return std::unexpected(Falha{p_, "falta a variante padrão *[...]"});
    return sel;
  }

  Res<Chave> chave_variante() {
    const char c = em(p_);
    // Accepts only -?digits(.digits)?, so "-1.5" and "2" qualify but "1." does not. from_chars
    // then reads exactly the scanned range as a double.
    if (c == '-' || digito(c)) {
      const std::size_t inicio = p_;
      if (c == '-') ++p_;
      if (!digito(em(p_))) return std::unexpected(Falha{p_, "esperado um número"});
      while (digito(em(p_))) ++p_;
      if (em(p_) == '.') {
        ++p_;
        if (!digito(em(p_))) return std::unexpected(Falha{p_, "esperado um número"});
        while (digito(em(p_))) ++p_;
      }
      Chave chave{true, 0, {}};
      std::from_chars(s_.data() + inicio, s_.data() + p_, chave.numero);
      return chave;
    }
    auto nome = identificador();
    // Keeps the position where identificador stopped but gives a reason specific to variant keys.
    if (!nome) return std::unexpected(Falha{p_, "esperada a chave da variante"});
    return Chave{false, 0, std::move(*nome)};
  }
};

const Valor* argumento(const Argumentos& args, std::string_view nome) {
  for (const auto& a : args) {
    // The first argument with the name wins, so a repeated name never overrides an earlier one.
    if (a.nome == nome) return &a.valor;
  }
  return nullptr;
}

// Plain rendering: shortest digits that read back, never an exponent (3 as "3", 2.5 as "2.5").
void escrever_numero(double x, std::string& saida) {
  if (std::isnan(x)) {
    saida += "NaN";
    return;
  }
  char buf[400];
  // Fixed format with no precision produces the shortest digits that read back to the same double,
  // so 0.1 gives "0.1" and 1e21 gives its 22 digits. The buffer is sized for the longest fixed
  // rendering of a finite double.
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
  saida.append(buf, r.ptr);
}

bool mesma_categoria(const icu::UnicodeString& categoria, std::string_view nome) {
  // Compares each UTF-16 unit of ICU's category with one byte of the key, which is enough for
  // ASCII keywords such as "one" and "other".
  if (categoria.length() != static_cast<int32_t>(nome.size())) return false;
  for (std::size_t i = 0; i < nome.size(); ++i) {
    if (categoria.charAt(static_cast<int32_t>(i)) != static_cast<unsigned char>(nome[i])) {
      return false;
    }
  }
  return true;
}

// Exact numbers first, then the plural category; a text matches a key of the same name; a
// missing argument takes the default.
const Variante& escolher(const Selecao& sel, const icu::PluralRules& regras, const Valor* valor) {
  if (valor) {
    if (const double* n = std::get_if<double>(&valor->v)) {
      for (const auto& v : sel.variantes) {
        if (v.chave.numerica && v.chave.numero == *n) return v;
      }
      const icu::UnicodeString categoria = regras.select(*n);
      for (const auto& v : sel.variantes) {
        if (!v.chave.numerica && mesma_categoria(categoria, v.chave.nome)) return v;
      }
    } else {
      const auto& texto = std::get<std::string>(valor->v);
      for (const auto& v : sel.variantes) {
        if (!v.chave.numerica && v.chave.nome == texto) return v;
      }
    }
  }
  return sel.variantes[sel.padrao];
}

}  // namespace

Recurso analisar(std::string_view texto) {
  return Analisador(texto).recurso();
}

std::string descrever(const std::vector<ErroSintaxe>& erros) {
  std::string s = "[";
  for (std::size_t i = 0; i < erros.size(); ++i) {
    if (i > 0) s += "; ";
    s += "linha " + std::to_string(erros[i].linha) + ", coluna " + std::to_string(erros[i].coluna) +
         ": " + erros[i].motivo;
  }
  s += "]";
  return s;
}

void formatar(const Padrao& padrao, const icu::PluralRules& regras, const Argumentos& args,
              std::string& saida) {
  for (const auto& elemento : padrao.elementos) {
    if (const auto* t = std::get_if<Texto>(&elemento)) {
      saida += t->texto;
    } else if (const auto* var = std::get_if<Variavel>(&elemento)) {
      const Valor* valor = argumento(args, var->nome);
      if (!valor) {
        saida += "{$";
        saida += var->nome;
        saida += '}';
      } else if (const auto* texto = std::get_if<std::string>(&valor->v)) {
        saida += *texto;
      } else {
        escrever_numero(std::get<double>(valor->v), saida);
      }
    } else {
      const auto& sel = std::get<Selecao>(elemento);
      // Recurses into the chosen variant's pattern with the same rules and arguments, so
      // selections can nest.
      formatar(escolher(sel, regras, argumento(args, sel.variavel)).padrao, regras, args, saida);
    }
  }
}

}  // namespace idioma::fluent
