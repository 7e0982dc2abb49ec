// The verified write and the texts of file errors.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "acervo_teste.hpp"
#include "colecao/acervo.hpp"
#include "colecao/idioma.hpp"

namespace {
std::atomic<bool> corromper_proxima_leitura{false};
}  // namespace

// Stands in for the C library's read so a test can make the read-back differ from what was
// written, as a failing disk would; every other read passes through unchanged.
extern "C" ssize_t read(int fd, void* destino, size_t n) {
  using Ler = ssize_t (*)(int, void*, size_t);
  static const Ler real = reinterpret_cast<Ler>(::dlsym(RTLD_NEXT, "read"));
  const ssize_t lido = real(fd, destino, n);
  if (lido > 0 && corromper_proxima_leitura.exchange(false)) {
    static_cast<char*>(destino)[0] ^= 0x20;
  }
  return lido;
}

namespace {

using acervo_teste::escrever;
using acervo_teste::ler;
using acervo_teste::PastaTemporaria;
namespace fs = std::filesystem;

std::string os_error(int codigo) {
  return std::string(std::strerror(codigo)) + " (os error " + std::to_string(codigo) + ")";
}

TEST(GravarSeguro, CreatesMissingFoldersAndLeavesNoTemporaryFile) {
  PastaTemporaria pasta;
  const fs::path alvo = pasta / "a/b/colecao.json";
  ASSERT_TRUE(acervo::gravar_seguro(alvo, "{\"x\": 1}"));
  EXPECT_EQ(ler(alvo), "{\"x\": 1}");
  EXPECT_EQ(std::distance(fs::directory_iterator(alvo.parent_path()), {}), 1);
}

TEST(GravarSeguro, ReplacesTargetAndReusesLeftoverTemporaryFile) {
  PastaTemporaria pasta;
  escrever(pasta / "colecao.json", "antigo");
  escrever(pasta / ".colecao.json.gravando", "resto de uma falha anterior, mais longo");
  ASSERT_TRUE(acervo::gravar_seguro(pasta / "colecao.json", "novo"));
  EXPECT_EQ(ler(pasta / "colecao.json"), "novo");
  EXPECT_FALSE(fs::exists(pasta / ".colecao.json.gravando"));

  ASSERT_TRUE(acervo::gravar_seguro(pasta / "colecao.json", ""));
  EXPECT_TRUE(fs::exists(pasta / "colecao.json"));
  EXPECT_EQ(fs::file_size(pasta / "colecao.json"), 0u);
}

TEST(GravarSeguro, BareNameWritesInTheCurrentFolder) {
  PastaTemporaria pasta;
  const fs::path antes = fs::current_path();
  fs::current_path(*pasta);
  const auto gravado = acervo::gravar_seguro("colecao.json", "[]");
  // A root or an empty path has no folder part: the temporary file is made here too, and the
  // rename is what fails.
  const auto raiz = acervo::gravar_seguro("/", "raiz");
  const std::string resto_da_raiz = ler(pasta / ".arquivo.gravando");
  const auto vazio = acervo::gravar_seguro("", "vazio");
  fs::current_path(antes);
  ASSERT_TRUE(gravado);
  EXPECT_EQ(ler(pasta / "colecao.json"), "[]");
  ASSERT_FALSE(raiz);
  EXPECT_EQ(raiz.error().tipo, Erro::Tipo::gravacao);
  EXPECT_EQ(raiz.error().caminho, "/");
  EXPECT_EQ(resto_da_raiz, "raiz");
  ASSERT_FALSE(vazio);
  EXPECT_EQ(vazio.error().tipo, Erro::Tipo::gravacao);
  EXPECT_EQ(vazio.error().caminho, "");
  EXPECT_EQ(ler(pasta / ".arquivo.gravando"), "vazio");
  EXPECT_EQ(std::distance(fs::directory_iterator(*pasta), {}), 2);
}

// A folder where the target should be: everything up to the rename succeeds, so the failure
// names the target and the temporary file shows which name was used.
TEST(GravarSeguro, TargetThatIsAFolderFailsAtTheRenameAndKeepsTheTemporaryFile) {
  struct Caso {
    fs::path alvo;
    fs::path temporario;
  };
  PastaTemporaria pasta;
  fs::create_directories(pasta / "colecao.json/dentro");
  fs::create_directories(pasta / "sub/x");
  const std::string invalido = "\xff\xfe.json";
  fs::create_directories(pasta / invalido / "x");
  const Caso casos[] = {
      {pasta / "colecao.json", pasta / ".colecao.json.gravando"},
      {pasta / "sub/..", pasta / "sub/.arquivo.gravando"},
      {pasta / invalido, pasta / ".arquivo.gravando"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.alvo);
    const auto gravado = acervo::gravar_seguro(caso.alvo, "conteudo");
    ASSERT_FALSE(gravado);
    EXPECT_EQ(gravado.error().tipo, Erro::Tipo::gravacao);
    EXPECT_EQ(gravado.error().caminho, acervo::texto_do_caminho(caso.alvo));
    EXPECT_EQ(ler(caso.temporario), "conteudo");
  }
  EXPECT_TRUE(fs::is_directory(pasta / "colecao.json/dentro"));
}

TEST(GravarSeguro, FailuresBeforeTheRenameNameTheirPathAndKeepTheTarget) {
  PastaTemporaria pasta;
  escrever(pasta / "arquivo", "x");
  escrever(pasta / "dados.json", "antigo");
  // Temporary files that cannot be written or flushed, set up by structure rather than
  // permissions (the tests may run as root).
  fs::create_directories(pasta / ".pasta.json.gravando");
  fs::create_symlink("/dev/full", pasta / ".cheio.json.gravando");
  fs::create_symlink("/dev/null", pasta / ".dados.json.gravando");

  struct Caso {
    fs::path alvo;
    fs::path caminho;
    std::string mensagem;
  };
  const Caso casos[] = {
      {pasta / "arquivo/sub/x.json", pasta / "arquivo/sub", os_error(ENOTDIR)},
      {pasta / "pasta.json", pasta / ".pasta.json.gravando", os_error(EISDIR)},
      {pasta / "cheio.json", pasta / ".cheio.json.gravando", os_error(ENOSPC)},
      {pasta / "dados.json", pasta / ".dados.json.gravando", os_error(EINVAL)},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.alvo);
    const auto gravado = acervo::gravar_seguro(caso.alvo, "novo");
    ASSERT_FALSE(gravado);
    EXPECT_EQ(gravado.error(),
              Erro::gravacao(acervo::texto_do_caminho(caso.caminho), caso.mensagem));
  }
  EXPECT_EQ(ler(pasta / "dados.json"), "antigo");
}

