// The collection view and its JSON form.

#include "colecao/visao.hpp"

// A defaulted comparison would be deleted because of the reference member. Here `itens` compares
// the contents of the two referenced vectors.
bool VisaoColecao::operator==(const VisaoColecao& outra) const {
  return pasta == outra.pasta && nome == outra.nome && moeda == outra.moeda &&
         itens == outra.itens && resumo == outra.resumo;
}

namespace visao {
namespace {

void resumo_para_json(const Resumo& r, json::Escritor& e) {
  // Keys are written in a fixed order; the maps give types in their enum order and currencies in
  // byte order.
  e.abrir_objeto();
  e.chave("itens");
  e.inteiro(r.itens);
  e.chave("pecas");
  e.inteiro(r.pecas);
  e.chave("por_tipo");
  e.abrir_objeto();
  for (const auto& [tipo, n] : r.por_tipo) {
    e.chave(item::codigo_do_tipo(tipo));
    e.inteiro(n);
  }
  e.fechar_objeto();
  e.chave("pago");
  e.abrir_objeto();
  for (const auto& [moeda, soma] : r.pago) {
    e.chave(moeda);
    e.f64(soma);
  }
  e.fechar_objeto();
  e.chave("estimado");
  e.abrir_objeto();
  for (const auto& [moeda, somas] : r.estimado) {
    e.chave(moeda);
    e.abrir_lista();
    for (double s : somas) e.f64(s);
    e.fechar_lista();
  }
  e.fechar_objeto();
  e.chave("sem_referencia");
  e.inteiro(r.sem_referencia);
  e.chave("sem_foto");
  e.inteiro(r.sem_foto);
  e.chave("sem_estado");
  e.inteiro(r.sem_estado);
  e.fechar_objeto();
}

// Each record's keys and punctuation, measured once with the writer itself on records whose texts
// are empty; each number is then given a usual width.
struct Partes {
  std::size_t item, compra, foto, referencia, sugestao;
};

constexpr std::size_t LARGURA_DE_NUMERO = 8;
constexpr std::size_t RESUMO = 512;  // the summary's counts and a few currencies

std::size_t tamanho_compacto(const Item& peca) {
  std::string saida;
  auto escritor = json::Escritor::compacto(saida);
  item::itens_para_json(std::span(&peca, 1), escritor);
  // Two is subtracted because the piece is written as a one-element list.
  return saida.size() - 2;  // without the list's brackets
}

const Partes& partes() {
  // The lambda runs once per process; C++ makes concurrent first callers wait for the static's
  // initialisation.
  static const Partes p = [] {
    const Item vazia;
    // `base` is a piece with every text empty, every optional null and every list empty; each
    // record's part is measured as growth over it.
    const std::size_t base = tamanho_compacto(vazia);
    // What a record adds to an empty piece (in place of null or inside an empty list), with a
    // comma before the next one and its numbers at their usual width.
    const auto com = [&](auto acrescentar, std::size_t numeros) {
      Item peca;
      acrescentar(peca);
      // If the empty piece is 300 bytes and one with an empty photo is 360, a photo's part is 60 +
      // 1 comma + 2 × 8 number width = 77.
      return tamanho_compacto(peca) - base + 1 + numeros * LARGURA_DE_NUMERO;
    };
    return Partes{
        base + 1 + LARGURA_DE_NUMERO,
        com([](Item& i) { i.compra.emplace(); }, 1),
        com([](Item& i) { i.fotos.emplace_back(); }, 2),
        com([](Item& i) { i.referencias.emplace_back(); }, 1),
        com([](Item& i) { i.sugestao.emplace(); }, 1),
    };
  }();
  return p;
}

std::size_t tamanho_de(const std::optional<std::string>& texto) {
  return texto ? texto->size() : 0;
}

}  // namespace

VisaoColecao montar_visao(const Colecao& colecao) {
  // The summary depends on today's local date, so two views of the same collection built on
  // different days can differ.
  return VisaoColecao{acervo::texto_do_caminho(colecao.pasta), colecao.nome, colecao.moeda,
                      colecao.itens, valor::resumir(colecao.itens, valor::hoje())};
}

std::size_t tamanho_da_visao(const Colecao& colecao) {
  const Partes& p = partes();
  // The folder's native length stands in for its display text; the two lengths can differ.
  std::size_t n =
      RESUMO + colecao.pasta.native().size() + colecao.nome.size() + colecao.moeda.size();
  for (const Item& i : colecao.itens) {
    n += p.item + i.id.size() + i.titulo.size() + i.pais.size() + i.ano.size() +
         i.valor_facial.size() + i.serie.size() + i.catalogo.size() + i.material.size() +
         tamanho_de(i.estado) + i.guardado_em.size() + i.notas.size() + i.criado.size() +
         i.alterado.size();
    if (i.compra)
      n += p.compra + i.compra->moeda.size() + i.compra->data.size() + i.compra->origem.size();
    for (const Foto& f : i.fotos)
      n += p.foto + f.arquivo.size() + f.miniatura.size() + f.lado.size();
    for (const Referencia& r : i.referencias) {
      n += p.referencia + r.fonte.size() + r.url.size() + r.data.size() + r.moeda.size() +
           tamanho_de(r.estado);
    }
    // Only the suggestion's optional line adds text length to its fixed part.
    if (i.sugestao) n += p.sugestao + tamanho_de(i.sugestao->linha);
  }
  return n;
}

void visao_para_json(const VisaoColecao& visao, json::Escritor& escritor) {
  escritor.abrir_objeto();
  escritor.chave("pasta");
  escritor.texto(visao.pasta);
  escritor.chave("nome");
  escritor.texto(visao.nome);
  escritor.chave("moeda");
  escritor.texto(visao.moeda);
  escritor.chave("itens");
  // Pieces are written through `itens_para_json_em_partes` into the same writer, between the
  // "itens" key and the summary.
  item::itens_para_json_em_partes(visao.itens, escritor);
  escritor.chave("resumo");
  resumo_para_json(visao.resumo, escritor);
  escritor.fechar_objeto();
}

}  // namespace visao
