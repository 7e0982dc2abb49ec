// The model runtime with the real ONNX Runtime library and small models the tests generate.

#include <gtest/gtest.h>

#include <cmath>

#include "colecao/idioma.hpp"
#include "colecao/modelo.hpp"
#include "colecao/tests/gerador_onnx.hpp"
#include "colecao/tests/teste.hpp"

namespace {

namespace fs = std::filesystem;
using teste::Ambiente;
using teste::PastaTemporaria;

// An image whose block averages differ from plane to plane and block to block.
std::vector<float> imagem() {
  // Exactly modelo::VALORES_DA_ENTRADA values, the length calcular_vetor accepts.
  std::vector<float> v(modelo::VALORES_DA_ENTRADA);
  for (std::size_t i = 0; i < v.size(); ++i) {
    // A slow sine scaled to stay within -0.9 to 0.9. Its period is about 2π/0.0007 ≈ 8976 values,
    // so nearby blocks average differently.
    v[i] = static_cast<float>(std::sin(static_cast<double>(i) * 0.0007) * 0.9);
  }
  return v;
}

void esperar_perto(const std::vector<float>& obtido, const std::vector<float>& esperado) {
  ASSERT_EQ(obtido.size(), esperado.size());
  for (std::size_t i = 0; i < obtido.size(); ++i) {
    // The tolerance grows with the expected value: 1e-4 near zero, 3e-4 when the expected value is
    // 2.0.
    EXPECT_NEAR(obtido[i], esperado[i], 1e-4f * (1.0f + std::fabs(esperado[i]))) << "at " << i;
  }
}

class Motor : public ::testing::Test {
 protected:
  void SetUp() override {
    idioma::IDIOMA_ATUAL.definir("pt-BR");
    // Sessions here load the runtime library the build names, not the default one beside the
    // executable.
    ambiente.definir("ORT_DYLIB_PATH", ORBISLE_ONNXRUNTIME);
    ambiente.definir("ORT_LOG", std::nullopt);
    // The runtime must come up before any session. A failure stops the test and shows the loader's
    // text.
    const auto& iniciado = modelo::ambiente_onnx();
    ASSERT_TRUE(iniciado) << iniciado.error();
  }

  // Writes the model and opens a session on it.
  std::shared_ptr<Sessao> abrir(const gerador_onnx::Pequeno& m) {
    auto bytes = gerador_onnx::modelo_pequeno(m);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions returning
    // void. A failed step yields nullptr, which every caller asserts on.
    EXPECT_TRUE(bytes) << bytes.error();
    const fs::path arquivo = pasta() / "modelo.onnx";
    EXPECT_TRUE(gerador_onnx::gravar(arquivo, *bytes));
    auto sessao = modelo::abrir_sessao(arquivo);
    EXPECT_TRUE(sessao) << sessao.error();
    return sessao ? *sessao : nullptr;
  }