// A short text and one of several megabytes alike.
TEST(GravarSeguro, ReadBackMismatchRemovesTheTemporaryFileAndKeepsTheTarget) {
  std::string grande(3'500'000, '\0');
  for (std::size_t i = 0; i < grande.size(); ++i) grande[i] = static_cast<char>('a' + i % 26);
  for (const std::string& conteudo : {std::string("novo conteudo"), grande}) {
    SCOPED_TRACE(conteudo.size());
    PastaTemporaria pasta;
    escrever(pasta / "colecao.json", "antigo");
    corromper_proxima_leitura = true;
    const auto gravado = acervo::gravar_seguro(pasta / "colecao.json", conteudo);
    EXPECT_FALSE(corromper_proxima_leitura.exchange(false));
    ASSERT_FALSE(gravado);
    EXPECT_EQ(gravado.error(), Erro::gravacao(acervo::texto_do_caminho(pasta / "colecao.json"),
                                              idioma::frase("msg-gravado-nao-confere")));
    EXPECT_EQ(ler(pasta / "colecao.json"), "antigo");
    EXPECT_FALSE(fs::exists(pasta / ".colecao.json.gravando"));
  }
}

// Only a regular file is read, and nothing waits: a FIFO without a writer answers at once.
TEST(LerArquivo, ReadsOnlyRegularFilesAndNeverWaits) {
  PastaTemporaria pasta;
  const fs::path fila = pasta / "fila";
  ASSERT_EQ(::mkfifo(fila.c_str(), 0600), 0);
  const std::error_code invalido{EINVAL, std::system_category()};
  EXPECT_EQ(teste::sem_esperar(fila, [&] { return acervo::ler_arquivo(fila); }),
            std::unexpected(invalido));
  EXPECT_EQ(teste::sem_esperar(fila, [&] { return acervo::ler_arquivo_ate(fila, 100); }),
            std::unexpected(invalido));
  EXPECT_EQ(acervo::ler_arquivo("/dev/null"), std::unexpected(invalido));
  EXPECT_EQ(acervo::ler_arquivo(*pasta),
            std::unexpected(std::error_code{EISDIR, std::system_category()}));

  escrever(pasta / "vazio", "");
  EXPECT_EQ(acervo::ler_arquivo(pasta / "vazio"), std::string());
  // A file whose size the system does not know (the system's own files report 0) is read to
  // its end, past the first guess of its size.
  const auto proprio = acervo::ler_arquivo("/proc/self/smaps");
  ASSERT_TRUE(proprio);
  EXPECT_GT(proprio->size(), 4096u);
  EXPECT_TRUE(proprio->ends_with('\n'));
}

