// The inventory report page. Its markup is fixed to the byte: no white space between tags, the
// style's lines as they stand, every value from the collection or the caller escaped.

#include "colecao/relatorio.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>

#include "colecao/idioma.hpp"
#include "colecao/modelo.hpp"
#include "colecao/valor.hpp"

namespace relatorio {

namespace {

constexpr std::string_view ESTILO =
    "\n"
    "body{font:13px/1.45 system-ui,Segoe UI,Arial,sans-serif;color:#1c1917;margin:24px}\n"
    "h1{font-size:22px;margin:0} .sub{color:#57534e;margin:4px 0 16px}\n"
    "table{width:100%;border-collapse:collapse} th,td{border-bottom:1px solid "
    "#e7e5e4;padding:6px;text-align:start;vertical-align:top}\n"
    "th{font-size:11px;text-transform:uppercase;color:#57534e} "
    "img{width:72px;height:72px;object-fit:contain;background:#fafaf9}\n"
    ".tot{display:flex;gap:24px;flex-wrap:wrap;margin:12px 0 20px} .tot div{border:1px solid "
    "#e7e5e4;border-radius:8px;padding:8px 12px}\n"
    ".aviso{margin-top:20px;color:#57534e;font-size:11px} @media "
    "print{body{margin:0} tr{break-inside:avoid}}\n";

constexpr std::string_view PONTO = " \u00B7 ";    // space, middle dot, space
constexpr std::string_view TRAVESSAO = "\u2014";  // em dash: nothing to show

// About what a row takes besides its thumbnail, title and storage place.
constexpr std::size_t BYTES_POR_LINHA = 640;

constexpr std::string_view COLUNAS[] = {"rel-col-foto", "rel-col-peca", "rel-col-estado",
                                        "rel-col-qtd",  "rel-col-pago", "rel-col-faixa",
                                        "rel-col-onde"};

void acrescentar_escapado(std::string& saida, std::string_view texto) {
  std::size_t inicio = 0;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    std::string_view troca;
    switch (texto[i]) {
      case '&':
        troca = "&amp;";
        break;
      case '<':
        troca = "&lt;";
        break;
      case '>':
        troca = "&gt;";
        break;
      case '"':
        troca = "&quot;";
        break;
      default:
        continue;
    }
    saida.append(texto, inicio, i - inicio);
    saida += troca;
    inicio = i + 1;
  }
  saida.append(texto, inicio);
}

std::string negrito(std::string_view html) {
  std::string texto = "<b>";
  texto += html;
  texto += "</b>";
  return texto;
}

// A page of thousands of thumbnails takes hundreds of megabytes of fresh memory, which the kernel
// hands over page by page on first touch: faulting 4 KiB pages in costs more than filling them.
// Huge pages cut the faults 512-fold. Only a hint, which the kernel may ignore.
void pedir_paginas_grandes(std::string& s) {
  constexpr std::uintptr_t GRANDE = std::uintptr_t{2} << 20;
  if (s.capacity() < 8 * GRANDE) return;
  const auto inicio = reinterpret_cast<std::uintptr_t>(s.data());
  const std::uintptr_t de = (inicio + GRANDE - 1) & ~(GRANDE - 1);
  const std::uintptr_t ate = (inicio + s.capacity()) & ~(GRANDE - 1);
  if (ate > de) ::madvise(reinterpret_cast<void*>(de), ate - de, MADV_HUGEPAGE);
}

bool antes(const Item* a, const Item* b) {
  if (a->tipo != b->tipo) return a->tipo < b->tipo;
  // std::string compares as unsigned bytes, a prefix first: UTF-8 byte order.
  if (int c = a->pais.compare(b->pais)) return c < 0;
  if (int c = a->ano.compare(b->ano)) return c < 0;
  return a->titulo < b->titulo;
}

// Builds the page in one growing text, in the language current when it started.
class Pagina {
 public:
  Pagina(const Colecao& colecao, std::string_view hoje)
      : colecao_(colecao), hoje_(hoje), idioma_(idioma::IDIOMA_ATUAL.ler()) {}

  std::string montar(std::string_view titulo, std::string_view responsavel) {
    const Resumo resumo = valor::resumir(colecao_.itens, hoje_);
    localizar_miniaturas();
    cabeca(titulo);
    abertura(titulo, responsavel);
    totais(resumo);
    tabela();
    s_ += "<p class=\"aviso\">";
    s_ += frase("rel-aviso");
    s_ += "</p></body></html>";
    return std::move(s_);
  }