  Ambiente ambiente;
  PastaTemporaria pasta;
};

TEST_F(Motor, TheVectorComesFromPoolerOutputElseImageEmbeds) {
  struct Caso {
    std::vector<std::string> saidas;
    std::size_t escolhida;
  };
  // escolhida is the position in saidas of the output the vector must come from. pooler_output is
  // taken wherever it sits, and image_embeds only when pooler_output is absent, so the third case
  // gives index 1.
  const Caso casos[] = {
      {{"image_embeds"}, 0},
      {{"pooler_output"}, 0},
      {{"image_embeds", "pooler_output"}, 1},
      {{"pooler_output", "image_embeds", "last_hidden_state"}, 0},
  };
  for (const auto& c : casos) {
    gerador_onnx::Pequeno m{.saidas = c.saidas, .comprimento = 24, .grade = 4};
    auto sessao = abrir(m);
    ASSERT_TRUE(sessao);
    EXPECT_EQ(modelo::entradas(*sessao), std::vector<std::string>{"pixel_values"});
    EXPECT_EQ(modelo::saidas(*sessao), c.saidas);
    const auto entrada = imagem();
    auto vetor = modelo::calcular_vetor(*sessao, entrada);
    ASSERT_TRUE(vetor) << vetor.error();
    esperar_perto(*vetor, gerador_onnx::esperado(m, c.escolhida, entrada));
  }
}

TEST_F(Motor, TheCatalogueLengthAndAPaddedFile) {
  // A vector length of 768 in a file padded to exactly 200,000 bytes; the padding must not change
  // the result.
  gerador_onnx::Pequeno m{.comprimento = 768, .bytes = 200'000};
  auto bytes = gerador_onnx::modelo_pequeno(m);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 200'000u);
  auto sessao = abrir(m);
  ASSERT_TRUE(sessao);
  auto vetor = modelo::calcular_vetor(*sessao, imagem());
  ASSERT_TRUE(vetor);
  esperar_perto(*vetor, gerador_onnx::esperado(m, 0, imagem()));
}

TEST_F(Motor, ModelsWithoutInputOrWithoutVector) {
  auto sem_entrada = abrir({.comprimento = 8, .sem_entrada = true});
  ASSERT_TRUE(sem_entrada);
  EXPECT_TRUE(modelo::entradas(*sem_entrada).empty());
  // A model with no input still opens; the failure comes only when a vector is asked for.
  EXPECT_EQ(modelo::calcular_vetor(*sem_entrada, imagem()).error(), "o modelo não tem entrada");

  // Only last_hidden_state is offered, neither of the outputs a vector is taken from.
  auto sem_vetor = abrir({.saidas = {"last_hidden_state"}, .comprimento = 8});
  ASSERT_TRUE(sem_vetor);
  EXPECT_EQ(modelo::calcular_vetor(*sem_vetor, imagem()).error(),
            "o modelo não devolveu o vetor esperado");
}

TEST_F(Motor, RuntimeFailuresAreItsOwnMessages) {
  auto sessao = abrir({.comprimento = 8});
  ASSERT_TRUE(sessao);
  // Ten values are far too few and are refused. The text only has to mention 150528.
  auto curta = modelo::calcular_vetor(*sessao, std::vector<float>(10));
  ASSERT_FALSE(curta);
  EXPECT_NE(curta.error().find("150528"), std::string::npos) << curta.error();

  // A file that is not a model: its path, ": " and the runtime's message.
  const fs::path lixo = pasta() / "lixo.onnx";
  teste::escrever(lixo, "not a model at all");
  auto aberta = modelo::abrir_sessao(lixo);
  ASSERT_FALSE(aberta);
  EXPECT_TRUE(aberta.error().starts_with(lixo.string() + ": ")) << aberta.error();
  // Beyond the path and ": ", the runtime must have added at least one character.
  EXPECT_GT(aberta.error().size(), lixo.string().size() + 2);
}

TEST(MotorCarregamento, LibrariesThatCannotServe) {
  idioma::IDIOMA_ATUAL.definir("pt-BR");
  PastaTemporaria pasta;
  teste::escrever(pasta() / "texto.so", "not a shared library");
  // The prefix shared by every case where something exists at the path but cannot serve.
  const std::string falhou = "não foi possível carregar o ONNX Runtime: ";
  struct Caso {
    std::string caminho;
    std::string comeco;  // the start of the failure
    std::string contem;
  };
  const Caso casos[] = {
      // Empty: nothing exists there, and the program's folder is not tried instead.
      {"", "o ONNX Runtime não foi encontrado em ", ""},
      {(pasta() / "falta.so").string(),
       "o ONNX Runtime não foi encontrado em " + (pasta() / "falta.so").string(), ""},
      {pasta().string(), falhou, ""},
      {(pasta() / "texto.so").string(), falhou, "texto.so"},
      {ORBISLE_ONNX_ANTIGO, falhou, "1.21.0"},
      // New enough by its version but without the interface: refused, and the text naming the
      // version is made before the library is unloaded.
      {ORBISLE_ONNX_SEM_API, falhou, "ONNX Runtime 1.22.0 does not serve API version 22"},
  };
  for (const auto& c : casos) {
    Ambiente ambiente;
    ambiente.definir("ORT_DYLIB_PATH", c.caminho);
    auto r = modelo::iniciar_onnx();
    ASSERT_FALSE(r) << c.caminho;
    EXPECT_TRUE(r.error().starts_with(c.comeco)) << r.error();
    EXPECT_NE(r.error().find(c.contem), std::string::npos) << r.error();
  }
  Ambiente ambiente;
  ambiente.definir("ORT_DYLIB_PATH", "");
  // Exact equality: for an empty path, nothing at all follows the prefix.
  EXPECT_EQ(modelo::iniciar_onnx().error(), "o ONNX Runtime não foi encontrado em ");
}

TEST(MotorCarregamento, IntraOperationThreads) {
  // Each pair is the processors reported and the threads expected. Zero gives 4; any other count
  // is capped at 8, so 16 gives 8.
  const std::pair<unsigned, unsigned> casos[] = {{0, 4}, {1, 1}, {2, 2}, {8, 8}, {16, 8}};
  for (auto [processadores, threads] : casos) {
    EXPECT_EQ(modelo::threads_intra(processadores), threads) << processadores;
  }
}

}  // namespace
