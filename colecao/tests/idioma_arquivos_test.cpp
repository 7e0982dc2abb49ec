// The nine engine message files, read as text from the source tree: they must
// agree with each other message for message, and each must keep the layout
// rules the lookup and the right-to-left display rely on.
#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// pt-BR comes first because arquivos() keeps this order and the tests compare every file against
// front().
constexpr std::array<std::string_view, 9> CODIGOS = {"pt-BR", "pt-PT", "en", "es", "fr",
                                                     "de",    "it",    "ja", "ar"};

// U+2068 and U+2069 isolate a run of text from its surroundings in bidirectional layout. Each is
// three bytes in UTF-8, which the Arabic test relies on when slicing by FSI.size().
constexpr std::string_view FSI = "\u2068";
constexpr std::string_view PDI = "\u2069";

struct Mensagem {
  std::string id;
  int grupo = 0;      // how many "##" headings come before it
  int linha = 0;      // line of the id, for failure messages
  std::string texto;  // everything after "id = ", continuation lines joined by "\n"
};

// bruto keeps the raw bytes for byte-level checks; grupos is the total number of "##" headings.
struct Arquivo {
  std::string codigo;
  std::string bruto;
  std::vector<Mensagem> mensagens;
  int grupos = 0;
};

// When unset, the failure is recorded and the root is empty, so paths become relative and reading
// then fails.
std::filesystem::path raiz() {
  const char* r = std::getenv("ORBISLE_SOURCE_DIR");
  if (!r) ADD_FAILURE() << "ORBISLE_SOURCE_DIR is not set";
  return r ? r : "";
}