// The plain copy: the same bytes, forced to disk; a failure is the system's own cause.
TEST(CopiarArquivo, CopiesRegularFilesAndAnswersTheRealCause) {
  PastaTemporaria pasta;
  std::string grande(300'000, '\0');
  for (std::size_t i = 0; i < grande.size(); ++i) grande[i] = static_cast<char>(i % 251);
  escrever(pasta / "grande", grande);
  ASSERT_TRUE(acervo::copiar_arquivo(pasta / "grande", pasta / "copia"));
  EXPECT_EQ(ler(pasta / "copia"), grande);

  const fs::path fila = pasta / "fila";
  ASSERT_EQ(::mkfifo(fila.c_str(), 0600), 0);
  EXPECT_EQ(teste::sem_esperar(fila, [&] { return acervo::copiar_arquivo(fila, pasta / "f"); }),
            std::unexpected(std::error_code{EINVAL, std::system_category()}));
  EXPECT_FALSE(fs::exists(pasta / "f"));

  // The process may write no file past 100,000 bytes: the copy stops there with the system's
  // own error, not a made-up one.
  {
    acervo_teste::LimiteDeArquivo limite(100'000);
    EXPECT_EQ(acervo::copiar_arquivo(pasta / "grande", pasta / "cortada"),
              std::unexpected(std::error_code{EFBIG, std::system_category()}));
  }
  EXPECT_EQ(fs::file_size(pasta / "cortada"), 100'000u);
}

TEST(ErrosDeArquivo, CarryTheDisplayPathAndTheSystemText) {
  const fs::path caminho = std::string("/tmp/cole\xe7\xe3o/\xc3\xa9.json");
  EXPECT_EQ(acervo::texto_do_caminho(caminho), "/tmp/cole\uFFFD\uFFFDo/\u00e9.json");
  EXPECT_EQ(acervo::texto_do_caminho(std::string("a\xed\xa0\x80z\xf0\x9f\x98")),
            "a\uFFFD\uFFFD\uFFFDz\uFFFD");

  const std::error_code nao_existe{ENOENT, std::system_category()};
  EXPECT_EQ(acervo::erro_de_leitura("/x/y", nao_existe),
            Erro::leitura("/x/y", "No such file or directory (os error 2)"));
  EXPECT_EQ(acervo::erro_de_gravacao("/x/y", nao_existe),
            Erro::gravacao("/x/y", "No such file or directory (os error 2)"));
  EXPECT_EQ(acervo::erro_de_conferencia("/x/y", "pronto"), Erro::gravacao("/x/y", "pronto"));
}

}  // namespace
