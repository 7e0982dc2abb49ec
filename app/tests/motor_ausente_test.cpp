// A runtime that cannot start is tried once per process: its failure is kept and answered again,
// even after the library appears. A program of its own, since the attempt is process-wide.

#include <gtest/gtest.h>

#include "apoio.hpp"
#include "app/estado.hpp"
#include "colecao/idioma.hpp"
#include "colecao/modelo.hpp"
#include "colecao/tests/gerador_onnx.hpp"

namespace {

TEST(MotorAusente, TheFirstFailureIsKept) {
  idioma::IDIOMA_ATUAL.definir("pt-BR");
  teste::PerfilTemporario perfil;
  const auto pasta = modelo::pasta_dos_modelos().pasta;
  const std::string bytes = *gerador_onnx::modelo_pequeno({.comprimento = 4});
  modelo::substituir_esperado(gerador_onnx::sha256(bytes), bytes.size());
  ASSERT_TRUE(gerador_onnx::gravar(modelo::caminho_do_modelo(pasta), bytes));
  teste::escrever(modelo::caminho_do_resumo(pasta), gerador_onnx::sha256(bytes));

  const std::string ausente = (perfil.casa() / "sem" / "libonnxruntime.so.1").string();
  perfil.ambiente().definir("ORT_DYLIB_PATH", ausente);
  app::Estado estado;
  const Erro esperado = Erro::reconhecimento("o ONNX Runtime não foi encontrado em " + ausente);
  auto falha = app::abrir_modelo(estado);
  ASSERT_FALSE(falha);
  EXPECT_EQ(falha.error(), esperado);

  // The library is there now, and the language changed: the kept text is answered again.
  perfil.ambiente().definir("ORT_DYLIB_PATH", ORBISLE_ONNXRUNTIME);
  idioma::IDIOMA_ATUAL.definir("en");
  auto de_novo = app::abrir_modelo(estado);
  ASSERT_FALSE(de_novo);
  EXPECT_EQ(de_novo.error(), esperado);
  idioma::IDIOMA_ATUAL.definir("pt-BR");
}

}  // namespace
