// Writing pieces: every key always, in field order, in the layout of the given writer.

#include "colecao/item.hpp"

namespace item {

namespace {

// All four keys are always written, the value through f64 whatever it holds; the reader's Compra
// key list has the same names in the same order.
void compra_para_json(const Compra& c, json::Escritor& e) {
  e.abrir_objeto();
  e.chave("valor");
  e.f64(c.valor);
  e.chave("moeda");
  e.texto(c.moeda);
  e.chave("data");
  e.texto(c.data);
  e.chave("origem");
  e.texto(c.origem);
  e.fechar_objeto();
}

void foto_para_json(const Foto& f, json::Escritor& e) {
  e.abrir_objeto();
  e.chave("arquivo");
  e.texto(f.arquivo);
  e.chave("miniatura");
  e.texto(f.miniatura);
  e.chave("lado");
  e.texto(f.lado);
  e.chave("largura");
  e.inteiro(f.largura);
  e.chave("altura");
  e.inteiro(f.altura);
  e.fechar_objeto();
}

void referencia_para_json(const Referencia& r, json::Escritor& e) {
  e.abrir_objeto();
  e.chave("fonte");
  e.texto(r.fonte);
  e.chave("url");
  e.texto(r.url);
  e.chave("data");
  e.texto(r.data);
  e.chave("valor");
  e.f64(r.valor);
  e.chave("moeda");
  e.texto(r.moeda);
  e.chave("estado");
  e.texto_opcional(r.estado);
  e.chave("vendido");
  e.booleano(r.vendido);
  e.fechar_objeto();
}

// Keys follow the field order of Item and appear even when empty, so every piece written has the
// same 19 keys; estado, compra and sugestao, when absent, are written as null rather than left
// out.
void peca_para_json(const Item& p, json::Escritor& e) {
  e.abrir_objeto();
  e.chave("id");
  e.texto(p.id);
  e.chave("tipo");
  // The type goes out as its stored name, the plain-string form that tipo_de_json and
  // tipo_de_valor_json accept.
  e.texto(codigo_do_tipo(p.tipo));
  e.chave("titulo");
  e.texto(p.titulo);
  e.chave("pais");
  e.texto(p.pais);
  e.chave("ano");
  e.texto(p.ano);
  e.chave("valor_facial");
  e.texto(p.valor_facial);
  e.chave("serie");
  e.texto(p.serie);
  e.chave("catalogo");
  e.texto(p.catalogo);
  e.chave("material");
  e.texto(p.material);
  e.chave("estado");
  e.texto_opcional(p.estado);
  e.chave("quantidade");
  e.inteiro(p.quantidade);
  e.chave("compra");
  if (p.compra)
    compra_para_json(*p.compra, e);
  else
    e.nulo();
  e.chave("guardado_em");
  e.texto(p.guardado_em);
  e.chave("notas");
  e.texto(p.notas);
  e.chave("fotos");
  // The lists are always present, as an empty list for a piece without photos or references.
  e.abrir_lista();
  for (const auto& f : p.fotos) foto_para_json(f, e);
  e.fechar_lista();
  e.chave("referencias");
  e.abrir_lista();
  for (const auto& r : p.referencias) referencia_para_json(r, e);
  e.fechar_lista();
  e.chave("sugestao");
  if (p.sugestao)
    sugestao_para_json(*p.sugestao, e);
  else
    e.nulo();
  e.chave("criado");
  e.texto(p.criado);
  e.chave("alterado");
  e.texto(p.alterado);
  e.fechar_objeto();
}

}  // namespace

// Outside the anonymous namespace because it is declared for callers that write a suggestion on
// its own; confianca goes through f32 to match its float field.
void sugestao_para_json(const Sugestao& s, json::Escritor& e) {
  e.abrir_objeto();
  e.chave("tipo");
  e.texto(codigo_do_tipo(s.tipo));
  e.chave("confianca");
  e.f32(s.confianca);
  e.chave("linha");
  e.texto_opcional(s.linha);
  e.fechar_objeto();
}

// Each element is a piece object that closes with "}", which ListaEmPartes::pedaco relies on to
// cut a run's elements away from its list's end.
void itens_para_json(std::span<const Item> itens, json::Escritor& escritor) {
  escritor.abrir_lista();
  for (const auto& p : itens) peca_para_json(p, escritor);
  escritor.fechar_lista();
}

}  // namespace item
