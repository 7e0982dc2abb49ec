// The rolling copies when things go wrong: a copy appears in "copias" only whole, a save that is
// refused leaves the copies as they were, and a failure names its real cause. A full memory
// disk where this machine lets the tests mount one; elsewhere the same failures come from the
// system refusing links and limiting the size of files.

#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <thread>

#include "acervo_teste.hpp"
#include "colecao/acervo.hpp"

namespace {

using acervo_teste::DiscoPequeno;
using acervo_teste::ler;
using acervo_teste::LimiteDeArquivo;
using acervo_teste::PastaTemporaria;
using acervo_teste::peca;
namespace fs = std::filesystem;

// State `n` of a collection whose file takes about 270 KB.
Colecao estado(const fs::path& pasta, int n) {
  Colecao colecao{pasta, "Estado " + std::to_string(n), "BRL", 1, {}, {}};
  for (int i = 0; i < 380; ++i) {
    Item item = peca("p" + std::to_string(i), "Peça " + std::to_string(i));
    item.notas = std::string(300, 'n');
    colecao.itens.push_back(std::move(item));
  }
  return colecao;
}

// Saves the states `de` to `ate` - 1, each copy under a name of its own.
void salvar_estados(const fs::path& pasta, int de, int ate) {
  for (int n = de; n < ate; ++n) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(acervo::gravar_colecao(estado(pasta, n))) << n;
  }
}

// Every entry of "copias", hidden ones included, with its bytes.
std::map<std::string, std::string> copias(const fs::path& pasta) {
  std::map<std::string, std::string> entradas;
  for (const auto& e : fs::directory_iterator(pasta / "copias")) {
    entradas[e.path().filename().string()] = ler(e.path());
  }
  return entradas;
}

// What differs between two listings of "copias", by name: "+name", "-name", "~name" (other
// bytes). Large contents are compared here rather than printed whole.
std::string diferencas(const std::map<std::string, std::string>& antes,
                       const std::map<std::string, std::string>& depois) {
  std::string texto;
  for (const auto& [nome, bytes] : antes) {
    const auto agora = depois.find(nome);
    if (agora == depois.end()) {
      texto += " -" + nome;
    } else if (agora->second != bytes) {
      texto += " ~" + nome;
    }
  }
  for (const auto& [nome, bytes] : depois) {
    if (!antes.contains(nome)) texto += " +" + nome;
  }
  return texto;
}

// Each copy reads whole as the collection file it was.
void esperar_inteiras(const std::map<std::string, std::string>& entradas) {
  for (const auto& [nome, bytes] : entradas) {
    if (!acervo::e_copia_da_colecao(nome)) continue;
    const auto dados = acervo::dados_de_json(bytes);
    EXPECT_TRUE(dados) << nome << " (" << bytes.size() << " bytes) does not read";
  }
}

// After a save that succeeded: the copies before it, the oldest pruned beyond 20, and one more
// holding `anterior`.
void esperar_uma_copia_a_mais(const std::map<std::string, std::string>& antes,
                              const std::map<std::string, std::string>& depois,
                              const std::string& anterior) {
  std::map<std::string, std::string> novas;
  for (const auto& [nome, bytes] : depois) {
    if (!antes.contains(nome)) novas.emplace(nome, bytes);
  }
  ASSERT_EQ(novas.size(), 1u);
  EXPECT_TRUE(acervo::e_copia_da_colecao(novas.begin()->first));
  EXPECT_TRUE(novas.begin()->second == anterior) << "the new copy is not the file it replaced";
  esperar_inteiras(depois);
}

std::string sem_espaco() {
  return "No space left on device (os error 28)";
}

#ifndef __NR_link
#define __NR_link __NR_linkat  // a system with linkat alone
#endif

// From here on this process gets EXDEV for every hard link, as from a disk that cannot link a
// file of another one. For a child process only: the filter cannot be taken away.
void recusar_links() {
  sock_filter filtro[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 2, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_link, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EXDEV & SECCOMP_RET_DATA)),
  };
  sock_fprog programa{static_cast<unsigned short>(std::size(filtro)), filtro};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programa) != 0) {
    ::_exit(3);
  }
}

// Saves in a child process where links are refused and, when given, files may not grow past
// `limite` bytes. Answers the save's error ("" when it succeeded) as "tipo|caminho|mensagem".
std::string salvar_sem_links(const Colecao& colecao, std::optional<rlim_t> limite) {
  int canal[2];
  if (::pipe(canal) != 0) return "no pipe";
  const pid_t filho = ::fork();
  if (filho == 0) {
    ::close(canal[0]);
    recusar_links();
    std::optional<LimiteDeArquivo> limitado;
    if (limite) limitado.emplace(*limite);
    const auto r = acervo::gravar_colecao(colecao);
    const std::string resposta =
        r ? "" : std::string(nome_do_tipo(r.error().tipo)) + "|" + r.error().caminho + "|" +
                     r.error().mensagem;
    limitado.reset();
    (void)!::write(canal[1], resposta.data(), resposta.size());
    ::_exit(0);
  }
  ::close(canal[1]);
  std::string resposta;
  char bloco[512];
  for (ssize_t n; (n = ::read(canal[0], bloco, sizeof bloco)) > 0;) resposta.append(bloco, n);
  ::close(canal[0]);
  int situacao = 0;
  ::waitpid(filho, &situacao, 0);
  if (!WIFEXITED(situacao) || WEXITSTATUS(situacao) != 0) return "the child failed";
  return resposta;
}

