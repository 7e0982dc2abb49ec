#pragma once
// The one application state shared by every command, and the lock that guards its slots.

#include <atomic>
#include <exception>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "colecao/acervo.hpp"
#include "colecao/erro.hpp"
#include "colecao/modelo.hpp"

namespace app {

// The answer of every later user of a lock whose holder failed inside it.
inline constexpr const char* TRAVA_ENVENENADA = "poisoned lock: another task failed inside";

Erro erro_trava_envenenada();

// `nao_e_colecao` carrying the translated "msg-nenhuma-aberta".
Erro erro_nenhuma_aberta();

// A mutex over a value that is marked poisoned for good when a scope holding it unwinds by an
// exception, so no one sees a value that a failed holder may have left half changed.
template <class T>
class Trava {
 public:
  class Guarda {
   public:
    Guarda(Guarda&& outra) noexcept
        : trava_(std::exchange(outra.trava_, nullptr)),
          lock_(std::move(outra.lock_)),
          excecoes_(outra.excecoes_) {}
    Guarda& operator=(Guarda&&) = delete;
    ~Guarda() {
      if (trava_ && std::uncaught_exceptions() > excecoes_) trava_->envenenada_ = true;
    }
    T& operator*() const { return trava_->valor_; }
    T* operator->() const { return &trava_->valor_; }

   private:
    friend class Trava;
    explicit Guarda(Trava& trava)
        : trava_(&trava), lock_(trava.mutex_), excecoes_(std::uncaught_exceptions()) {}
    Trava* trava_;
    std::unique_lock<std::mutex> lock_;
    int excecoes_;
  };

  // Waits for the lock. A poisoned lock is released at once and answers the poisoned error.
  std::expected<Guarda, Erro> travar() {
    Guarda guarda(*this);
    if (envenenada_) return std::unexpected(erro_trava_envenenada());
    return guarda;
  }

  bool envenenada() {
    std::lock_guard lock(mutex_);
    return envenenada_;
  }

 private:
  std::mutex mutex_;
  bool envenenada_ = false;
  T valor_{};
};

// The application state: lock order is always `modelo`, then `colecao`.
struct Estado {
  // The loaded image model; empty until the first job that needs it loads it.
  Trava<std::shared_ptr<Sessao>> modelo;
  // The open collection; empty until a collection is created or opened.
  Trava<std::optional<Colecao>> colecao;
  // Asks a running model download to stop; cleared when a download starts.
  std::atomic<bool> cancelar{false};
  // Held by a model download for its whole run: a second one waits for the first.
  std::mutex baixando;
};

// The held model slot: the loaded session, or empty when the model is not installed.
using SlotDoModelo = Trava<std::shared_ptr<Sessao>>::Guarda;

// The one way to the model slot. Locks it; when it is empty and the model is installed, starts
// the runtime (one attempt per process) and loads the model file into it. A model that is not
// installed answers the held, empty slot. Failures release the lock: `leitura` for a poisoned
// slot, `reconhecimento` for a runtime that did not start (its kept text), a model file that
// vanished ("msg-modelo-nao-baixado") or one the runtime cannot load (path ": " message).
std::expected<SlotDoModelo, Erro> abrir_modelo(Estado& estado);

// The common frame of every command on the open collection: locks the collection slot, answers
// the poisoned lock or `nao_e_colecao` (with the translated "msg-nenhuma-aberta"), else runs
// `corpo` on the held collection and answers its result.
template <class F>
auto com_colecao(Estado& estado, F&& corpo) -> decltype(corpo(std::declval<Colecao&>())) {
  auto guarda = estado.colecao.travar();
  if (!guarda) return std::unexpected(guarda.error());
  std::optional<Colecao>& aberta = **guarda;
  if (!aberta) return std::unexpected(erro_nenhuma_aberta());
  return corpo(*aberta);
}

}  // namespace app
