// Opening the model into the model slot, with the real ONNX Runtime and a small generated model
// installed in a temporary models folder.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <stdexcept>

#include "apoio.hpp"
#include "app/estado.hpp"
#include "colecao/idioma.hpp"
#include "colecao/modelo.hpp"
#include "colecao/tests/gerador_onnx.hpp"

namespace {

namespace fs = std::filesystem;

class AbrirModelo : public ::testing::Test {
 protected:
  void SetUp() override {
    idioma::IDIOMA_ATUAL.definir("pt-BR");
    perfil.ambiente().definir("ORT_DYLIB_PATH", ORBISLE_ONNXRUNTIME);
    pasta = modelo::pasta_dos_modelos().pasta;
  }

  // Installs `bytes` as the model: model file, expected digest and size, digest file.
  void instalar(const std::string& bytes) {
    modelo::substituir_esperado(gerador_onnx::sha256(bytes), bytes.size());
    ASSERT_TRUE(gerador_onnx::gravar(modelo::caminho_do_modelo(pasta), bytes));
    teste::escrever(modelo::caminho_do_resumo(pasta), gerador_onnx::sha256(bytes));
    ASSERT_TRUE(modelo::instalado(modelo::pasta_dos_modelos()));
  }

  teste::PerfilTemporario perfil;
  fs::path pasta;
  app::Estado estado;
};

TEST_F(AbrirModelo, NotInstalledIsAnEmptySlotAndLeavesTheRuntimeAlone) {
  perfil.ambiente().definir("ORT_DYLIB_PATH", "");  // no runtime: it must not be tried
  auto slot = app::abrir_modelo(estado);
  ASSERT_TRUE(slot);
  EXPECT_FALSE(**slot);
}

TEST_F(AbrirModelo, OpensOnceAndKeepsTheSession) {
  instalar(*gerador_onnx::modelo_pequeno({.comprimento = 16}));
  std::shared_ptr<Sessao> primeira;
  {
    auto slot = app::abrir_modelo(estado);
    ASSERT_TRUE(slot) << slot.error().mensagem;
    ASSERT_TRUE(**slot);
    primeira = **slot;
    auto vetor = modelo::calcular_vetor(***slot, std::vector<float>(modelo::VALORES_DA_ENTRADA));
    ASSERT_TRUE(vetor);
    EXPECT_EQ(vetor->size(), 16u);
  }
  // The file is not looked at again.
  fs::remove_all(modelo::pasta_do_modelo(pasta));
  auto slot = app::abrir_modelo(estado);
  ASSERT_TRUE(slot);
  EXPECT_EQ(**slot, primeira);
}

TEST_F(AbrirModelo, AFileTheRuntimeCannotLoadIsTriedAgainNextTime) {
  const std::string lixo(4000, 'x');
  instalar(lixo);
  auto falha = app::abrir_modelo(estado);
  ASSERT_FALSE(falha);
  const std::string arquivo = modelo::caminho_do_modelo(pasta).string();
  EXPECT_EQ(falha.error().tipo, Erro::Tipo::reconhecimento);
  EXPECT_TRUE(falha.error().mensagem.starts_with(arquivo + ": ")) << falha.error().mensagem;
  // The lock was released and the slot stayed empty: a good file opens.
  instalar(*gerador_onnx::modelo_pequeno({.comprimento = 4}));
  auto slot = app::abrir_modelo(estado);
  ASSERT_TRUE(slot);
  EXPECT_TRUE(**slot);
}

TEST_F(AbrirModelo, AFolderInPlaceOfTheModelFileIsNotDownloaded) {
  // A folder whose reported size is the expected one passes the installed check.
  const fs::path arquivo = modelo::caminho_do_modelo(pasta);
  fs::create_directories(arquivo);
  struct stat info {};
  ASSERT_EQ(::stat(arquivo.c_str(), &info), 0);
  modelo::substituir_esperado("ab", static_cast<std::uint64_t>(info.st_size));
  teste::escrever(modelo::caminho_do_resumo(pasta), "ab");
  ASSERT_TRUE(modelo::instalado(modelo::pasta_dos_modelos()));
  auto falha = app::abrir_modelo(estado);
  ASSERT_FALSE(falha);
  EXPECT_EQ(falha.error(), Erro::reconhecimento("o modelo ainda não foi baixado"));
}

TEST_F(AbrirModelo, APoisonedSlot) {
  try {
    auto slot = estado.modelo.travar();
    throw std::runtime_error("failed inside");
  } catch (const std::runtime_error&) {
  }
  auto falha = app::abrir_modelo(estado);
  ASSERT_FALSE(falha);
  EXPECT_EQ(falha.error(), Erro::leitura("", "poisoned lock: another task failed inside"));
}

}  // namespace