// Twenty-five refused saves (the verified write cannot make its file; the text cannot be
// written as JSON) change nothing in "copias"; the next save adds one copy as usual.
TEST(CopiasComFalhas, RefusedSavesLeaveTheCopiesAsTheyWere) {
  PastaTemporaria pasta;
  salvar_estados(*pasta, 0, 22);
  const auto antes = copias(*pasta);
  ASSERT_EQ(antes.size(), 20u);
  const std::string arquivo = ler(pasta / "colecao.json");

  fs::create_directories(pasta / ".colecao.json.gravando" / "ocupada");
  for (int n = 100; n < 125; ++n) {
    const auto r = acervo::gravar_colecao(estado(*pasta, n));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().tipo, Erro::Tipo::gravacao);
  }
  Colecao nao_le = estado(*pasta, 200);
  nao_le.itens[0].compra = Compra{std::nan(""), "BRL", "", ""};
  ASSERT_FALSE(acervo::gravar_colecao(nao_le));
  EXPECT_EQ(diferencas(antes, copias(*pasta)), "");
  EXPECT_TRUE(ler(pasta / "colecao.json") == arquivo) << "colecao.json changed";

  fs::remove_all(pasta / ".colecao.json.gravando");
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(acervo::gravar_colecao(estado(*pasta, 300)));
  const auto depois = copias(*pasta);
  EXPECT_EQ(depois.size(), 20u);
  EXPECT_FALSE(depois.contains(antes.begin()->first));  // the oldest, and only it, pruned
  esperar_uma_copia_a_mais(antes, depois, arquivo);
}

// Where links are refused the copy is written aside: cut short by the file size limit, nothing
// of it shows in "copias" and the error is the system's own; without the limit it is whole.
TEST(CopiasComFalhas, ACopyWrittenAsideAppearsOnlyWhole) {
  PastaTemporaria pasta;
  salvar_estados(*pasta, 0, 4);
  const auto antes = copias(*pasta);
  const std::string arquivo = ler(pasta / "colecao.json");
  ASSERT_GT(arquivo.size(), 250'000u);

  EXPECT_EQ(salvar_sem_links(estado(*pasta, 10), 100'000),
            "gravacao|" + acervo::texto_do_caminho(pasta / "copias") +
                "|File too large (os error 27)");
  EXPECT_EQ(diferencas(antes, copias(*pasta)), "");
  EXPECT_TRUE(ler(pasta / "colecao.json") == arquivo) << "colecao.json changed";

  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_EQ(salvar_sem_links(estado(*pasta, 11), std::nullopt), "");
  esperar_uma_copia_a_mais(antes, copias(*pasta), arquivo);
  EXPECT_EQ(acervo::dados_de_json(ler(pasta / "colecao.json"))->nome, "Estado 11");
}

// The collection on a 2 MB disk that fills up: every save is refused with the disk's own cause,
// no copy is lost or added, and once there is room again one save adds one whole copy.
TEST(CopiasComFalhas, AFullDiskRefusesSavesAndKeepsEveryCopy) {
  PastaTemporaria raiz;
  DiscoPequeno disco(raiz / "disco", "2m");
  if (!disco.montado()) GTEST_SKIP() << "this machine does not let the tests mount a disk";
  const fs::path pasta = raiz / "disco" / "colecao";
  salvar_estados(pasta, 0, 4);
  const auto antes = copias(pasta);
  const std::string arquivo = ler(pasta / "colecao.json");

  DiscoPequeno::encher(raiz / "disco" / "enchimento");
  for (int n = 100; n < 120; ++n) {
    const auto r = acervo::gravar_colecao(estado(pasta, n));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().tipo, Erro::Tipo::gravacao);
    EXPECT_EQ(r.error().mensagem, sem_espaco());
  }
  EXPECT_EQ(diferencas(antes, copias(pasta)), "");
  EXPECT_TRUE(ler(pasta / "colecao.json") == arquivo) << "colecao.json changed";

  fs::remove(raiz / "disco" / "enchimento");
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(acervo::gravar_colecao(estado(pasta, 200)));
  esperar_uma_copia_a_mais(antes, copias(pasta), arquivo);
}

// "copias" on a disk of its own, which fills up: the copy cannot be a link there and is written
// aside; the disk's own cause is the answer (not a made-up input/output error) and no cut copy
// stays.
TEST(CopiasComFalhas, CopiesOnAnotherFullDiskAreNeverCut) {
  PastaTemporaria pasta;
  ASSERT_TRUE(acervo::gravar_colecao(estado(*pasta, 0)));
  DiscoPequeno disco(pasta / "copias", "1m");
  if (!disco.montado()) GTEST_SKIP() << "this machine does not let the tests mount a disk";
  salvar_estados(*pasta, 1, 3);
  DiscoPequeno::encher(pasta / "copias" / "enchimento");
  const auto antes = copias(*pasta);
  const std::string arquivo = ler(pasta / "colecao.json");

  const auto r = acervo::gravar_colecao(estado(*pasta, 10));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(),
            Erro::gravacao(acervo::texto_do_caminho(pasta / "copias"), sem_espaco()));
  EXPECT_EQ(diferencas(antes, copias(*pasta)), "");
  EXPECT_TRUE(ler(pasta / "colecao.json") == arquivo) << "colecao.json changed";

  fs::remove(pasta / "copias" / "enchimento");
  auto sem_enchimento = antes;
  sem_enchimento.erase("enchimento");
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(acervo::gravar_colecao(estado(*pasta, 11)));
  esperar_uma_copia_a_mais(sem_enchimento, copias(*pasta), arquivo);
}

}  // namespace
