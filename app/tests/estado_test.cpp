/*
 * Checks the poisonable lock Trava, the collection frame com_colecao built on it, the progress
 * events, and the worker pool of Aplicacao. travar returns an expected that holds a guard. A
 * holder that leaves its scope through an exception marks the lock poisoned, and from then on
 * travar returns a leitura error without waiting. com_colecao locks the state's collection and
 * either runs a body with it or reports that no collection is open.
 */
#include "app/estado.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>

#include "apoio.hpp"
#include "app/progresso.hpp"

namespace {

TEST(Trava, AHolderThatFailsPoisonsTheLockForGood) {
  app::Trava<int> trava;
  {
    // One dereference unwraps the expected and the second reaches the guarded value.
    auto guarda = trava.travar();
    ASSERT_TRUE(guarda);
    **guarda = 7;
  }
  EXPECT_FALSE(trava.envenenada());
  try {
    auto guarda = trava.travar();
    **guarda = 8;
    throw std::runtime_error("failed inside");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(trava.envenenada());
  for (int i = 0; i < 2; ++i) {
    auto guarda = trava.travar();
    // Poisoning is permanent: both later attempts fail with the same error.
    ASSERT_FALSE(guarda);
    EXPECT_EQ(guarda.error(), Erro::leitura("", "poisoned lock: another task failed inside"));
  }
  // The lock itself was released: another thread gets the same answer instead of waiting.
  std::thread([&] { EXPECT_FALSE(trava.travar()); }).join();
}

TEST(Trava, AnExceptionAlreadyUnwindingOutsideTheScopeDoesNotPoison) {
  // The test pins that a guard poisons only for an exception that starts while it is alive. Here
  // the guard lives only inside a destructor run during unwinding of an unrelated exception, and
  // it ends normally.
  app::Trava<int> trava;
  struct AoDestruir {
    app::Trava<int>& trava;
    ~AoDestruir() {
      // Locked and released normally while an unrelated exception unwinds.
      auto guarda = trava.travar();
      **guarda = 1;
    }
  };
  try {
    AoDestruir a{trava};
    throw std::runtime_error("elsewhere");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(trava.envenenada());
}

TEST(Estado, CollectionFrame) {
  app::Estado estado;
  auto corpo = [](Colecao& c) -> std::expected<std::string, Erro> { return c.nome; };

  // Before any collection is stored, com_colecao answers nao_e_colecao with the message in
  // caminho.
  auto vazio = app::com_colecao(estado, corpo);
  ASSERT_FALSE(vazio);
  EXPECT_EQ(vazio.error().tipo, Erro::Tipo::nao_e_colecao);
  EXPECT_EQ(vazio.error().caminho, "nenhuma coleção aberta");

  Colecao moedas;
  moedas.nome = "Moedas";
  **estado.colecao.travar() = std::move(moedas);
  EXPECT_EQ(app::com_colecao(estado, corpo), "Moedas");

  // A body that throws lets the exception leave com_colecao and poisons the lock, so the following
  // call gets the poisoned error.
  try {
    app::com_colecao(estado, [](Colecao&) -> std::expected<int, Erro> {
      throw std::runtime_error("body failed");
    });
  } catch (const std::runtime_error&) {
  }
  auto envenenada = app::com_colecao(estado, corpo);
  ASSERT_FALSE(envenenada);
  EXPECT_EQ(envenenada.error(), Erro::leitura("", "poisoned lock: another task failed inside"));
}

TEST(Progresso, EventsCarryTheCountsInOrder) {
  EXPECT_EQ(app::progresso_para_json({1, 3}), R"({"feitos":1,"total":3})");
  // The largest 64-bit value is written out in full, with no rounding through floating point.
  EXPECT_EQ(app::progresso_para_json({18446744073709551615ull, 0}),
            R"({"feitos":18446744073709551615,"total":0})");

  teste::Programa p;
  EXPECT_TRUE(app::emitir_progresso(p.aplicacao, "modelo-progresso", 10, 99499129));
  // Each call emits one indexar-progresso event, in call order, after the model event.
  for (std::uint64_t k = 1; k <= 3; ++k) app::progresso_indexacao(p.aplicacao, k, 3);
  const auto eventos = p.eventos.lista();
  ASSERT_EQ(eventos.size(), 4u);
  EXPECT_EQ(eventos[0], std::make_pair(std::string("modelo-progresso"),
                                       std::string(R"({"feitos":10,"total":99499129})")));
  for (std::size_t k = 1; k <= 3; ++k) {
    EXPECT_EQ(eventos[k].first, "indexar-progresso");
    EXPECT_EQ(eventos[k].second, "{\"feitos\":" + std::to_string(k) + ",\"total\":3}");
  }
}

TEST(Aplicacao, WorkerPoolRunsEveryTaskAndSurvivesFailures) {
  teste::EventosGravados eventos;
  std::vector<teste::LancadorGravador::Chamada> chamadas;
  std::atomic<int> feitas{0};
  std::mutex mutex;
  std::set<std::uint64_t> numeros;
  {
    // Two workers share fifty tasks, and each task is handed a number by the pool; all fifty
    // numbers must differ.
    app::Aplicacao aplicacao(eventos, std::make_unique<teste::LancadorGravador>(&chamadas), 2);
    for (int i = 0; i < 50; ++i) {
      aplicacao.em_segundo_plano([&, i](std::uint64_t numero) {
        {
          std::lock_guard lock(mutex);
          numeros.insert(numero);
        }
        // i = 0, 7, 14, 21, 28, 35, 42, 49 throw, which is 8 tasks, so 50 - 8 = 42 finish.
        if (i % 7 == 0) throw std::runtime_error("task failed");
        ++feitas;
      });
    }
    // Leaving the scope waits for the queued work.
  }
  EXPECT_EQ(feitas.load(), 50 - 8);
  // All fifty tasks ran despite the failures, so a throwing task does not stop its worker.
  EXPECT_EQ(numeros.size(), 50u);
}

}  // namespace