// Binary mode keeps the CR bytes for the CRLF test. When the file cannot be opened, the result is
// empty, which the encoding test asserts against.
std::string ler(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) ADD_FAILURE() << "cannot open " << p;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// "rel-aviso" passes; "-x", "x-" and "Erro" do not.
bool id_valido(std::string_view id) {
  if (id.empty() || id.front() == '-' || id.back() == '-') return false;
  return std::ranges::all_of(
      id, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

// A line scanner for the subset the files use: comments, group headings,
// "id = text" and indented or "}"-led continuation lines of a selection.
Arquivo carregar(std::string_view codigo) {
  Arquivo a{std::string(codigo), ler(raiz() / "locales" / codigo / "colecao.ftl"), {}, 0};
  // grupo aliases a.grupos, so each message records the headings seen so far and the final value
  // is the total.
  int& grupo = a.grupos;
  int numero = 0;
  bool em_mensagem = false;  // a continuation line belongs to the last message
  std::istringstream in(a.bruto);
  for (std::string linha; std::getline(in, linha);) {
    ++numero;
    // Dropping the CR lets parsing work on CRLF files, while bruto still keeps them.
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    if (linha.empty() || linha.starts_with("#")) {
      // "###" also counts as a heading, a plain "#" does not. Blank and comment lines end the
      // current message, so an indented line right after one is reported.
      if (linha.starts_with("##")) ++grupo;
      em_mensagem = false;
    } else if (linha.front() == ' ' || linha.front() == '}') {
      EXPECT_TRUE(em_mensagem) << codigo << ":" << numero << ": continuation without a message";
      if (em_mensagem) a.mensagens.back().texto += "\n" + linha;
    } else {
      // Splits at the first " = ". A line without it is reported and dropped, leaving em_mensagem
      // as it was.
      const auto igual = linha.find(" = ");
      const std::string id = linha.substr(0, igual);
      EXPECT_TRUE(igual != std::string::npos && id_valido(id))
          << codigo << ":" << numero << ": " << linha;
      if (igual == std::string::npos) continue;
      a.mensagens.push_back({id, grupo, numero, linha.substr(igual + 3)});
      em_mensagem = true;
    }
  }
  return a;
}

const std::vector<Arquivo>& arquivos() {
  // Parsed once per test binary on first use; every later test shares the result, and any parse
  // failures appear in the first test that calls it.
  static const std::vector<Arquivo> todos = [] {
    std::vector<Arquivo> v;
    for (auto c : CODIGOS) v.push_back(carregar(c));
    return v;
  }();
  return todos;
}

// "{ $count } of { $total }" gives {count, total}. A lone '$' adds an empty name. As a set, order
// and repeats do not matter.
std::set<std::string> argumentos(std::string_view texto) {
  std::set<std::string> nomes;
  for (auto p = texto.find('$'); p != std::string_view::npos; p = texto.find('$', p + 1)) {
    auto fim = p + 1;
    while (fim < texto.size() && (std::isalnum(static_cast<unsigned char>(texto[fim])) ||
                                  texto[fim] == '_' || texto[fim] == '-'))
      ++fim;
    nomes.emplace(texto.substr(p + 1, fim - p - 1));
  }
  return nomes;
}

// The selections of a message, each the keys of its variant lines ("   *[other] ...")
// in order; the bool marks the default. A selection opens with a line ending in
// "->" and closes at a line that begins with "}".
using Chaves = std::vector<std::pair<std::string, bool>>;
// "{ $n ->" opens a selection. "   [one] ..." adds ("one", false), and "   *[other] ..." adds
// ("other", true).
std::vector<Chaves> selecoes(std::string_view texto) {
  std::vector<Chaves> r;
  std::istringstream in{std::string(texto)};
  for (std::string l; std::getline(in, l);) {
    if (l.ends_with("->")) {
      r.emplace_back();
      continue;
    }
    const auto i = l.find_first_not_of(' ');
    // Skips lines before any selection and unindented lines, including a closing "}" at column 0.
    if (r.empty() || i == std::string::npos || i == 0) continue;
    const bool padrao = l[i] == '*';
    const auto abre = i + (padrao ? 1 : 0);
    if (l[abre] != '[') continue;
    r.back().emplace_back(l.substr(abre + 1, l.find(']', abre) - abre - 1), padrao);
  }
  return r;
}

// Gives the CLDR plural keywords through ICU: English gives {one, other}, Japanese gives {other}.
// On failure the set is empty, so the next test's assertion on "other" fails.
std::set<std::string> categorias_plurais(std::string_view codigo) {
  UErrorCode e = U_ZERO_ERROR;
  const auto local = icu::Locale::forLanguageTag(std::string(codigo), e);
  std::unique_ptr<icu::PluralRules> regras(icu::PluralRules::forLocale(local, e));
  std::set<std::string> r;
  if (U_FAILURE(e)) return r;
  std::unique_ptr<icu::StringEnumeration> nomes(regras->getKeywords(e));
  int32_t n = 0;
  while (const char* k = nomes->next(&n, e)) r.emplace(k, static_cast<size_t>(n));
  return r;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool utf8_valido(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n;
    char32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      n = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      n = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      n = 3, cp = c & 0x07;
    } else {
      return false;
    }
    // The last continuation byte sits at i + n and must be inside s, so a sequence cut off at the
    // end fails.
    if (i + n >= s.size()) return false;
    for (size_t k = 1; k <= n; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // minimo rejects overlong forms by length: C0 80 decodes to 0, which is below 0x80. Lead bytes
    // F5 to F7 pass the mask but decode above 0x10FFFF.
    constexpr char32_t minimo[] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimo[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

// Each check reports only the first place where a file departs from pt-BR: one
// moved heading or missing line would otherwise flag every message after it.
TEST(IdiomaArquivos, EveryFileHasTheSameMessagesInTheSameGroupsWithTheSameArguments) {
  const auto& base = arquivos().front();
  ASSERT_FALSE(base.mensagens.empty());
  for (const auto& a : arquivos()) {
    SCOPED_TRACE(a.codigo);
    std::set<std::string> vistos;
    for (const auto& m : a.mensagens)
      EXPECT_TRUE(vistos.insert(m.id).second) << "repeated id " << m.id;
    const auto n = std::min(a.mensagens.size(), base.mensagens.size());
    size_t i = 0;
    while (i < n && a.mensagens[i].id == base.mensagens[i].id) ++i;
    if (i < n) {
      ADD_FAILURE() << "line " << a.mensagens[i].linha << " holds " << a.mensagens[i].id
                    << " where pt-BR has " << base.mensagens[i].id;
      // Skips this file's remaining checks, since every later index would differ too.
      continue;
    }
    // Reached only when one id list is a prefix of the other, so a size gap means messages were
    // added or dropped at the end. The assertion ends the whole test.
    ASSERT_EQ(a.mensagens.size(), base.mensagens.size());
    EXPECT_EQ(a.grupos, base.grupos) << "group headings";
    // Compares grupo message by message and reports only the first difference.
    const auto grupo =
        std::ranges::mismatch(a.mensagens, base.mensagens, {}, &Mensagem::grupo, &Mensagem::grupo);
    if (grupo.in1 != a.mensagens.end())
      ADD_FAILURE() << grupo.in1->id << " is in group " << grupo.in1->grupo
                    << ", in pt-BR in group " << grupo.in2->grupo;
    for (size_t k = 0; k < n; ++k) {
      // Compares sets, so each argument must appear on both sides, in any order or count.
      EXPECT_EQ(argumentos(a.mensagens[k].texto), argumentos(base.mensagens[k].texto))
          << a.mensagens[k].id;
      EXPECT_FALSE(a.mensagens[k].texto.empty()) << a.mensagens[k].id;
    }
  }
}

TEST(IdiomaArquivos, SelectionsUseExactNumbersOrEveryPluralCategoryOfTheLanguage) {
  for (const auto& a : arquivos()) {
    SCOPED_TRACE(a.codigo);
    const auto categorias = categorias_plurais(a.codigo);
    ASSERT_TRUE(categorias.contains("other"));
    for (const auto& m : a.mensagens) {
      for (const auto& ks : selecoes(m.texto)) {
        ASSERT_FALSE(ks.empty()) << m.id;
        // Exactly one default, and it must be the last key, [other].
        EXPECT_EQ(std::ranges::count_if(ks, [](const auto& k) { return k.second; }), 1) << m.id;
        EXPECT_TRUE(ks.back().second && ks.back().first == "other")
            << m.id << ": the default closes the list";
        std::set<std::string> usadas;
        bool exatas = false;
        for (const auto& [k, padrao] : ks) {
          // All-digit keys such as [0] match exact numbers. When any is present, the plural
          // categories need not all appear.
          if (!k.empty() && std::ranges::all_of(k, [](char c) { return c >= '0' && c <= '9'; })) {
            exatas = true;
          } else {
            EXPECT_TRUE(categorias.contains(k))
                << m.id << ": [" << k << "] is not a plural category here";
            usadas.insert(k);
          }
        }
        if (!exatas) {
          // Without exact keys, the keys must equal the language's categories exactly.
          EXPECT_EQ(usadas, categorias) << m.id << ": a category would fall to the default";
        }
      }
    }
  }
}

TEST(IdiomaArquivos, ArabicWrapsEveryPlaceableInIsolationMarksAndNoOtherFileHasThem) {
  for (const auto& a : arquivos()) {
    SCOPED_TRACE(a.codigo);
    if (a.codigo != "ar") {
      EXPECT_EQ(a.bruto.find(FSI), std::string::npos);
      EXPECT_EQ(a.bruto.find(PDI), std::string::npos);
      continue;
    }
    for (const auto& m : a.mensagens) {
      const std::string_view t = m.texto;
      size_t marcas_abrir = 0, marcas_fechar = 0, chaves_abrir = 0;
      for (size_t p = t.find(FSI); p != std::string_view::npos; p = t.find(FSI, p + 1))
        ++marcas_abrir;
      for (size_t p = t.find(PDI); p != std::string_view::npos; p = t.find(PDI, p + 1))
        ++marcas_fechar;
      // Every '{' must follow an FSI and every '}' must precede a PDI, including a '}' that closes
      // a selection.
      for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '{') {
          ++chaves_abrir;
          EXPECT_TRUE(i >= FSI.size() && t.substr(i - FSI.size(), FSI.size()) == FSI)
              << m.id << " at " << i;
        } else if (t[i] == '}') {
          EXPECT_EQ(t.substr(i + 1, PDI.size()), PDI) << m.id << " at " << i;
        }
      }
      // Marks only around placeables: as many as there are braces.
      EXPECT_EQ(marcas_abrir, chaves_abrir) << m.id;
      EXPECT_EQ(marcas_fechar, chaves_abrir) << m.id;
    }
  }
}

TEST(IdiomaArquivos, FilesAreCleanUtf8WithCrLfLinesAndNoTabs) {
  for (const auto& a : arquivos()) {
    SCOPED_TRACE(a.codigo);
    ASSERT_FALSE(a.bruto.empty());
    EXPECT_TRUE(utf8_valido(a.bruto));
    EXPECT_FALSE(a.bruto.starts_with("\xEF\xBB\xBF")) << "byte-order mark";
    EXPECT_EQ(a.bruto.find('\t'), std::string::npos);
    EXPECT_TRUE(a.bruto.ends_with("\r\n"));
    // Finds an LF preceded by anything other than CR. An LF at byte 0 has no predecessor, hence
    // the starts_with check. The reported number is the LF's 0-based index.
    const auto solto =
        std::ranges::adjacent_find(a.bruto, [](char x, char y) { return x != '\r' && y == '\n'; });
    EXPECT_TRUE(solto == a.bruto.end() && !a.bruto.starts_with('\n'))
        << "bare line feed at byte " << (solto - a.bruto.begin()) + 1;
  }
}

TEST(IdiomaArquivos, TheProductNameStaysInEveryLanguage) {
  for (const auto& a : arquivos()) {
    SCOPED_TRACE(a.codigo);
    // Each of these messages must keep the literal product name searched for below.
    for (std::string_view id : {"erro-nao-e-colecao", "msg-versao-mais-nova", "rel-aviso"}) {
      const auto m = std::ranges::find(a.mensagens, id, &Mensagem::id);
      ASSERT_TRUE(m != a.mensagens.end()) << id;
      EXPECT_NE(m->texto.find("Orbisle"), std::string::npos) << id;
    }
  }
}

}  // namespace
