// The duplicate search: every pair of pieces whose best pair of photos reaches the threshold.
//
// Each similarity must be exactly the plain definition's: products added one by one in index
// order, in 32-bit, from -0. So the vectors are never split along their length; instead the
// processor's vector lanes work on different pairs at once. The signatures of the common length
// are copied into panels of PAINEL vectors stored value by value (the k-th values of the panel's
// vectors side by side), and a small block of rows is compared with a panel by broadcasting one
// row value and multiplying it into a whole lane vector of panel values, then adding: every lane
// sums its own pair in index order. Only similarities at or above the threshold are kept, which is
// all the best of a pair needs: a pair is listed only when its best reaches the threshold.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <unordered_map>

#include "colecao/paralelo.hpp"
#include "colecao/visao.hpp"

namespace visao {

namespace {

// Vectors per panel: two lane vectors of the widest processor, four of the narrowest.
constexpr std::size_t PAINEL = 32;
// Panels per task: the panels of one task stay in the processor's second-level cache while every
// block of rows passes over them.
constexpr std::size_t PAINEIS_POR_TAREFA = 4;

// A signature found at or above the threshold between two pieces (their ranks in the collection).
struct Acerto {
  std::uint32_t a;
  std::uint32_t b;
  float semelhanca;
};

// The signatures of the common length, in panels, with the rank of the piece of each.
struct Matriz {
  std::size_t linhas = 0;
  std::size_t comprimento = 0;
  std::vector<std::uint32_t> peca;  // per row
  // Panel p, value k, lane w at [(p * comprimento + k) * PAINEL + w], each panel on a cache line.
  struct Liberar {
    void operator()(float* p) const { ::operator delete[](p, std::align_val_t(64)); }
  };
  std::unique_ptr<float[], Liberar> valores;