 private:
  std::string frase(std::string_view id, const idioma::Argumentos& args = {}) const {
    return idioma::traduzir(idioma_, id, args);
  }
  std::string dinheiro(double quantia, std::string_view moeda) const {
    return escapar_html(valor::formatar_dinheiro(idioma_, quantia, moeda));
  }
  std::string inteiro(std::uint64_t n) const { return valor::formatar_inteiro(idioma_, n); }
  void escapado(std::string_view texto) { acrescentar_escapado(s_, texto); }

  void cabeca(std::string_view titulo) {
    s_ += "<!doctype html><html lang=\"";
    s_ += idioma_;
    s_ += idioma_ == "ar" ? "\" dir=\"rtl\">" : "\" dir=\"ltr\">";
    s_ += "<head><meta charset=\"utf-8\"><title>";
    escapado(titulo);
    s_ += "</title><style>";
    s_ += ESTILO;
    s_ += "</style></head>";
  }

  void abertura(std::string_view titulo, std::string_view responsavel) {
    s_ += "<body><h1>";
    escapado(titulo);
    s_ += "</h1><p class=\"sub\">";
    s_ += frase("rel-sub", {{"nome", escapar_html(colecao_.nome)}, {"data", escapar_html(hoje_)}});
    if (const auto quem = idioma::aparar(responsavel); !quem.empty()) {
      s_ += PONTO;
      escapado(quem);
    }
    s_ += "</p>";
  }

  void totais(const Resumo& r) {
    s_ += "<div class=\"tot\"><div>";
    s_ += frase("rel-itens-pecas", {{"itens", r.itens},
                                    {"pecas", r.pecas},
                                    {"qtd_itens", negrito(inteiro(r.itens))},
                                    {"qtd_pecas", negrito(inteiro(r.pecas))}});
    s_ += "</div>";
    for (const auto& [moeda, soma] : r.pago) {
      s_ += "<div>";
      s_ += frase("rel-pago", {{"valor", negrito(dinheiro(soma, moeda))}});
      s_ += "</div>";
    }
    for (const auto& [moeda, faixa] : r.estimado) {
      s_ += "<div>";
      s_ += frase("rel-faixa", {{"min", negrito(dinheiro(faixa[0], moeda))},
                                {"max", negrito(dinheiro(faixa[2], moeda))},
                                {"med", dinheiro(faixa[1], moeda)}});
      s_ += "</div>";
    }
    if (r.sem_referencia > 0) {
      s_ += "<div>";
      s_ += frase("rel-sem-referencia",
                  {{"n", r.sem_referencia}, {"qtd", inteiro(r.sem_referencia)}});
      s_ += "</div>";
    }
    s_ += "</div>";
  }

  void tabela() {
    s_ += "<table><thead><tr>";
    for (std::string_view id : COLUNAS) {
      s_ += "<th>";
      s_ += frase(id);
      s_ += "</th>";
    }
    s_ += "</tr></thead><tbody>";
    std::vector<const Item*> ordem;
    ordem.reserve(colecao_.itens.size());
    for (const Item& item : colecao_.itens) ordem.push_back(&item);
    ordenar_itens(ordem);
    for (const Item* item : ordem) linha(*item);
    s_ += "</tbody></table>";
  }

  void linha(const Item& item) {
    s_ += "<tr><td>";
    miniatura(item);
    s_ += "</td><td><b>";
    escapado(item.titulo);
    s_ += "</b><br><small>";
    escapado(item::nome_do_tipo(item.tipo, idioma_));
    s_ += PONTO;
    bool primeiro = true;
    for (const std::string* parte : {&item.pais, &item.ano, &item.valor_facial, &item.catalogo}) {
      if (parte->empty()) continue;
      if (!primeiro) s_ += PONTO;
      escapado(*parte);
      primeiro = false;
    }
    s_ += "</small></td><td>";
    grau(item);
    s_ += "</td><td>";
    s_ += inteiro(item.quantidade);
    s_ += "</td><td>";
    if (item.compra) {
      s_ += dinheiro(item.compra->valor, item.compra->moeda);
    } else {
      s_ += TRAVESSAO;
    }
    s_ += "</td><td>";
    faixa(item);
    s_ += "</td><td>";
    escapado(item.guardado_em);
    s_ += "</td></tr>";
  }

