/*
 * Runs the real system launcher with PATH pointing to a folder that holds only two recording shell
 * scripts. argumentos waits for a script's record file and returns its lines. The tests check that
 * paths and addresses each reach xdg-open as one unchanged argument and that relative names are
 * made absolute. They also check that a file is first offered to the file manager over gdbus and
 * otherwise its folder opens, and that a missing program yields the system's error text.
 */
#include "app/lancador.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "apoio.hpp"

namespace {

namespace fs = std::filesystem;

// Stand-ins for xdg-open and gdbus on PATH: each writes its arguments, one per line, to a file
// named after it, so the real launcher runs without opening anything.
class Programas : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path bin = pasta() / "bin";
    fs::create_directories(bin);
    gravador(bin / "xdg-open", 0);
    gravador(bin / "gdbus", 1);  // no file manager answers the show-item call
    ambiente.definir("PATH", bin.string());
  }

  // Each argument goes on its own line into <name>.args beside the bin folder, then the script
  // exits with saida; chmod makes it executable so the PATH lookup can run it.
  void gravador(const fs::path& programa, int saida) {
    teste::escrever(programa, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                                  (pasta() / programa.filename()).string() + ".args\"\nexit " +
                                  std::to_string(saida) + "\n");
    ::chmod(programa.c_str(), 0755);
  }

  // The arguments a stand-in received, waiting for it to run.
  std::vector<std::string> argumentos(const std::string& programa) {
    const fs::path arquivo = pasta() / (programa + ".args");
    // The record appears only once the script has run in its own process, so this polls up to 500
    // × 10 ms, about 5 s. The extra 20 ms lets the script finish writing.
    for (int i = 0; i < 500 && !fs::exists(arquivo); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::vector<std::string> linhas;
    std::istringstream texto(teste::ler(arquivo));
    for (std::string l; std::getline(texto, l);) linhas.push_back(l);
    // Removing the record makes the next call wait for a fresh one.
    fs::remove(arquivo);
    return linhas;
  }

  teste::PastaTemporaria pasta;
  teste::Ambiente ambiente;
  std::unique_ptr<app::Lancador> lancador = app::lancador_do_sistema();
};

TEST_F(Programas, FoldersAndAddressesGoToXdgOpenAsOneArgument) {
  // A space, a semicolon and a command substitution arriving as one unchanged argument show that
  // no shell parsed the path.
  const fs::path com_espaco = pasta() / "minha pasta; $(rm -rf x)";
  fs::create_directories(com_espaco);
  ASSERT_TRUE(lancador->abrir_pasta(com_espaco));
  EXPECT_EQ(argumentos("xdg-open"), std::vector<std::string>{com_espaco.string()});

  ASSERT_TRUE(lancador->abrir("https://colnect.com/pt/coins/list?q=1 real"));
  EXPECT_EQ(argumentos("xdg-open"),
            std::vector<std::string>{"https://colnect.com/pt/coins/list?q=1 real"});
}

TEST_F(Programas, NoArgumentCanBeReadAsAnOption) {
  const fs::path atual = fs::current_path();
  fs::current_path(pasta());
  fs::create_directories(pasta() / "--help");
  // "--help" would read as an option; with the current directory set to pasta(), the launcher
  // passes pasta()/--help instead.
  auto r = lancador->abrir_pasta("--help");
  fs::current_path(atual);
  ASSERT_TRUE(r);
  EXPECT_EQ(argumentos("xdg-open"), std::vector<std::string>{(pasta() / "--help").string()});
}

TEST_F(Programas, AFileIsShownByTheFileManagerElseItsFolderOpens) {
  const fs::path foto = pasta() / "fotos" / "a b'c.jpg";
  teste::escrever(foto, "x");
  ASSERT_TRUE(lancador->mostrar_arquivo(foto));
  const auto chamada = argumentos("gdbus");
  ASSERT_FALSE(chamada.empty());
  // The call ends with an empty-string argument, preceded by the file URI list, in which the space
  // and apostrophe are percent-encoded.
  EXPECT_EQ(chamada.back(), "''");
  EXPECT_EQ(chamada[chamada.size() - 2],
            "['file://" + (pasta() / "fotos").string() + "/a%20b%27c.jpg']");
  // The stand-in file manager refused: the folder opens instead, never the file itself.
  EXPECT_EQ(argumentos("xdg-open"), std::vector<std::string>{(pasta() / "fotos").string()});
}

TEST_F(Programas, AMissingProgramIsTheSystemsError) {
  // With nothing on PATH, starting the program fails with errno 2, and its text is returned as the
  // error.
  ambiente.definir("PATH", (pasta() / "vazio").string());
  auto r = lancador->abrir_pasta(pasta());
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "No such file or directory (os error 2)");
}

}  // namespace
