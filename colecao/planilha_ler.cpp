// The spreadsheet import: lenient wherever a sensible default exists, strict only where a value
// would make the collection invalid. Either every row becomes a piece or none does.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "colecao/acervo.hpp"
#include "colecao/idioma.hpp"
#include "colecao/json.hpp"
#include "colecao/planilha.hpp"

namespace planilha {

namespace {

// The grade of the type's scale in `idioma` whose code equals `texto`, or whose abbreviation,
// normalised, does; the first in scale order. `texto` comes already normalised.
std::optional<std::string> achar_grau(Tipo tipo, std::string_view texto, std::string_view idioma) {
  if (texto.empty()) return std::nullopt;
  for (const item::Grau& g : item::escala_do_tipo(idioma, tipo)) {
    if (g.codigo == texto || item::normalizar_texto(g.sigla) == texto) {
      return std::string(g.codigo);
    }
  }
  return std::nullopt;
}

// The fields the import fills, each with the column names it accepts (compared after the
// header's normalisation).
enum Campo : std::uint8_t {
  ID,
  TIPO,
  TITULO,
  PAIS,
  ANO,
  VALOR_FACIAL,
  SERIE,
  CATALOGO,
  MATERIAL,
  GUARDADO_EM,
  NOTAS,
  ESTADO,
  QUANTIDADE,
  PAGO,
  MOEDA_PAGO,
  DATA_COMPRA,
  ORIGEM,
  CAMPOS
};

struct Apelido {
  std::string_view nome;
  Campo campo;
};

constexpr Apelido APELIDOS[] = {
    {"id", ID},
    {"tipo", TIPO},
    {"type", TIPO},
    {"title", TITULO},
    {"titulo", TITULO},
    {"nome", TITULO},
    {"name", TITULO},
    {"country", PAIS},
    {"pais", PAIS},
    {"year", ANO},
    {"ano", ANO},
    {"valor", VALOR_FACIAL},
    {"face_value", VALOR_FACIAL},
    {"valor_facial", VALOR_FACIAL},
    {"denomination", VALOR_FACIAL},
    {"series", SERIE},
    {"serie", SERIE},
    {"km", CATALOGO},
    {"catalog", CATALOGO},
    {"catalogo", CATALOGO},
    {"referencia", CATALOGO},
    {"metal", MATERIAL},
    {"material", MATERIAL},
    {"local", GUARDADO_EM},
    {"location", GUARDADO_EM},
    {"guardado_em", GUARDADO_EM},
    {"observacoes", NOTAS},
    {"notas", NOTAS},
    {"notes", NOTAS},
    {"grade", ESTADO},
    {"conservacao", ESTADO},
    {"estado", ESTADO},
    {"qtd", QUANTIDADE},
    {"quantity", QUANTIDADE},
    {"quantidade", QUANTIDADE},
    {"preco_pago", PAGO},
    {"price_paid", PAGO},
    {"pago", PAGO},
    {"currency", MOEDA_PAGO},
    {"moeda_pago", MOEDA_PAGO},
    {"purchase_date", DATA_COMPRA},
    {"data_compra", DATA_COMPRA},
    {"origem", ORIGEM},
    {"source", ORIGEM},
};

// The records that count (at least one cell not empty), their cells' characters kept one after
// the other in one text.
class Registros {
 public:
  std::size_t quantos() const { return primeira_.size() - 1; }
  std::size_t celulas(std::size_t r) const { return primeira_[r + 1] - primeira_[r]; }
  std::string_view celula(std::size_t r, std::size_t c) const {
    const std::size_t i = primeira_[r] + c;
    const std::size_t inicio = i == 0 ? 0 : fim_[i - 1];
    return std::string_view(texto_).substr(inicio, fim_[i] - inicio);
  }

  void acrescentar(std::string_view parte) { texto_ += parte; }
  void acrescentar(char c) { texto_ += c; }
  void fechar_celula() {
    const std::size_t inicio = fim_.empty() ? 0 : fim_.back();
    conteudo_ = conteudo_ || texto_.size() > inicio;
    fim_.push_back(texto_.size());
  }
  // A record of empty cells only is dropped.
  void fechar_registro() {
    fechar_celula();
    if (conteudo_) {
      primeira_.push_back(fim_.size());
    } else {
      fim_.resize(primeira_.back());
    }
    conteudo_ = false;
  }

