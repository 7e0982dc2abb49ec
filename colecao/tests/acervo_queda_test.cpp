// A save killed at any moment leaves colecao.json holding one of the states that were saved,
// every rolling copy whole, and the state it replaced among the copies.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "acervo_teste.hpp"
#include "colecao/acervo.hpp"

namespace {

using acervo_teste::ler;
using acervo_teste::PastaTemporaria;
using acervo_teste::peca;
namespace fs = std::filesystem;

// State k of the collection: its number in the name, and a size that grows and wraps so the
// saves stay short.
Colecao estado(const fs::path& pasta, std::size_t k) {
  Colecao colecao{pasta, "Queda " + std::to_string(k), "BRL", 1, {}, {}};
  for (std::size_t i = 0; i < 1 + k % 400; ++i) {
    Item item = peca("p" + std::to_string(i),
                     "Peça " + std::to_string(i) + " do estado " + std::to_string(k));
    item.notas = std::string(i % 300, 'n');
    colecao.itens.push_back(std::move(item));
  }
  return colecao;
}

// The state a file holds, checked whole against the state its name claims.
std::size_t estado_do_arquivo(const fs::path& arquivo) {
  const std::string texto = ler(arquivo);
  const auto dados = acervo::dados_de_json(texto);
  if (!dados) {
    ADD_FAILURE() << arquivo << " does not read (" << texto.size()
                  << " bytes): " << dados.error().mensagem;
    return 0;
  }
  const std::size_t k = std::stoul(dados->nome.substr(dados->nome.find(' ') + 1));
  const Colecao esperado = estado(arquivo.parent_path(), k);
  EXPECT_EQ(dados->nome, esperado.nome);
  EXPECT_EQ(dados->itens, esperado.itens) << arquivo << ": state " << k << " is a mix";
  return k;
}

// The states of the rolling copies, oldest name first; each copy must read whole.
std::vector<std::size_t> estados_das_copias(const fs::path& pasta) {
  std::vector<fs::path> nomes;
  for (const auto& e : fs::directory_iterator(pasta / "copias")) {
    if (acervo::e_copia_da_colecao(e.path().filename().string())) nomes.push_back(e.path());
  }
  std::ranges::sort(nomes);
  std::vector<std::size_t> estados;
  for (const fs::path& nome : nomes) estados.push_back(estado_do_arquivo(nome));
  return estados;
}

TEST(Queda, SavesKilledAtRandomMomentsLeaveASavedState) {
  PastaTemporaria pasta;
  ASSERT_TRUE(acervo::gravar_colecao(estado(*pasta, 0)));
  const unsigned semente = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(semente));
  std::mt19937 sorteio(semente);
  // Kills land anywhere within a few saves, however slow this build is (sanitizers, load).
  const auto inicio = std::chrono::steady_clock::now();
  ASSERT_TRUE(acervo::gravar_colecao(estado(*pasta, 200)));
  ASSERT_TRUE(acervo::gravar_colecao(estado(*pasta, 0)));
  const auto duas = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - inicio);
  std::uniform_int_distribution<long> espera_us(0, std::max<long>(25'000, 3 * duas.count()));

  std::size_t k = 0;
  int mortes = 0;
  // Up to 300 kills in 30 s; a loaded machine still gets its first 100, within 3 minutes.
  const auto agora = [] { return std::chrono::steady_clock::now(); };
  const auto limite = agora() + std::chrono::seconds(30);
  const auto limite_duro = agora() + std::chrono::seconds(180);
  for (; mortes < 300 && (agora() < limite || (mortes < 100 && agora() < limite_duro)); ++mortes) {
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
      for (std::size_t proximo = k + 1;; ++proximo) {
        if (!acervo::gravar_colecao(estado(*pasta, proximo))) ::_exit(1);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(espera_us(sorteio)));
    ::kill(filho, SIGKILL);
    int situacao = 0;
    ASSERT_EQ(::waitpid(filho, &situacao, 0), filho);
    ASSERT_TRUE(WIFSIGNALED(situacao)) << "the saving process stopped by itself: a save failed";

    const std::size_t gravado = estado_do_arquivo(pasta / "colecao.json");
    const auto copias = estados_das_copias(*pasta);
    ASSERT_FALSE(HasFailure()) << "after kill " << mortes;
    ASSERT_GE(gravado, k);
    // The newest copy is the state the file replaced, or the file itself when the kill came
    // between a copy and the write.
    ASSERT_FALSE(copias.empty());
    if (gravado > k) {
      EXPECT_TRUE(copias.back() == gravado - 1 || copias.back() == gravado)
          << "after kill " << mortes << " the file holds state " << gravado
          << " and the newest copy state " << copias.back();
    }
    k = gravado;
  }
  EXPECT_GE(mortes, 100);
  EXPECT_GT(k, 0u);
  RecordProperty("kills", mortes);
  RecordProperty("states", static_cast<int>(k));
}

}  // namespace
