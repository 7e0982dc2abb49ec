// Recognition of a piece from its first photo, the pieces that look like it, and the walks over
// the collection's photos that the recognition and the duplicate search share.

#include <algorithm>

#include "colecao/visao.hpp"

namespace visao {

namespace {

const std::vector<float>* assinatura_guardada(const Colecao& colecao, const Foto& foto) {
  const auto achada = colecao.assinaturas.find(chave_da_foto(foto.arquivo));
  return achada == colecao.assinaturas.end() ? nullptr : &achada->second;
}

}  // namespace

std::optional<FotoSemelhante> melhor_semelhanca(const Colecao& colecao,
                                                std::span<const float> consulta, const Foto& foto) {
  const auto* vetor = assinatura_guardada(colecao, foto);
  if (!vetor) return std::nullopt;
  return FotoSemelhante{&foto, semelhanca(consulta, *vetor)};
}

std::vector<Parecida> parecidas(const Colecao& colecao, std::span<const float> consulta,
                                std::string_view id) {
  std::vector<Parecida> lista;
  for (const auto& peca : colecao.itens) {
    if (peca.id == id) continue;
    std::optional<FotoSemelhante> melhor;
    for (const auto& foto : peca.fotos) {
      auto s = melhor_semelhanca(colecao, consulta, foto);
      // Between equal similarities the later photo wins.
      if (s && (!melhor || !mais_semelhante(melhor->semelhanca, s->semelhanca))) melhor = s;
    }
    if (!melhor || !(melhor->semelhanca >= LIMIAR_PARECIDA)) continue;
    lista.push_back(Parecida{peca.id, peca.titulo, melhor->foto->miniatura, melhor->semelhanca,
                             melhor->semelhanca >= LIMIAR_REPETIDA});
  }
  std::stable_sort(lista.begin(), lista.end(), [](const Parecida& a, const Parecida& b) {
    return mais_semelhante(a.semelhanca, b.semelhanca);
  });
  if (lista.size() > MAXIMO_DE_PARECIDAS) lista.resize(MAXIMO_DE_PARECIDAS);
  return lista;
}

std::vector<const Foto*> fotos_sem_assinatura(const Colecao& colecao) {
  std::vector<const Foto*> fotos;
  for (const auto& peca : colecao.itens) {
    for (const auto& foto : peca.fotos) {
      if (!assinatura_guardada(colecao, foto)) fotos.push_back(&foto);
    }
  }
  return fotos;
}

std::vector<std::span<const float>> vetores_das_fotos(const Colecao& colecao, const Item& item) {
  std::vector<std::span<const float>> vetores;
  for (const auto& foto : item.fotos) {
    if (const auto* vetor = assinatura_guardada(colecao, foto)) vetores.emplace_back(*vetor);
  }
  return vetores;
}

void reconhecimento_para_json(const Reconhecimento& r, json::Escritor& e) {
  e.abrir_objeto();
  e.chave("sugestao");
  item::sugestao_para_json(r.sugestao, e);
  e.chave("segura");
  e.booleano(r.segura);
  e.chave("tipos");
  e.abrir_lista();
  for (const auto& [rotulo, probabilidade] : r.tipos) {
    e.abrir_lista();
    e.texto(rotulo);
    e.f32(probabilidade);
    e.fechar_lista();
  }
  e.fechar_lista();
  e.chave("parecidas");
  e.abrir_lista();
  for (const auto& p : r.parecidas) {
    e.abrir_objeto();
    e.chave("item");
    e.texto(p.item);
    e.chave("titulo");
    e.texto(p.titulo);
    e.chave("miniatura");
    e.texto(p.miniatura);
    e.chave("semelhanca");
    e.f32(p.semelhanca);
    e.chave("possivel_repetida");
    e.booleano(p.possivel_repetida);
    e.fechar_objeto();
  }
  e.fechar_lista();
  e.fechar_objeto();
}

void repetidas_para_json(std::span<const ParRepetido> pares, json::Escritor& e) {
  e.abrir_lista();
  for (const auto& p : pares) {
    e.abrir_objeto();
    e.chave("a");
    e.texto(p.a);
    e.chave("b");
    e.texto(p.b);
    e.chave("semelhanca");
    e.f32(p.semelhanca);
    e.fechar_objeto();
  }
  e.fechar_lista();
}

}  // namespace visao