 private:
  std::string texto_;
  std::vector<std::size_t> fim_;             // end of each cell in `texto_`
  std::vector<std::size_t> primeira_ = {0};  // first cell of each record, then the end
  bool conteudo_ = false;
};

// ";" unless the first line holds more commas than semicolons.
char delimitador(std::string_view texto) {
  std::string_view linha = texto.substr(0, texto.find('\n'));
  if (linha.size() < texto.size() && linha.ends_with('\r')) linha.remove_suffix(1);
  const auto virgulas = std::ranges::count(linha, ',');
  const auto pontos_e_virgulas = std::ranges::count(linha, ';');
  return virgulas > pontos_e_virgulas ? ',' : ';';
}

Registros tokenizar(std::string_view texto, char delim) {
  while (texto.starts_with(MARCA)) texto.remove_prefix(MARCA.size());
  const char especiais[] = {'"', delim, '\r', '\n'};
  const std::string_view especiais_fora(especiais, sizeof especiais);
  Registros r;
  bool aspas = false;
  std::size_t i = 0;
  while (i < texto.size()) {
    if (aspas) {
      const std::size_t fim = std::min(texto.find('"', i), texto.size());
      r.acrescentar(texto.substr(i, fim - i));
      i = fim;
      if (i == texto.size()) break;
      // A doubled quotation mark is one of its own; any other leaves the quotes, and what
      // follows is read as outside them.
      if (i + 1 < texto.size() && texto[i + 1] == '"') {
        r.acrescentar('"');
        i += 2;
      } else {
        aspas = false;
        i += 1;
      }
      continue;
    }
    const std::size_t fim = std::min(texto.find_first_of(especiais_fora, i), texto.size());
    r.acrescentar(texto.substr(i, fim - i));
    i = fim;
    if (i == texto.size()) break;
    const char c = texto[i++];
    if (c == '"') {
      aspas = true;
    } else if (c == delim) {
      r.fechar_celula();
    } else {
      r.fechar_registro();
      if (c == '\r' && i < texto.size() && texto[i] == '\n') ++i;
    }
  }
  r.fechar_registro();
  return r;
}

std::string nome_de_coluna(std::string_view celula) {
  std::string nome = item::normalizar_texto(idioma::aparar(celula));
  std::ranges::replace(nome, ' ', '_');
  std::ranges::replace(nome, '-', '_');
  return nome;
}

// The column of each field (the leftmost whose name it accepts), or none.
using Colunas = std::array<std::optional<std::size_t>, CAMPOS>;

Colunas ler_cabecalho(const Registros& r) {
  Colunas colunas;
  for (std::size_t c = 0; c < r.celulas(0); ++c) {
    const std::string nome = nome_de_coluna(r.celula(0, c));
    const auto* a = std::ranges::find(APELIDOS, nome, &Apelido::nome);
    if (a != std::end(APELIDOS) && !colunas[a->campo]) colunas[a->campo] = c;
  }
  return colunas;
}

// A whole number from 1 to 4294967295, an optional "+" before its digits; anything else is 1.
std::uint32_t ler_quantidade(std::string_view v) {
  if (v.starts_with('+')) v.remove_prefix(1);
  if (v.empty() || !std::ranges::all_of(v, [](char c) { return c >= '0' && c <= '9'; })) return 1;
  std::uint64_t n = 0;
  const auto [fim, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc{} || fim != v.data() + v.size() || n == 0 ||
      n > std::numeric_limits<std::uint32_t>::max()) {
    return 1;
  }
  return static_cast<std::uint32_t>(n);
}

// Whether a decimal text beyond the range of a double lies above it ("1e400") rather than
// below it ("1e-400"): the power of ten of its first significant digit is positive.
bool acima_do_alcance(std::string_view t) {
  const auto e = t.find_first_of("eE");
  long long expoente = 0;
  if (e != std::string_view::npos) {
    std::string_view x = t.substr(e + 1);
    if (x.starts_with('+')) x.remove_prefix(1);
    const auto [fim, ec] = std::from_chars(x.data(), x.data() + x.size(), expoente);
    if (ec == std::errc::result_out_of_range) return !x.starts_with('-');
  }
  const std::string_view mantissa = t.substr(0, e);
  const auto ponto = mantissa.find('.');
  const std::string_view inteira = mantissa.substr(0, ponto);
  const std::string_view fracao =
      ponto == std::string_view::npos ? std::string_view() : mantissa.substr(ponto + 1);
  if (const auto p = inteira.find_first_not_of('0'); p != std::string_view::npos) {
    return static_cast<long long>(inteira.size() - p) + expoente > 0;
  }
  const auto p = fracao.find_first_not_of('0');
  return p != std::string_view::npos && expoente - static_cast<long long>(p) > 0;
}

// A decimal number: an optional sign, digits with an optional fraction and exponent, or the
// words for infinity and not-a-number; the whole text or nothing. Beyond the range of a double
// it reads as infinity or zero.
std::optional<double> ler_decimal(std::string_view t) {
  bool negativo = false;
  if (t.starts_with('+') || t.starts_with('-')) {
    negativo = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty() || t.front() == '+' || t.front() == '-' || t.find('(') != std::string_view::npos) {
    return std::nullopt;
  }
  double valor = 0;
  const auto [fim, ec] = std::from_chars(t.data(), t.data() + t.size(), valor);
  if (fim != t.data() + t.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    valor = acima_do_alcance(t) ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc{}) {
    return std::nullopt;
  }
  return negativo ? -valor : valor;
}

// The amount of a purchase cell: the currency prefixes dropped, then the decimal mark read.
// With both "," and "." present the last of them is the decimal mark; with "," alone it is the
// mark and "." groups thousands; with "." alone it is the mark.
std::optional<double> ler_quantia(std::string_view v) {
  v = idioma::aparar(v);
  while (v.starts_with("R$")) v.remove_prefix(2);
  while (v.starts_with("US$")) v.remove_prefix(3);
  v = idioma::aparar(v);
  if (v.empty()) return std::nullopt;
  const auto virgula = v.rfind(',');
  const auto ponto = v.rfind('.');
  std::string t;
  t.reserve(v.size());
  if (virgula != std::string_view::npos && (ponto == std::string_view::npos || virgula > ponto)) {
    for (char c : v) {
      if (c != '.') t += c == ',' ? '.' : c;
    }
  } else {
    for (char c : v) {
      if (c != ',') t += c;
    }
  }
  return ler_decimal(t);
}

// One data record after another, with the lookups of repeated texts kept for the call.
class Leitura {
 public:
  Leitura(const Registros& r, const Colunas& colunas) : r_(r), colunas_(colunas) {}

