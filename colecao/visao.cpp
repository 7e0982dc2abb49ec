// The collection view and its JSON form.

#include "colecao/visao.hpp"

namespace visao {
namespace {

void resumo_para_json(const Resumo& r, json::Escritor& e) {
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

}  // namespace

VisaoColecao montar_visao(const Colecao& colecao) {
  VisaoColecao visao;
  visao.pasta = acervo::texto_do_caminho(colecao.pasta);
  visao.nome = colecao.nome;
  visao.moeda = colecao.moeda;
  visao.itens = colecao.itens;
  visao.resumo = valor::resumir(colecao.itens, valor::hoje());
  return visao;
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
  item::item_para_json(visao.itens, escritor);
  escritor.chave("resumo");
  resumo_para_json(visao.resumo, escritor);
  escritor.fechar_objeto();
}

}  // namespace visao
