// The model download against a real HTTP server on 127.0.0.1, with a small payload whose size
// and digest stand for the catalogue's.

#include <gtest/gtest.h>

#include <map>

#include "colecao/idioma.hpp"
#include "colecao/modelo.hpp"
#include "colecao/tests/gerador_onnx.hpp"
#include "colecao/tests/servidor_http.hpp"
#include "colecao/tests/teste.hpp"

namespace {

namespace fs = std::filesystem;
using teste::Ambiente;
using teste::escrever;
using teste::ler;
using teste::ServidorHttp;

const std::string CAMINHO = "/siglip-base-patch16-224-q8/vision_model_quantized.onnx";

// 3 MiB and a bit of bytes that are not all alike.
std::string carga() {
  std::string s(3 * (1 << 20) + 4321, '\0');
  std::uint32_t x = 12345;
  for (char& c : s) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  return s;
}

class Baixar : public ::testing::Test {
 protected:
  void SetUp() override {
    idioma::IDIOMA_ATUAL.definir("pt-BR");
    teste::sem_proxy(ambiente);
    usar_base(servidor.base());
  }

  void usar_base(const std::string& base) { ambiente.definir("TAMBERLY_MODELOS_URL", base); }

  // Every route answers from `rotas` by path; anything else is 404.
  ServidorHttp::Resposta responder(const std::string& caminho) {
    std::lock_guard lock(mutex);
    auto it = rotas.find(caminho);
    if (it == rotas.end()) return {.status = 404};
    return it->second;
  }
  void servir(const std::string& caminho, std::string corpo, int status = 200) {
    std::lock_guard lock(mutex);
    rotas[caminho] = {.status = status, .corpo = std::make_shared<std::string>(std::move(corpo))};
  }

  struct Resultado {
    std::expected<void, std::string> r;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> eventos;
  };
  Resultado baixar(std::function<void(std::uint64_t)> ao_avisar = {}) {
    Resultado resultado;
    resultado.r = modelo::baixar(local, cancelar, [&](std::uint64_t feitos, std::uint64_t total) {
      resultado.eventos.emplace_back(feitos, total);
      if (ao_avisar) ao_avisar(feitos);
    });
    return resultado;
  }

  fs::path arquivo() const { return modelo::caminho_do_modelo(pasta()); }
  fs::path parcial() const {
    return modelo::pasta_do_modelo(pasta()) / "vision_model_quantized.parcial";
  }

