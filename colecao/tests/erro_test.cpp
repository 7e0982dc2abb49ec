// The engine error: its JSON form as the commands send it and its sentence in the current
// language.

#include "colecao/erro.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "colecao/idioma.hpp"

namespace {

// Puts the language back to pt-BR after each test, so a test that switches to English does not
// change the texts the next test expects.
class ErroTest : public ::testing::Test {
 protected:
  void TearDown() override { idioma::IDIOMA_ATUAL.definir("pt-BR"); }
};

// One error kind with its expected kind name, its compact JSON and its pt-BR sentence.
struct Caso {
  Erro erro;
  std::string_view tipo;
  std::string json;  // compact, in the order the members are written
  std::string texto_pt_br;
};

// Built once, on the first call. Each kind writes only the members it carries: nao_e_colecao and
// ja_existe have no mensagem, item_nao_encontrado writes id, and invalido writes campo.
const std::vector<Caso>& casos() {
  static const std::vector<Caso> c = {
      {Erro::leitura("/a/colecao.json", "No such file or directory (os error 2)"), "leitura",
       R"j({"caminho":"/a/colecao.json","mensagem":"No such file or directory (os error 2)","tipo":"leitura"})j",
       "não foi possível ler /a/colecao.json: No such file or directory (os error 2)"},
      {Erro::gravacao("/a/b", "m"), "gravacao",
       R"j({"caminho":"/a/b","mensagem":"m","tipo":"gravacao"})j",
       "não foi possível gravar /a/b: m"},
      {Erro::nao_e_colecao("/a"), "nao_e_colecao", R"j({"caminho":"/a","tipo":"nao_e_colecao"})j",
       "/a não tem uma coleção do Orbisle"},
      {Erro::ja_existe("/a"), "ja_existe", R"j({"caminho":"/a","tipo":"ja_existe"})j",
       "já existe uma coleção em /a"},
      {Erro::danificada("/a", "x at line 1 column 2"), "danificada",
       R"j({"caminho":"/a","mensagem":"x at line 1 column 2","tipo":"danificada"})j",
       "o arquivo da coleção em /a está danificado (x at line 1 column 2); as cópias anteriores "
       "ficam na pasta copias"},
      {Erro::foto_invalida("f.jpg", "m"), "foto_invalida",
       R"j({"caminho":"f.jpg","mensagem":"m","tipo":"foto_invalida"})j",
       "a foto f.jpg não abriu: m"},
      {Erro::item_nao_encontrado("k3f9"), "item_nao_encontrado",
       R"j({"id":"k3f9","tipo":"item_nao_encontrado"})j", "não existe item k3f9 na coleção"},
      {Erro::invalido("quantidade", "a quantidade é pelo menos 1"), "invalido",
       R"j({"campo":"quantidade","mensagem":"a quantidade é pelo menos 1","tipo":"invalido"})j",
       "quantidade: a quantidade é pelo menos 1"},
      {Erro::reconhecimento("o modelo ainda não foi baixado"), "reconhecimento",
       R"j({"mensagem":"o modelo ainda não foi baixado","tipo":"reconhecimento"})j",
       "reconhecimento por foto indisponível: o modelo ainda não foi baixado"},
  };
  return c;
}

// For each case, the kind's name and the compact dump of app::erro_para_json must match the
// strings in the table exactly, including the order of the members.
TEST_F(ErroTest, FormaJsonDeCadaTipo) {
  for (const auto& c : casos()) {
    EXPECT_EQ(nome_do_tipo(c.erro.tipo), c.tipo);
    EXPECT_EQ(app::erro_para_json(c.erro).dump(), c.json) << c.tipo;
  }
}

// The sentence for each kind in pt-BR, with the error's path, id, field or message put in its
// place.
TEST_F(ErroTest, TextoDeCadaTipoEmPtBr) {
  for (const auto& c : casos()) {
    std::string s;
    idioma::texto_do_erro(c.erro, s);
    EXPECT_EQ(s, c.texto_pt_br) << c.tipo;
  }
}

// texto_do_erro appends to the buffer it is given, so a caller can put a prefix before the
// sentence.
TEST_F(ErroTest, TextoAcrescentaAoBuffer) {
  std::string s = "linha 3: ";
  idioma::texto_do_erro(Erro::item_nao_encontrado("x"), s);
  EXPECT_EQ(s, "linha 3: não existe item x na coleção");
}

// Having no open collection is reported as nao_e_colecao, with the translated phrase in caminho
// where a path would normally be.
TEST_F(ErroTest, NenhumaColecaoAbertaContinuaNaoEColecao) {
  const auto erro = Erro::nao_e_colecao(idioma::frase("msg-nenhuma-aberta"));
  EXPECT_EQ(app::erro_para_json(erro).dump(),
            R"j({"caminho":"nenhuma coleção aberta","tipo":"nao_e_colecao"})j");
}

// The field and message texts are translated when the error is built, in pt-BR. Only the
// surrounding sentence follows the language current when it is shown.
TEST_F(ErroTest, TextoSegueOIdiomaDoMomentoECamposFicamComoForamFeitos) {
  // Built in pt-BR, shown in English: the sentence is English, the field texts stay.
  const auto erro = Erro::invalido(idioma::frase("campo-titulo"), idioma::frase("inv-titulo"));
  idioma::IDIOMA_ATUAL.definir("en");
  std::string s;
  idioma::texto_do_erro(erro, s);
  // The expected English sentence still carries the pt-BR field name "nome" and the pt-BR message,
  // as they were when the error was built.
  EXPECT_EQ(s, idioma::traduzir(
                   "en", "erro-invalido",
                   {{"campo", "nome"}, {"mensagem", "dê um nome à peça (ex.: 1 cruzeiro 1945)"}}));

  std::string r;
  idioma::texto_do_erro(Erro::reconhecimento("x"), r);
  EXPECT_EQ(r, idioma::traduzir("en", "erro-reconhecimento", {{"mensagem", "x"}}));
  // Shows the reconhecimento sentence really changed language and is not the pt-BR text.
  EXPECT_NE(r, "reconhecimento por foto indisponível: x");
}

}  // namespace
