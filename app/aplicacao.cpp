#include "app/aplicacao.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "colecao/paralelo.hpp"

namespace app {

// A fixed pool: tasks run in the order queued, each on whichever worker is free.
struct Aplicacao::Trabalhadores {
  std::mutex mutex;
  std::condition_variable aviso;
  std::deque<std::function<void()>> fila;
  bool parar = false;
  std::uint64_t proxima = 1;
  std::vector<std::thread> threads;

  explicit Trabalhadores(unsigned quantos) {
    threads.reserve(quantos);
    for (unsigned i = 0; i < quantos; ++i) threads.emplace_back([this] { trabalhar(); });
  }

  ~Trabalhadores() {
    {
      std::lock_guard lock(mutex);
      parar = true;
    }
    aviso.notify_all();
    for (auto& t : threads) t.join();
  }

  void trabalhar() {
    for (;;) {
      std::function<void()> tarefa;
      {
        std::unique_lock lock(mutex);
        aviso.wait(lock, [this] { return parar || !fila.empty(); });
        if (fila.empty()) return;  // stopping and nothing left to do
        tarefa = std::move(fila.front());
        fila.pop_front();
      }
      // A task answers its own failures; nothing it throws may take a worker down.
      try {
        tarefa();
      } catch (...) {
      }
    }
  }
};

Aplicacao::Aplicacao(Eventos& eventos, std::unique_ptr<Lancador> lancador, unsigned trabalhadores)
    : eventos_(eventos), lancador_(std::move(lancador)) {
  if (trabalhadores == 0) trabalhadores = std::clamp(paralelo::processadores(), 2u, 8u);
  trabalhadores_ = std::make_unique<Trabalhadores>(trabalhadores);
}

Aplicacao::~Aplicacao() = default;

void Aplicacao::em_segundo_plano(std::function<void(std::uint64_t)> tarefa) {
  {
    std::lock_guard lock(trabalhadores_->mutex);
    const std::uint64_t numero = trabalhadores_->proxima++;
    trabalhadores_->fila.emplace_back(
        [tarefa = std::move(tarefa), numero]() mutable { tarefa(numero); });
  }
  trabalhadores_->aviso.notify_one();
}

}  // namespace app
