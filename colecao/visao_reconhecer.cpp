// Recognition of a piece from its first photo, the pieces that look like it, and the walks over
// the collection's photos that the recognition and the duplicate search share.

#include <algorithm>
#include <cmath>

#include "colecao/idioma.hpp"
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

std::expected<std::uint64_t, Erro> indexar(
    Colecao& colecao, Sessao& sessao,
    const std::function<void(std::uint64_t, std::uint64_t)>& progresso) {
  // Listed before anything is computed: photos that share a file are each listed, and those after
  // the first find the signature already stored.
  std::vector<std::string> arquivos;
  for (const Foto* foto : fotos_sem_assinatura(colecao)) arquivos.push_back(foto->arquivo);
  const std::uint64_t total = arquivos.size();
  for (std::uint64_t k = 1; k <= total; ++k) {
    auto assinatura = assinatura_da_foto(colecao, sessao, arquivos[k - 1]);
    if (!assinatura) return std::unexpected(std::move(assinatura.error()));
    progresso(k, total);
  }
  return total;
}

std::expected<Reconhecimento, Erro> reconhecer(Colecao& colecao, Sessao& sessao,
                                               std::string_view id) {
  const auto achada = std::ranges::find(colecao.itens, id, &Item::id);
  if (achada == colecao.itens.end()) {
    return std::unexpected(Erro::item_nao_encontrado(std::string(id)));
  }
  if (achada->fotos.empty()) {
    return std::unexpected(
        Erro::invalido(idioma::frase("campo-fotos"), idioma::frase("msg-item-sem-foto")));
  }
  // Only the signatures change meanwhile: `achada` stays valid.
  auto vetor = assinatura_da_foto(colecao, sessao, achada->fotos.front().arquivo);
  if (!vetor) return std::unexpected(std::move(vetor.error()));

  // The carried label set names a type with every label of "tipo" and has lines in "carta".
  Reconhecimento r;
  r.tipos = classificar(*vetor, "tipo");
  r.sugestao.tipo = item::tipo_do_texto(r.tipos.front().first).value_or(Tipo::outro);
  // Only a damaged signature makes a probability that is not a number; the collection file keeps
  // a finite confidence.
  const float confianca = r.tipos.front().second;
  r.sugestao.confianca = std::isfinite(confianca) ? confianca : 0.0f;
  if (r.sugestao.tipo == Tipo::carta) r.sugestao.linha = classificar(*vetor, "carta").front().first;
  r.segura = r.sugestao.confianca >= LIMIAR_SEGURA;

  achada->sugestao = r.sugestao;
  if (auto salvo = acervo::gravar_colecao(colecao); !salvo) {
    return std::unexpected(std::move(salvo.error()));
  }
  r.parecidas = parecidas(colecao, *vetor, id);
  return r;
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