  std::expected<std::vector<Item>, Erro> itens() {
    std::vector<Item> itens;
    itens.reserve(r_.quantos() - 1);
    for (std::size_t reg = 1; reg < r_.quantos(); ++reg) {
      reg_ = reg;
      const std::string_view titulo = valor(TITULO);
      if (titulo.empty()) continue;
      Item peca = Item::novo(tipo(valor(TIPO)), titulo);
      if (const auto id = valor(ID); !id.empty()) peca.id = id;
      peca.pais = valor(PAIS);
      peca.ano = valor(ANO);
      peca.valor_facial = valor(VALOR_FACIAL);
      peca.serie = valor(SERIE);
      peca.catalogo = valor(CATALOGO);
      peca.material = valor(MATERIAL);
      peca.guardado_em = valor(GUARDADO_EM);
      peca.notas = valor(NOTAS);
      peca.estado = grau(peca.tipo, valor(ESTADO));
      peca.quantidade = ler_quantidade(valor(QUANTIDADE));
      if (const auto quantia = ler_quantia(valor(PAGO))) {
        const std::string_view moeda = valor(MOEDA_PAGO);
        peca.compra = Compra{*quantia, moeda.empty() ? "BRL" : item::codigo_de_moeda(moeda),
                             std::string(valor(DATA_COMPRA)), std::string(valor(ORIGEM))};
      }
      if (auto valido = item::validar_item(peca); !valido) {
        std::string mensagem;
        idioma::texto_do_erro(valido.error(), mensagem);
        // Records are numbered from 1, the header first.
        return std::unexpected(
            Erro::invalido(idioma::frase("campo-linha", {{"n", reg + 1}}), std::move(mensagem)));
      }
      itens.push_back(std::move(peca));
    }
    return itens;
  }

 private:
  // The field's cell without white space around it and without the leading apostrophes of a
  // formula guard; empty without a column or past the record's end.
  std::string_view valor(Campo campo) const {
    const auto coluna = colunas_[campo];
    if (!coluna || *coluna >= r_.celulas(reg_)) return {};
    std::string_view v = idioma::aparar(r_.celula(reg_, *coluna));
    while (v.starts_with('\'')) v.remove_prefix(1);
    return v;
  }

  Tipo tipo(std::string_view texto) {
    auto [it, novo] = tipos_.try_emplace(std::string(texto), Tipo::outro);
    if (novo) it->second = item::tipo_do_texto(texto).value_or(Tipo::outro);
    return it->second;
  }

  std::optional<std::string> grau(Tipo tipo, std::string_view texto) {
    std::string chave = item::normalizar_texto(texto);
    chave.insert(chave.begin(), static_cast<char>('0' + static_cast<int>(tipo)));
    auto [it, novo] = graus_.try_emplace(std::move(chave));
    if (novo) {
      const std::string_view normal = std::string_view(it->first).substr(1);
      it->second = achar_grau(tipo, normal, "pt-BR");
      if (!it->second) it->second = achar_grau(tipo, normal, idioma::IDIOMA_ATUAL.ler());
    }
    return it->second;
  }

  const Registros& r_;
  const Colunas& colunas_;
  std::size_t reg_ = 0;
  std::unordered_map<std::string, Tipo> tipos_;
  std::unordered_map<std::string, std::optional<std::string>> graus_;  // type digit + text
};

}  // namespace

std::expected<std::vector<Item>, Erro> ler_planilha(const std::filesystem::path& caminho) {
  // A file the user picked: a FIFO would keep the command waiting for a writer, and a device
  // reading forever, so only a regular file is read.
  const auto lido = acervo::ler_arquivo_ate(caminho, std::numeric_limits<std::uint64_t>::max());
  if (!lido) return std::unexpected(acervo::erro_de_leitura(caminho, lido.error()));
  const std::string& texto = **lido;
  if (!json::utf8_valido(texto)) return std::unexpected(acervo::erro_de_utf8(caminho));

  const Registros registros = tokenizar(texto, delimitador(texto));
  if (registros.quantos() == 0) return std::vector<Item>{};
  const Colunas colunas = ler_cabecalho(registros);
  if (!colunas[TITULO]) {
    return std::unexpected(
        Erro::invalido(idioma::frase("campo-planilha"), idioma::frase("msg-planilha-sem-titulo")));
  }
  return Leitura(registros, colunas).itens();
}

}  // namespace planilha