  const std::string bytes = carga();
  teste::PastaTemporaria pasta;
  const LocalModelo local{pasta(), gerador_onnx::sha256(bytes), bytes.size()};
  std::atomic<bool> cancelar{true};
  std::mutex mutex;
  std::map<std::string, ServidorHttp::Resposta> rotas;
  ServidorHttp servidor{[this](const std::string& c) { return responder(c); }};
  Ambiente ambiente;
};

TEST_F(Baixar, InstallsTheFileWithItsDigestAndReportsProgress) {
  servir(CAMINHO, bytes);
  escrever(parcial(), std::string(5 << 20, 'x'));  // a stale partial file is emptied first
  auto [r, eventos] = baixar();
  ASSERT_TRUE(r) << r.error();
  EXPECT_FALSE(cancelar);  // cleared at the start
  EXPECT_EQ(ler(arquivo()), bytes);
  EXPECT_EQ(ler(modelo::caminho_do_resumo(pasta())), local.sha256);
  EXPECT_FALSE(fs::exists(parcial()));
  EXPECT_TRUE(modelo::instalado(local));
  EXPECT_EQ(servidor.pedidos(), std::vector<std::string>{CAMINHO});

  // Events: none at the start, at least 524,289 bytes apart, the last at the expected size.
  ASSERT_FALSE(eventos.empty());
  std::uint64_t antes = 0;
  for (std::size_t i = 0; i < eventos.size(); ++i) {
    EXPECT_EQ(eventos[i].second, bytes.size());
    if (i + 1 < eventos.size()) {
      EXPECT_GE(eventos[i].first - antes, 524'289u);
    }
    EXPECT_GT(eventos[i].first, antes);
    antes = eventos[i].first;
  }
  EXPECT_EQ(eventos.back().first, bytes.size());

  // Installed now: no request, no event, nothing touched.
  auto de_novo = baixar();
  EXPECT_TRUE(de_novo.r);
  EXPECT_TRUE(de_novo.eventos.empty());
  EXPECT_EQ(servidor.pedidos().size(), 1u);
}

TEST_F(Baixar, TheAddressFromTheBase) {
  servir("/a/b" + CAMINHO, bytes);
  usar_base(servidor.base() + "/a/b///");
  ASSERT_TRUE(baixar().r);
  EXPECT_EQ(servidor.pedidos(), std::vector<std::string>{"/a/b" + CAMINHO});

  const std::pair<std::optional<std::string>, std::string> casos[] = {
      {"http://h:1/x///", "http://h:1/x" + CAMINHO},
      {"", CAMINHO},
      {"\xff", std::string(modelo::ENDERECO_PADRAO) + CAMINHO},
      {std::nullopt, std::string(modelo::ENDERECO_PADRAO) + CAMINHO},
  };
  for (const auto& [base, endereco] : casos) {
    Ambiente a;
    a.definir("TAMBERLY_MODELOS_URL", base);
    EXPECT_EQ(modelo::endereco_do_modelo(), endereco);
  }
  EXPECT_TRUE(modelo::ENDERECO_PADRAO.starts_with("https://"));
  EXPECT_FALSE(modelo::ENDERECO_PADRAO.ends_with("/"));
}

TEST_F(Baixar, ARedirectIsFollowedAndALoopIsNot) {
  servir(CAMINHO, bytes);
  {
    std::lock_guard lock(mutex);
    rotas["/velho" + CAMINHO] = {.status = 302, .cabecalhos = {{"Location", CAMINHO}}};
    rotas["/laco" + CAMINHO] = {.status = 301, .cabecalhos = {{"Location", "/laco" + CAMINHO}}};
  }
  usar_base(servidor.base() + "/laco");
  auto laco = baixar();
  ASSERT_FALSE(laco.r);
  EXPECT_EQ(laco.r.error(),
            "não foi possível baixar o modelo (too many redirects). Confira a internet e tente "
            "de novo.");
  EXPECT_EQ(servidor.pedidos().size(), 11u);
  EXPECT_FALSE(fs::exists(parcial()));

  usar_base(servidor.base() + "/velho");
  auto r = baixar();
  ASSERT_TRUE(r.r) << r.r.error();
  EXPECT_TRUE(modelo::instalado(local));
}

TEST_F(Baixar, RequestFailuresWriteNothing) {
  const std::string comeco = "não foi possível baixar o modelo (";
  const std::string fim = "). Confira a internet e tente de novo.";
  const std::pair<std::string, std::string> casos[] = {
      {servidor.base(), "http status: 404"},
      {"http://127.0.0.1:1", "connection failed"},
  };
  servir(CAMINHO, "", 500);
  for (const auto& [base, mensagem] : casos) {
    usar_base(base + (mensagem == "http status: 404" ? "/nada" : ""));
    auto r = baixar();
    ASSERT_FALSE(r.r);
    EXPECT_EQ(r.r.error(), comeco + mensagem + fim);
    EXPECT_TRUE(r.eventos.empty());
    EXPECT_FALSE(fs::exists(parcial()));
  }
  usar_base(servidor.base());
  EXPECT_EQ(baixar().r.error(), comeco + "http status: 500" + fim);
}

TEST_F(Baixar, OnlyStatuses400To599AreFailures) {
  // A final status outside 400 to 599 is no failure of the request: its body is the file.
  for (int status : {599, 400}) {
    servir(CAMINHO, bytes, status);
    auto r = baixar();
    ASSERT_FALSE(r.r);
    EXPECT_EQ(r.r.error(), "não foi possível baixar o modelo (http status: " +
                               std::to_string(status) + "). Confira a internet e tente de novo.");
    EXPECT_TRUE(r.eventos.empty());
    EXPECT_FALSE(fs::exists(parcial()));
  }
  servir(CAMINHO, bytes, 600);
  auto r = baixar();
  ASSERT_TRUE(r.r) << r.r.error();
  EXPECT_EQ(ler(arquivo()), bytes);
  EXPECT_TRUE(modelo::instalado(local));
}

TEST_F(Baixar, WhatArrivesMustBeTheFile) {
  // An earlier model file (not installed: no digest file) stays until a right file arrives.
  escrever(arquivo(), "earlier model");
  std::string outro = bytes;
  outro[outro.size() / 2] ^= 1;
  const std::pair<std::string, std::string> casos[] = {
      {outro, "o arquivo chegou diferente do esperado e foi descartado. Tente de novo."},
      {bytes.substr(1), "o arquivo chegou diferente do esperado e foi descartado. Tente de novo."},
      {bytes + "!", "o download parou no meio (the response body is larger than request limit: " +
                        std::to_string(bytes.size() + 1) + "). Tente de novo."},
  };
  for (const auto& [corpo, texto] : casos) {
    servir(CAMINHO, corpo);
    auto r = baixar();
    ASSERT_FALSE(r.r);
    EXPECT_EQ(r.r.error(), texto);
    EXPECT_EQ(ler(arquivo()), "earlier model");
    EXPECT_FALSE(fs::exists(modelo::caminho_do_resumo(pasta())));
    // A stopped download keeps its partial file until the next one; a refused file is gone.
    EXPECT_EQ(fs::exists(parcial()), corpo.size() > bytes.size());
  }
}

TEST_F(Baixar, ACancelStopsTheTransferAndDropsThePartialFile) {
  servir(CAMINHO, bytes);
  auto r = baixar([&](std::uint64_t) { cancelar = true; });
  ASSERT_FALSE(r.r);
  EXPECT_EQ(r.r.error(), "cancelado");
  EXPECT_EQ(r.eventos.size(), 1u);
  EXPECT_FALSE(fs::exists(parcial()));
  EXPECT_FALSE(fs::exists(arquivo()));

  // A cancel given at the expected size, before the read that finds the end, still counts.
  auto no_fim = baixar([&](std::uint64_t feitos) { cancelar = feitos == bytes.size(); });
  EXPECT_EQ(no_fim.r.error(), "cancelado");
  EXPECT_FALSE(fs::exists(parcial()));
  EXPECT_FALSE(fs::exists(arquivo()));
}

TEST_F(Baixar, FileFailures) {
  servir(CAMINHO, bytes);
  // The partial file cannot be created: a folder stands in its place.
  fs::create_directories(parcial());
  auto r = baixar();
  ASSERT_FALSE(r.r);
  EXPECT_EQ(r.r.error(), "Is a directory (os error 21)");
  fs::remove(parcial());

  // Writes fail: the partial file leads to a device that is always full.
  fs::create_symlink("/dev/full", parcial());
  r = baixar();
  ASSERT_FALSE(r.r);
  EXPECT_EQ(r.r.error(), "não foi possível gravar em " + parcial().string() +
                             " (No space left on device (os error 28)). Falta espaço no disco?");
  fs::remove(parcial());

  // The models folder is a file: the model's folder cannot be made.
  const LocalModelo em_arquivo{pasta() / "arquivo", local.sha256, local.bytes};
  escrever(em_arquivo.pasta, "x");
  auto sem_pasta = modelo::baixar(em_arquivo, cancelar, {});
  ASSERT_FALSE(sem_pasta);
  EXPECT_EQ(sem_pasta.error(), "não foi possível criar " +
                                   (em_arquivo.pasta / "siglip-base-patch16-224-q8").string() +
                                   " (Not a directory (os error 20))");
  EXPECT_EQ(servidor.pedidos().size(), 2u);  // the folder comes before the request
}

TEST_F(Baixar, TheProxyComesFromTheEnvironmentInOrder) {
  using Ambiente = std::map<std::string, std::string>;
  struct Caso {
    Ambiente variaveis;
    modelo::Proxy esperado;
  };
  const Caso casos[] = {
      {{}, {}},
      {{{"http_proxy", "h"}, {"HTTP_PROXY", "H"}}, {"H", std::nullopt}},
      {{{"http_proxy", "h"}, {"https_proxy", "s"}}, {"s", std::nullopt}},
      {{{"HTTPS_PROXY", "S"}, {"all_proxy", "a"}}, {"a", std::nullopt}},
      {{{"ALL_PROXY", "A"}, {"all_proxy", "a"}, {"NO_PROXY", "x,y"}, {"no_proxy", "z"}},
       {"A", "x,y"}},
      {{{"no_proxy", "z"}}, {std::nullopt, "z"}},
      {{{"ALL_PROXY", ""}, {"HTTP_PROXY", "H"}}, {"", std::nullopt}},
  };
  for (const auto& c : casos) {
    auto ler = [&](const char* nome) -> std::optional<std::string> {
      auto it = c.variaveis.find(nome);
      if (it == c.variaveis.end()) return std::nullopt;
      return it->second;
    };
    EXPECT_EQ(modelo::escolher_proxy(ler), c.esperado);
  }
}

TEST_F(Baixar, TheChosenProxyIsTheOneUsed) {
  // The test server stands in as the proxy: it sees the whole address of the request.
  const std::string longe = "http://modelos.exemplo.invalid";
  servir(longe + CAMINHO, bytes);
  usar_base(longe);
  ambiente.definir("https_proxy", "http://127.0.0.1:1");
  ambiente.definir("http_proxy", servidor.base());
  ambiente.definir("HTTPS_PROXY", servidor.base());
  auto r = baixar();
  ASSERT_TRUE(r.r) << r.r.error();
  EXPECT_EQ(servidor.pedidos(), std::vector<std::string>{longe + CAMINHO});

  // A host in NO_PROXY is reached directly, past a proxy that would refuse.
  fs::remove_all(modelo::pasta_do_modelo(pasta()));
  servir(CAMINHO, bytes);
  usar_base(servidor.base());
  ambiente.definir("ALL_PROXY", "http://127.0.0.1:1");
  ambiente.definir("NO_PROXY", "localhost,127.0.0.1");
  r = baixar();
  ASSERT_TRUE(r.r) << r.r.error();
  EXPECT_EQ(servidor.pedidos().back(), CAMINHO);
}

}  // namespace
