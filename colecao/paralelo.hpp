#pragma once
// Work split over the processors this process may run on.

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace paralelo {

// The processors this process may run on (its affinity mask), at least 1.
unsigned processadores();

// Calls `parte(inicio, fim)` over [0, n) cut into contiguous ranges of at least `minimo`
// elements, one range per processor at most, each on a thread of its own (the caller takes the
// first); returns when every range is done. A thread that cannot be started leaves its range
// to the caller. The first exception a range throws is thrown again here, after all are done.
void repartir(std::size_t n, std::size_t minimo,
              const std::function<void(std::size_t inicio, std::size_t fim)>& parte);

// Runs every task at the same time, the caller taking the first, and returns when all are done;
// the first exception a task throws is thrown again here. With `em_paralelo` false (work too
// small to pay for a thread) they run one after the other on the caller.
void juntos(std::span<const std::function<void()>> tarefas, bool em_paralelo = true);

// Runs `tarefa(k)` for every k in [0, n) on up to one thread per processor, started at once, which
// take the tasks in index order: the first are done first, and whoever needs the results one after
// the other can go on with each as soon as it is done. The destructor waits for every task.
class EmOrdem {
 public:
  // `maximo` caps the threads below the processors' count.
  EmOrdem(std::size_t n, std::function<void(std::size_t)> tarefa, unsigned maximo = 0);
  ~EmOrdem();
  EmOrdem(const EmOrdem&) = delete;
  EmOrdem& operator=(const EmOrdem&) = delete;

  // Returns once task k is done, running on the caller meanwhile the tasks no thread has taken
  // yet (so every task is done even where no thread could be started); then throws again the
  // first exception any task threw.
  void esperar(std::size_t k);
  void esperar_todas();

 private:
  void executar(std::size_t k);
  void trabalhar();

  std::size_t n_;
  std::function<void(std::size_t)> tarefa_;
  std::unique_ptr<std::atomic<bool>[]> feitas_;
  std::atomic<std::size_t> proxima_{0};
  std::mutex mutex_;
  std::exception_ptr excecao_;
  std::vector<std::thread> threads_;
};

}  // namespace paralelo