  // Finds each piece's thumbnail and reserves the whole page at once: a page of thousands of
  // inlined thumbnails grown by doubling would copy and touch fresh memory at every step.
  void localizar_miniaturas() {
    miniaturas_.resize(colecao_.itens.size());
    std::size_t bytes = 4096;
    for (std::size_t i = 0; i < colecao_.itens.size(); ++i) {
      const Item& item = colecao_.itens[i];
      bytes += BYTES_POR_LINHA + item.titulo.size() + item.guardado_em.size();
      if (item.fotos.empty()) continue;
      miniaturas_[i] = acervo::arquivo_da_foto(colecao_.pasta, item.fotos.front().miniatura);
      std::error_code erro;
      if (miniaturas_[i]) bytes += (std::filesystem::file_size(*miniaturas_[i], erro) + 2) / 3 * 4;
    }
    // The size is a hint only: a thumbnail too large to be read leaves its cell empty, and the
    // page then grows as it is written.
    try {
      s_.reserve(bytes);
    } catch (const std::bad_alloc&) {
      return;
    }
    pedir_paginas_grandes(s_);
  }

  // The first photo's thumbnail, read whole and inlined; any failure leaves the cell empty.
  void miniatura(const Item& item) {
    const auto& arquivo = miniaturas_[static_cast<std::size_t>(&item - colecao_.itens.data())];
    if (!arquivo) return;
    const auto bytes = acervo::ler_arquivo(*arquivo);
    if (!bytes) return;
    s_ += "<img alt=\"\" src=\"data:image/jpeg;base64,";
    modelo::base64(s_, *bytes);
    s_ += "\">";
  }

  void grau(const Item& item) {
    if (item.estado) {
      const item::Escala& escala = item::escala_de(item.tipo);
      for (const item::GrauFixo& g : escala.graus) {
        if (g.codigo != *item.estado) continue;
        escapado(item::texto_do_grau(idioma_, escala.grupo, g.codigo, "sigla"));
        s_ += " (";
        escapado(item::texto_do_grau(idioma_, escala.grupo, g.codigo, "nome"));
        s_ += ")";
        return;
      }
    }
    s_ += TRAVESSAO;
  }

  void faixa(const Item& item) {
    const auto f = valor::faixa_estimada(item, hoje_);
    if (!f) {
      s_ += TRAVESSAO;
      return;
    }
    if (f->minimo != f->maximo) {
      s_ += frase("rel-de-a",
                  {{"min", dinheiro(f->minimo, f->moeda)}, {"max", dinheiro(f->maximo, f->moeda)}});
    } else {
      s_ += dinheiro(f->mediana, f->moeda);
    }
    s_ += "<br><small>";
    s_ += frase("rel-referencias", {{"n", f->usadas}, {"qtd", inteiro(f->usadas)}});
    if (f->poucas) s_ += frase("rel-poucas");
    s_ += "</small>";
  }

  const Colecao& colecao_;
  std::string_view hoje_;
  std::string_view idioma_;
  std::vector<std::optional<std::filesystem::path>> miniaturas_;  // by the piece's index
  std::string s_;
};

}  // namespace

std::string escapar_html(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  acrescentar_escapado(saida, texto);
  return saida;
}

void ordenar_itens_insercao(std::span<const Item*> prefixo) {
  if (prefixo.size() < 2) return;
  const Item* ultimo = prefixo.back();
  std::size_t i = prefixo.size() - 1;
  for (; i > 0 && antes(ultimo, prefixo[i - 1]); --i) prefixo[i] = prefixo[i - 1];
  prefixo[i] = ultimo;
}

void ordenar_itens(std::vector<const Item*>& itens) {
  if (itens.size() <= 20) {
    for (std::size_t n = 2; n <= itens.size(); ++n) {
      ordenar_itens_insercao(std::span<const Item*>(itens.data(), n));
    }
    return;
  }
  std::stable_sort(itens.begin(), itens.end(), antes);
}

std::string montar_relatorio(const Colecao& colecao, std::string_view titulo,
                             std::string_view responsavel, std::string_view hoje) {
  return Pagina(colecao, hoje).montar(titulo, responsavel);
}

}  // namespace relatorio
