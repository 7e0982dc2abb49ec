#include "colecao/paralelo.hpp"

#include <sched.h>

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace paralelo {

namespace {

// Starts `tarefa` on a new thread; when none can be started it runs here and now.
void iniciar(std::vector<std::thread>& threads, std::function<void()> tarefa) {
  try {
    threads.emplace_back(tarefa);
  } catch (const std::system_error&) {
    tarefa();
  }
}

}  // namespace

unsigned processadores() {
  cpu_set_t conjunto;
  CPU_ZERO(&conjunto);
  if (::sched_getaffinity(0, sizeof conjunto, &conjunto) == 0) {
    return std::max(1u, static_cast<unsigned>(CPU_COUNT(&conjunto)));
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

void repartir(std::size_t n, std::size_t minimo,
              const std::function<void(std::size_t, std::size_t)>& parte) {
  if (n == 0) return;
  const std::size_t por_minimo = std::max<std::size_t>(1, n / std::max<std::size_t>(minimo, 1));
  const std::size_t partes = std::min<std::size_t>(processadores(), por_minimo);
  std::vector<std::thread> threads;
  threads.reserve(partes);
  const auto limite = [&](std::size_t k) { return n * k / partes; };
  for (std::size_t k = 1; k < partes; ++k) {
    iniciar(threads, [&, k] { parte(limite(k), limite(k + 1)); });
  }
  parte(0, limite(1));
  for (auto& t : threads) t.join();
}

void juntos(std::span<const std::function<void()>> tarefas) {
  if (tarefas.empty()) return;
  std::vector<std::thread> threads;
  threads.reserve(tarefas.size());
  for (std::size_t k = 1; k < tarefas.size(); ++k) iniciar(threads, tarefas[k]);
  tarefas[0]();
  for (auto& t : threads) t.join();
}

}  // namespace paralelo
