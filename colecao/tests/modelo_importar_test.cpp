// Installing the model from a chosen file: only a file of the expected size and digest is
// installed, and nothing already installed is lost on the way.

#include <gtest/gtest.h>

#include <map>

#include "colecao/idioma.hpp"
#include "colecao/modelo.hpp"
#include "colecao/tests/gerador_onnx.hpp"
#include "colecao/tests/teste.hpp"

namespace {

namespace fs = std::filesystem;
using teste::escrever;
using teste::ler;

class Importar : public ::testing::Test {
 protected:
  void SetUp() override { idioma::IDIOMA_ATUAL.definir("pt-BR"); }

  // What the models folder holds, file by file, with contents.
  std::map<std::string, std::string> conteudo() {
    std::map<std::string, std::string> arquivos;
    if (!fs::exists(modelos)) return arquivos;
    for (const auto& e : fs::recursive_directory_iterator(modelos)) {
      arquivos[fs::relative(e.path(), modelos).string()] =
          e.is_regular_file() ? ler(e.path()) : "/";
    }
    return arquivos;
  }

  std::string nao_confere(const fs::path& candidato) {
    return candidato.string() + " não é o arquivo do modelo (o tamanho ou o SHA-256 não confere).";
  }

  // The right file, where the user keeps it, under the catalogue's name.
  fs::path escrever_certo() {
    const fs::path arquivo = raiz() / "pendrive" / "vision_model_quantized.onnx";
    escrever(arquivo, certo);
    return arquivo;
  }

  void esperar_instalado() {
    EXPECT_TRUE(modelo::instalado(local));
    EXPECT_EQ(ler(modelo::caminho_do_modelo(modelos)), certo);
    EXPECT_EQ(ler(modelo::caminho_do_resumo(modelos)), gerador_onnx::sha256(certo));
    EXPECT_FALSE(
        fs::exists(modelo::pasta_do_modelo(modelos) / ".vision_model_quantized.onnx.importando"));
  }

  teste::PastaTemporaria raiz;
  // Several folders deep, none of them there yet: the import makes them all.
  const fs::path modelos = raiz() / "dados" / "Tamberly" / "Orbisle" / "modelos";
  const std::string certo = std::string(3000, 'm') + "the model";
  const LocalModelo local{modelos, gerador_onnx::sha256(certo), certo.size()};
};

TEST_F(Importar, WrongCandidatesAreRefusedAndWriteNothing) {
  const fs::path escolhidos = raiz() / "escolhidos";
  std::string outro = certo;
  outro.back() = '!';
  escrever(escolhidos / "outro.onnx", outro);
  escrever(escolhidos / "curto.onnx", certo.substr(1));
  fs::create_directories(escolhidos / "vazia");
  struct Caso {
    fs::path caminho;
    fs::path candidato;
  };
  const Caso casos[] = {
      {escolhidos / "outro.onnx", escolhidos / "outro.onnx"},
      {escolhidos / "curto.onnx", escolhidos / "curto.onnx"},
      {escolhidos / "falta.onnx", escolhidos / "falta.onnx"},
      {escolhidos / "vazia", escolhidos / "vazia" / "vision_model_quantized.onnx"},
  };
  for (const auto& c : casos) {
    auto r = modelo::importar(local, c.caminho);
    ASSERT_FALSE(r) << c.caminho;
    EXPECT_EQ(r.error(), nao_confere(c.candidato));
    // Not even a folder: none of those the import made stays.
    EXPECT_FALSE(fs::exists(raiz() / "dados")) << c.caminho;
  }

  // With a model installed, a wrong file leaves it and its digest file as they were.
  ASSERT_TRUE(modelo::importar(local, escrever_certo()));
  const auto antes = conteudo();
  auto r = modelo::importar(local, escolhidos / "outro.onnx");
  ASSERT_FALSE(r);
  EXPECT_EQ(conteudo(), antes);
  esperar_instalado();
}

TEST_F(Importar, AFileOrItsFolderIsInstalled) {
  const fs::path arquivo = escrever_certo();
  ASSERT_TRUE(modelo::importar(local, arquivo));
  esperar_instalado();
  EXPECT_EQ(ler(arquivo), certo);  // the chosen file stays where it was

  fs::remove_all(modelos);
  ASSERT_TRUE(modelo::importar(local, arquivo.parent_path()));
  esperar_instalado();

  // Again over the installed model: replaced by the same content, digest file rewritten.
  escrever(modelo::caminho_do_resumo(modelos), "stale");
  ASSERT_TRUE(modelo::importar(local, arquivo));
  esperar_instalado();
}

TEST_F(Importar, TheInstalledModelChosenAgainStaysIntact) {
  ASSERT_TRUE(modelo::importar(local, escrever_certo()));
  for (const fs::path& escolhido :
       {modelo::caminho_do_modelo(modelos), modelo::pasta_do_modelo(modelos)}) {
    auto r = modelo::importar(local, escolhido);
    ASSERT_TRUE(r) << r.error();
    esperar_instalado();
  }
  // A damaged installed model chosen again is refused, and nothing is written.
  std::string danificado = certo;
  danificado.front() = 'X';
  escrever(modelo::caminho_do_modelo(modelos), danificado);
  const auto antes = conteudo();
  auto r = modelo::importar(local, modelo::caminho_do_modelo(modelos));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), nao_confere(modelo::caminho_do_modelo(modelos)));
  EXPECT_EQ(conteudo(), antes);
}

TEST_F(Importar, FileFailuresAnswerTheSystemsText) {
  // The models folder is a file: the model's folder cannot be made.
  const fs::path arquivo = escrever_certo();
  escrever(modelos, "a file");
  auto r = modelo::importar(local, arquivo);
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("(os error "), std::string::npos) << r.error();
  EXPECT_EQ(ler(modelos), "a file");
}

}  // namespace
