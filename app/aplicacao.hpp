#pragma once
// The application handle: the shared state, the event sink, the desktop launcher and the pool
// of worker threads on which the background commands run.

#include <cstdint>
#include <functional>
#include <memory>

#include "app/estado.hpp"
#include "app/eventos.hpp"
#include "app/lancador.hpp"

namespace app {

class Aplicacao {
 public:
  // `eventos` must outlive the handle. `trabalhadores` 0 picks one worker per usable processor,
  // between 2 and 8.
  Aplicacao(Eventos& eventos, std::unique_ptr<Lancador> lancador, unsigned trabalhadores = 0);
  // Lets the queued background work finish, then joins the workers.
  ~Aplicacao();
  Aplicacao(const Aplicacao&) = delete;
  Aplicacao& operator=(const Aplicacao&) = delete;

  Estado& estado() { return estado_; }
  Eventos& eventos() { return eventos_; }
  Lancador& lancador() { return *lancador_; }

  // Queues `tarefa` on the worker pool and returns at once; the task receives its sequence
  // number, which names it in the description of a failure.
  void em_segundo_plano(std::function<void(std::uint64_t)> tarefa);

 private:
  struct Trabalhadores;
  Estado estado_;
  Eventos& eventos_;
  std::unique_ptr<Lancador> lancador_;
  std::unique_ptr<Trabalhadores> trabalhadores_;
};

}  // namespace app
