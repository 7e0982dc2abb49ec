/*
 * Runs work on several threads, as many as the processors this process may use. Grupo serves one
 * call of `repartir` or `juntos`: it starts threads, keeps the first exception any task throws,
 * and joins everything before rethrowing it. EmOrdem lets worker threads and waiting callers share
 * a single atomic counter of the next index. Each task sets its own atomic flag when done, and
 * waiters block on that flag.
 */
#include "colecao/paralelo.hpp"

#include <sched.h>

#include <algorithm>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace paralelo {

namespace {

// Threads of one call, and the first exception any of its tasks threw.
class Grupo {
 public:
  // Joins even when leaving through an exception; destroying a std::thread that can still be
  // joined calls std::terminate.
  ~Grupo() { esperar(); }

  // Starts `tarefa` on a new thread; when none can be started it runs here and now.
  void iniciar(std::function<void()> tarefa) {
    auto protegida = [this, tarefa = std::move(tarefa)] { executar(tarefa); };
    try {
      threads_.emplace_back(protegida);
    } catch (const std::system_error&) {
      // std::thread throws std::system_error when a thread cannot be started.
      protegida();
    }
  }

  void executar(const std::function<void()>& tarefa) {
    try {
      tarefa();
    } catch (...) {
      std::lock_guard lock(mutex_);
      if (!excecao_) excecao_ = std::current_exception();
    }
  }

  // Joins every thread, then rethrows the first exception.
  void concluir() {
    esperar();
    if (excecao_) std::rethrow_exception(excecao_);
  }

 private:
  void esperar() {
    for (auto& t : threads_) {
      if (t.joinable()) t.join();
    }
  }

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::exception_ptr excecao_;
};

}  // namespace

unsigned processadores() {
  cpu_set_t conjunto;
  CPU_ZERO(&conjunto);
  // Pid 0 means the calling thread. hardware_concurrency may return 0, hence the floor of 1.
  if (::sched_getaffinity(0, sizeof conjunto, &conjunto) == 0) {
    return std::max(1u, static_cast<unsigned>(CPU_COUNT(&conjunto)));
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

void repartir(std::size_t n, std::size_t minimo,
              const std::function<void(std::size_t, std::size_t)>& parte) {
  if (n == 0) return;
  // With n = 1000 and minimo = 300, por_minimo is 3, and on 8 processors partes is 3, with bounds
  // 0, 333, 666 and 1000. With n = 100, por_minimo is 1 and the caller does it all. A minimo of 0
  // counts as 1.
  const std::size_t por_minimo = std::max<std::size_t>(1, n / std::max<std::size_t>(minimo, 1));
  const std::size_t partes = std::min<std::size_t>(processadores(), por_minimo);
  const auto limite = [&](std::size_t k) { return n * k / partes; };
  Grupo grupo;
  for (std::size_t k = 1; k < partes; ++k) {
    // The capture by reference holds because `concluir` joins before return.
    grupo.iniciar([&, k] { parte(limite(k), limite(k + 1)); });
  }
  grupo.executar([&] { parte(0, limite(1)); });
  grupo.concluir();
}

void juntos(std::span<const std::function<void()>> tarefas, bool em_paralelo) {
  if (tarefas.empty()) return;
  Grupo grupo;
  for (std::size_t k = 1; k < tarefas.size(); ++k) {
    if (em_paralelo) {
      grupo.iniciar(tarefas[k]);
    } else {
      grupo.executar(tarefas[k]);
    }
  }
  // With `em_paralelo` false, tasks 1 to n-1 run before task 0.
  grupo.executar(tarefas[0]);
  grupo.concluir();
}

EmOrdem::EmOrdem(std::size_t n, std::function<void(std::size_t)> tarefa, unsigned maximo)
    : n_(n), tarefa_(std::move(tarefa)), feitas_(std::make_unique<std::atomic<bool>[]>(n)) {
  const unsigned processos = maximo > 0 ? std::min(maximo, processadores()) : processadores();
  const std::size_t threads = std::min<std::size_t>(processos, n);
  for (std::size_t i = 0; i < threads; ++i) {
    try {
      threads_.emplace_back([this] { trabalhar(); });
    } catch (const std::system_error&) {
      break;  // the tasks left are run by whoever waits for them
    }
  }
}

EmOrdem::~EmOrdem() {
  // Workers loop until the counter passes `n_`, so joining them waits for every task they took.
  for (auto& t : threads_) t.join();
}

void EmOrdem::executar(std::size_t k) {
  try {
    tarefa_(k);
  } catch (...) {
    std::lock_guard lock(mutex_);
    if (!excecao_) excecao_ = std::current_exception();
  }
  // The release store pairs with the acquire load in `esperar`, so a waiter also sees the task's
  // results.
  feitas_[k].store(true, std::memory_order_release);
  feitas_[k].notify_all();
}

void EmOrdem::trabalhar() {
  for (std::size_t k; (k = proxima_.fetch_add(1)) < n_;) executar(k);
}

void EmOrdem::esperar(std::size_t k) {
  while (!feitas_[k].load(std::memory_order_acquire)) {
    // A counter at or below k means task k is untaken, so the caller runs the next index (at most
    // k) itself. With k = 5 and the counter at 3, it runs task 3 and checks again.
    if (proxima_.load() <= k) {
      if (const std::size_t j = proxima_.fetch_add(1); j < n_) executar(j);
    } else {
      // Wakes once the flag changes; the loop rechecks it.
      feitas_[k].wait(false, std::memory_order_acquire);
    }
  }
  std::lock_guard lock(mutex_);
  if (excecao_) std::rethrow_exception(excecao_);
}

void EmOrdem::esperar_todas() {
  for (std::size_t k = 0; k < n_; ++k) esperar(k);
}

}  // namespace paralelo
