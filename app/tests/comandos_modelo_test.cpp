// `baixar_modelo` and `cancelar_download` through the dispatcher, against a real HTTP server on
// 127.0.0.1, with a small payload whose size and digest stand for the catalogue's.

#include <gtest/gtest.h>

#include "apoio.hpp"
#include "colecao/idioma.hpp"
#include "colecao/modelo.hpp"
#include "colecao/tests/gerador_onnx.hpp"
#include "colecao/tests/servidor_http.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using teste::ServidorHttp;

const std::string CAMINHO = "/siglip-base-patch16-224-q8/vision_model_quantized.onnx";

// Starts a command and answers a future of its answer, without waiting for it.
std::future<app::Resposta> comecar(app::Aplicacao& aplicacao, const std::string& comando) {
  auto promessa = std::make_shared<std::promise<app::Resposta>>();
  auto futuro = promessa->get_future();
  app::Invocacao invocacao{comando, json::object(), false,
                           [promessa](app::Resposta r) { promessa->set_value(std::move(r)); }};
  EXPECT_TRUE(app::despachar(aplicacao, std::move(invocacao)));
  return futuro;
}

app::Resposta esperar(std::future<app::Resposta>& futuro) {
  EXPECT_EQ(futuro.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  return futuro.get();
}

class BaixarModelo : public ::testing::Test {
 protected:
  void SetUp() override {
    idioma::IDIOMA_ATUAL.definir("pt-BR");
    teste::sem_proxy(perfil.ambiente());
    perfil.ambiente().definir("TAMBERLY_MODELOS_URL", servidor.base());
    modelo::substituir_esperado(gerador_onnx::sha256(*bytes), bytes->size());
  }

  bool instalado() { return modelo::instalado(modelo::pasta_dos_modelos()); }

  const std::shared_ptr<const std::string> bytes =
      std::make_shared<std::string>(*gerador_onnx::modelo_pequeno({.bytes = 2'500'000}));
  std::atomic<int> pedidos{0};
  bool pausar = false;
  teste::PerfilTemporario perfil;
  teste::Programa p;
  // The first answer waits after 1 MiB (until the client hangs up) when `pausar`; later ones
  // flow. Destroyed first, so no download is left waiting for it.
  ServidorHttp servidor{[this](const std::string& caminho) -> ServidorHttp::Resposta {
    if (caminho != CAMINHO) return {.status = 404};
    if (pedidos++ == 0 && pausar) return {.corpo = bytes, .pausa = std::size_t{1} << 20};
    return {.corpo = bytes};
  }};
};

TEST_F(BaixarModelo, InstallsAndSendsProgressToTheWindows) {
  auto r = teste::chamar(p.aplicacao, "baixar_modelo");
  EXPECT_EQ(r.respostas, 1);
  EXPECT_EQ(r.resposta.ok, true) << r.resposta.json;
  EXPECT_EQ(r.resposta.json, "null");
  EXPECT_TRUE(instalado());
  const auto eventos = p.eventos.lista();
  ASSERT_FALSE(eventos.empty());
  for (const auto& [nome, dados] : eventos) EXPECT_EQ(nome, "modelo-progresso");
  EXPECT_EQ(eventos.back().second, "{\"feitos\":" + std::to_string(bytes->size()) +
                                       ",\"total\":" + std::to_string(bytes->size()) + "}");
  auto situacao = teste::chamar(p.aplicacao, "situacao_modelo");
  EXPECT_EQ(situacao.valor()["instalado"], true);
}

TEST_F(BaixarModelo, CancelStopsARunningDownload) {
  pausar = true;
  auto futuro = comecar(p.aplicacao, "baixar_modelo");
  ASSERT_TRUE(servidor.esperar_pausa(std::chrono::seconds(20)));
  EXPECT_TRUE(teste::chamar(p.aplicacao, "cancelar_download").resposta.ok);
  const app::Resposta r = esperar(futuro);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.json, "\"cancelado\"");
  EXPECT_FALSE(instalado());
  EXPECT_FALSE(fs::exists(modelo::pasta_do_modelo(modelo::pasta_dos_modelos().pasta) /
                          "vision_model_quantized.parcial"));
}

TEST_F(BaixarModelo, ASecondDownloadWaitsAndLeavesTheFirstOnesCancel) {
  pausar = true;
  auto primeiro = comecar(p.aplicacao, "baixar_modelo");
  ASSERT_TRUE(servidor.esperar_pausa(std::chrono::seconds(20)));
  auto segundo = comecar(p.aplicacao, "baixar_modelo");
  // The second has had time to reach the point where it would clear the flag.
  EXPECT_EQ(segundo.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
  EXPECT_EQ(pedidos, 1);
  teste::chamar(p.aplicacao, "cancelar_download");
  EXPECT_EQ(esperar(primeiro).json, "\"cancelado\"");
  // Then the second goes its own way: a fresh transfer that installs the model.
  const app::Resposta r = esperar(segundo);
  EXPECT_TRUE(r.ok) << r.json;
  EXPECT_EQ(pedidos, 2);
  EXPECT_TRUE(instalado());
}

}  // namespace