  const float* painel(std::size_t p) const { return valores.get() + p * comprimento * PAINEL; }
};

using v16 = float __attribute__((vector_size(64)));
using v8 = float __attribute__((vector_size(32)));
using v4 = float __attribute__((vector_size(16)));

// R rows (lanes `linha` .. `linha` + R - 1 of panel `a`) against C lane vectors of panel `b` from
// lane `coluna`: every similarity summed in index order. `saida` gets R x (C x lanes) values.
template <class V, int R, int C>
[[gnu::always_inline]] inline void bloco(const float* a, std::size_t linha, const float* b,
                                         std::size_t coluna, std::size_t comprimento,
                                         float* saida) {
  constexpr int N = sizeof(V) / sizeof(float);
  V soma[R][C];
  for (int r = 0; r < R; ++r) {
    for (int c = 0; c < C; ++c) {
      for (int i = 0; i < N; ++i) soma[r][c][i] = -0.0f;
    }
  }
  const float* pa = a + linha;
  const float* pb = b + coluna;
  // Fully unrolled, so that every sum lives in a register.
  for (std::size_t k = 0; k < comprimento; ++k, pa += PAINEL, pb += PAINEL) {
    V vb[C];
#pragma GCC unroll 4
    for (int c = 0; c < C; ++c) std::memcpy(&vb[c], pb + c * N, sizeof(V));
#pragma GCC unroll 16
    for (int r = 0; r < R; ++r) {
      const float va = pa[r];  // multiplied into every lane
#pragma GCC unroll 4
      for (int c = 0; c < C; ++c) soma[r][c] = soma[r][c] + va * vb[c];
    }
  }
  for (int r = 0; r < R; ++r) {
    for (int c = 0; c < C; ++c) std::memcpy(saida + (r * C + c) * N, &soma[r][c], sizeof(V));
  }
}

// Compares every row with the columns of panels [p0, p1) that come later in the collection's
// order, keeping the similarities at or above the threshold.
template <class V, int R, int C>
[[gnu::always_inline]] inline void tarefa(const Matriz& m, std::size_t p0, std::size_t p1,
                                          std::vector<Acerto>& acertos) {
  constexpr std::size_t N = sizeof(V) / sizeof(float);
  constexpr std::size_t COLUNAS = C * N;
  static_assert(PAINEL % R == 0 && PAINEL % COLUNAS == 0);
  alignas(64) float saida[R * COLUNAS];
  const std::size_t fim = std::min(p1 * PAINEL, m.linhas);
  for (std::size_t r0 = 0; r0 < fim; r0 += R) {
    const float* a = m.painel(r0 / PAINEL);
    for (std::size_t p = p0; p < p1; ++p) {
      const float* b = m.painel(p);
      for (std::size_t c0 = 0; c0 < PAINEL; c0 += COLUNAS) {
        const std::size_t s0 = p * PAINEL + c0;
        // Only later rows of later pieces count: skip blocks wholly on or below the diagonal.
        if (s0 + COLUNAS <= r0 + 1 || s0 >= m.linhas) continue;
        bloco<V, R, C>(a, r0 % PAINEL, b, c0, m.comprimento, saida);
        for (std::size_t r = 0; r < R && r0 + r < m.linhas; ++r) {
          for (std::size_t c = 0; c < COLUNAS && s0 + c < m.linhas; ++c) {
            const float s = saida[r * COLUNAS + c];
            const auto pa = m.peca[r0 + r];
            const auto pb = m.peca[s0 + c];
            if (pa < pb && s >= LIMIAR_REPETIDA) acertos.push_back({pa, pb, s});
          }
        }
      }
    }
  }
}

__attribute__((target("avx512f"))) void tarefa_avx512(const Matriz& m, std::size_t p0,
                                                      std::size_t p1, std::vector<Acerto>& a) {
  tarefa<v16, 8, 2>(m, p0, p1, a);
}

__attribute__((target("avx2"))) void tarefa_avx2(const Matriz& m, std::size_t p0, std::size_t p1,
                                                 std::vector<Acerto>& a) {
  tarefa<v8, 4, 2>(m, p0, p1, a);
}

void tarefa_sse(const Matriz& m, std::size_t p0, std::size_t p1, std::vector<Acerto>& a) {
  tarefa<v4, 4, 2>(m, p0, p1, a);
}

using Tarefa = void (*)(const Matriz&, std::size_t, std::size_t, std::vector<Acerto>&);

Tarefa tarefa_das_vias(Vias vias) {
  switch (vias) {
    case Vias::avx512:
      return tarefa_avx512;
    case Vias::avx2:
      return tarefa_avx2;
    case Vias::sse:
      break;
  }
  return tarefa_sse;
}

Vias vias_do_processador() {
  for (Vias v : {Vias::avx512, Vias::avx2}) {
    if (vias_disponiveis(v)) return v;
  }
  return Vias::sse;
}

// Every pair of rows of the matrix, split over the processors: tasks of PAINEIS_POR_TAREFA
// column panels, the largest (the last columns, compared with the most rows) first.
std::vector<Acerto> comparar_matriz(const Matriz& m, Tarefa executar) {
  const std::size_t paineis = (m.linhas + PAINEL - 1) / PAINEL;
  const std::size_t tarefas = (paineis + PAINEIS_POR_TAREFA - 1) / PAINEIS_POR_TAREFA;
  std::atomic<std::size_t> proxima{0};
  const std::size_t linhas = std::clamp<std::size_t>(paralelo::processadores(), 1, tarefas);
  std::vector<std::vector<Acerto>> acertos(linhas);
  std::vector<std::function<void()>> trabalhos;
  for (std::size_t t = 0; t < linhas; ++t) {
    trabalhos.emplace_back([&, t] {
      for (std::size_t i; (i = proxima.fetch_add(1)) < tarefas;) {
        const std::size_t j = tarefas - 1 - i;
        executar(m, j * PAINEIS_POR_TAREFA, std::min(paineis, (j + 1) * PAINEIS_POR_TAREFA),
                 acertos[t]);
      }
    });
  }
  paralelo::juntos(trabalhos);
  std::vector<Acerto> todos;
  for (auto& a : acertos) todos.insert(todos.end(), a.begin(), a.end());
  return todos;
}

// One signature of one piece, by the piece's rank.
struct Linha {
  std::uint32_t peca;
  std::span<const float> vetor;
};

Matriz montar_matriz(std::span<const Linha> linhas, std::size_t comprimento) {
  Matriz m;
  m.linhas = linhas.size();
  m.comprimento = comprimento;
  const std::size_t paineis = (linhas.size() + PAINEL - 1) / PAINEL;
  // Lanes past the last row stay zero: they are never read back as pairs.
  const std::size_t valores = paineis * comprimento * PAINEL;
  m.valores.reset(
      static_cast<float*>(::operator new[](valores * sizeof(float), std::align_val_t(64))));
  std::fill_n(m.valores.get(), valores, 0.0f);
  m.peca.reserve(linhas.size());
  for (std::size_t r = 0; r < linhas.size(); ++r) {
    m.peca.push_back(linhas[r].peca);
    float* destino = m.valores.get() + (r / PAINEL) * comprimento * PAINEL + r % PAINEL;
    for (std::size_t k = 0; k < comprimento; ++k) destino[k * PAINEL] = linhas[r].vetor[k];
  }
  return m;
}

}  // namespace

bool vias_disponiveis(Vias vias) {
  __builtin_cpu_init();
  switch (vias) {
    case Vias::avx512:
      return __builtin_cpu_supports("avx512f");
    case Vias::avx2:
      return __builtin_cpu_supports("avx2");
    case Vias::sse:
      break;
  }
  return true;  // part of every x86-64 processor
}

std::vector<ParRepetido> repetidas(const Colecao& colecao) {
  static const Vias vias = vias_do_processador();
  return repetidas(colecao, vias);
}

std::vector<ParRepetido> repetidas(const Colecao& colecao, Vias vias) {
  // The signatures piece by piece; pieces without any take no rank.
  std::vector<const Item*> pecas;
  std::vector<Linha> linhas;
  for (const auto& peca : colecao.itens) {
    auto vetores = vetores_das_fotos(colecao, peca);
    if (vetores.empty()) continue;
    const auto rank = static_cast<std::uint32_t>(pecas.size());
    pecas.push_back(&peca);
    for (auto v : vetores) linhas.push_back({rank, v});
  }

  // The common length goes through the lanes; the few others (only a damaged file holds them)
  // are compared one by one.
  std::unordered_map<std::size_t, std::size_t> por_comprimento;
  for (const auto& l : linhas) ++por_comprimento[l.vetor.size()];
  std::size_t comprimento = 0;
  std::size_t mais = 0;
  for (auto [c, n] : por_comprimento) {
    if (n > mais || (n == mais && c > comprimento)) comprimento = c, mais = n;
  }
  std::vector<Linha> comuns;
  std::vector<Linha> outras;
  for (const auto& l : linhas) (l.vetor.size() == comprimento ? comuns : outras).push_back(l);

  std::vector<Acerto> acertos;
  if (comuns.size() > 1)
    acertos = comparar_matriz(montar_matriz(comuns, comprimento), tarefa_das_vias(vias));
  const auto comparar = [&](const Linha& x, const Linha& y) {
    if (x.peca == y.peca) return;
    const float s = semelhanca(x.vetor, y.vetor);
    if (s >= LIMIAR_REPETIDA) {
      acertos.push_back({std::min(x.peca, y.peca), std::max(x.peca, y.peca), s});
    }
  };
  for (std::size_t i = 0; i < outras.size(); ++i) {
    for (const auto& y : comuns) comparar(outras[i], y);
    for (std::size_t j = i + 1; j < outras.size(); ++j) comparar(outras[i], outras[j]);
  }

  // The best of each pair, pairs in the order they are met, then the most similar first.
  std::sort(acertos.begin(), acertos.end(), [](const Acerto& x, const Acerto& y) {
    return x.a != y.a ? x.a < y.a : x.b != y.b ? x.b < y.b : x.semelhanca > y.semelhanca;
  });
  std::vector<ParRepetido> pares;
  for (std::size_t i = 0; i < acertos.size(); ++i) {
    if (i > 0 && acertos[i].a == acertos[i - 1].a && acertos[i].b == acertos[i - 1].b) continue;
    pares.push_back({pecas[acertos[i].a]->id, pecas[acertos[i].b]->id, acertos[i].semelhanca});
  }
  std::stable_sort(pares.begin(), pares.end(), [](const ParRepetido& x, const ParRepetido& y) {
    return mais_semelhante(x.semelhanca, y.semelhanca);
  });
  return pares;
}

}  // namespace visao
