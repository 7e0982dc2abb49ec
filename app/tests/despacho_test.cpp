/*
 * Drives the command dispatcher through teste::chamar, which sends a command name, JSON arguments
 * and a payload kind to an Aplicacao. It records whether the call was handled, how many answers
 * came and the answer. The fixture gives each test a temporary profile and a Programa whose
 * lancamentos list records launches. Tests cover name matching, argument errors, the collection
 * lock and its poisoned state, language choice, launching, and the exact answers of the
 * information commands.
 */
#include "app/despacho.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "apoio.hpp"
#include "colecao/idioma.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using teste::chamar;

// The 26 recognised command names, each sent once by the first test.
const char* const TODOS[] = {
    "criar_colecao",     "abrir_colecao",
    "ver_colecao",       "salvar_item",
    "remover_item",      "removidos",
    "restaurar_item",    "tirar_foto",
    "importar_foto",     "foto",
    "estados",           "detalhes",
    "reconhecer",        "repetidas",
    "situacao_modelo",   "baixar_modelo",
    "cancelar_download", "importar_modelo",
    "gerar_relatorio",   "exportar_planilha",
    "importar_planilha", "abrir_pasta",
    "abrir_relatorio",   "abrir_link",
    "definir_idioma",    "sobre",
};

class Despacho : public ::testing::Test {
 protected:
  // IDIOMA_ATUAL is shared by all tests, so a test that switches the language would leak it into
  // the next one without both resets.
  void SetUp() override { idioma::IDIOMA_ATUAL.definir("pt-BR"); }
  void TearDown() override { idioma::IDIOMA_ATUAL.definir("pt-BR"); }
  teste::PerfilTemporario perfil;
  teste::Programa p;
};

TEST_F(Despacho, EveryCommandIsFoundByItsExactNameOnly) {
  for (const char* nome : TODOS) {
    // Read no argument successfully (bytes payload): every command is recognised and answers once.
    auto r = chamar(p.aplicacao, nome, json::object(), true);
    EXPECT_TRUE(r.tratado) << nome;
  }
  // Matching is exact: a case change, surrounding spaces, a plural, an empty name and a plugin
  // command name are all left unhandled.
  for (std::string nome : {"Foto", "foto ", " foto", "FOTO", "", "plugin:dialog|open", "fotos"}) {
    auto r = chamar(p.aplicacao, nome);
    EXPECT_FALSE(r.tratado) << nome;
  }
}

TEST_F(Despacho, ArgumentsThatCannotBeReadAreRefusedWithTheirText) {
  struct Caso {
    std::string comando;
    json args;
    bool bytes;
    std::string texto;
  };
  // Each text has the form "invalid args `<key>` for command `<command>`: <reason>". Keys are case
  // sensitive, so "Pasta" does not supply pasta. An array is read like an object lacking the key,
  // and a bytes payload cannot supply a value.
  const Caso casos[] = {
      {"foto", json::object(), false,
       "invalid args `arquivo` for command `foto`: command foto missing required key arquivo"},
      {"tirar_foto", json::object(), false,
       "invalid args `id` for command `tirar_foto`: command tirar_foto missing required key id"},
      {"tirar_foto",
       {{"id", "x"}},
       false,
       "invalid args `arquivo` for command `tirar_foto`: command tirar_foto missing required key "
       "arquivo"},
      {"remover_item",
       {{"id", 5}},
       false,
       "invalid args `id` for command `remover_item`: invalid type: integer `5`, expected a "
       "string"},
      {"definir_idioma",
       {{"codigo", nullptr}},
       false,
       "invalid args `codigo` for command `definir_idioma`: invalid type: null, expected a string"},
      {"abrir_colecao",
       {{"Pasta", "/x"}},
       false,
       "invalid args `pasta` for command `abrir_colecao`: command abrir_colecao missing required "
       "key pasta"},
      {"abrir_colecao", json::array({"/x"}), false,
       "invalid args `pasta` for command `abrir_colecao`: command abrir_colecao missing required "
       "key pasta"},
      {"estados",
       {{"tipo", "xyz"}},
       false,
       "invalid args `tipo` for command `estados`: unknown variant `xyz`, expected one of "
       "`moeda`, `cedula`, `selo`, `carta`, `medalha`, `outro`"},
      {"importar_foto",
       {{"id", "a"}, {"caminho", "/b"}, {"lado", "frente"}, {"recortar", "sim"}},
       false,
       "invalid args `recortar` for command `importar_foto`: invalid type: string \"sim\", "
       "expected a boolean"},
      {"salvar_item",
       {{"item", {{"id", ""}, {"tipo", "moeda"}}}},
       false,
       "invalid args `item` for command `salvar_item`: missing field `titulo`"},
      {"criar_colecao",
       {{"pasta", "/x"}},
       true,
       "invalid args `pasta` for command `criar_colecao`: command criar_colecao expected a value "
       "for key pasta but the IPC call used a bytes payload"},
      {"reconhecer",
       {{"id", 1.5}},
       false,
       "invalid args `id` for command `reconhecer`: invalid type: floating point `1.5`, expected a "
       "string"},
  };
  for (const auto& c : casos) {
    auto r = chamar(p.aplicacao, c.comando, c.args, c.bytes);
    ASSERT_TRUE(r.tratado);
    // Even a refused call answers exactly once, with ok false and the text as a JSON string.
    EXPECT_EQ(r.respostas, 1) << c.comando;
    EXPECT_FALSE(r.resposta.ok) << c.comando;
    EXPECT_EQ(r.valor(), json(c.texto)) << c.comando;
  }
}

TEST_F(Despacho, ARejectedCallChangesNothing) {
  const fs::path pasta = perfil.casa() / "nova";
  // Without moeda, which the successful creation further down passes, the call is refused before
  // any folder or profile file is written.
  auto r = chamar(p.aplicacao, "criar_colecao", {{"pasta", pasta.string()}, {"nome", "x"}});
  EXPECT_FALSE(r.resposta.ok);
  EXPECT_FALSE(fs::exists(pasta));
  EXPECT_FALSE(fs::exists(perfil.app_json()));

  chamar(p.aplicacao, "definir_idioma", {{"codigo", nullptr}});
  EXPECT_EQ(idioma::IDIOMA_ATUAL.ler(), "pt-BR");

  chamar(p.aplicacao, "abrir_pasta", {{"caminho", 3}});
  EXPECT_TRUE(p.lancamentos.empty());
  // Nothing was left locked.
  EXPECT_TRUE(p.aplicacao.estado().colecao.travar());
}

TEST_F(Despacho, ExtraMembersAreIgnored) {
  // A member the command does not read is ignored even with a wrong type, as url set to false
  // shows.
  auto r = chamar(p.aplicacao, "sobre", {{"x", 1}, {"url", false}});
  ASSERT_TRUE(r.resposta.ok);
  EXPECT_EQ(r.valor()["versao"], "0.1.2");
  auto d = chamar(p.aplicacao, "definir_idioma", {{"codigo", "en"}, {"outro", nullptr}});
  EXPECT_EQ(d.valor(), "en");
}

// The ten commands that need an open collection, used by both the no-collection and the
// poisoned-lock tests.
const char* const PRECISAM_DA_COLECAO[] = {
    "ver_colecao",    "foto",        "removidos",       "tirar_foto",        "remover_item",
    "restaurar_item", "salvar_item", "gerar_relatorio", "exportar_planilha", "importar_foto"};

// Arguments that each command reads successfully, so the failures checked below come from the
// collection state and not from argument errors.
json argumentos_validos(std::string_view comando) {
  if (comando == "foto") return {{"arquivo", "fotos/0123456789abcdef.jpg"}};
  if (comando == "tirar_foto") return {{"id", "abc"}, {"arquivo", "fotos/0123456789abcdef.jpg"}};
  if (comando == "remover_item" || comando == "restaurar_item") return {{"id", "abc"}};
  if (comando == "importar_foto") {
    return {{"id", "abc"}, {"caminho", "/foto.jpg"}, {"lado", ""}, {"recortar", false}};
  }
  if (comando == "salvar_item") return {{"item", {{"id", ""}, {"tipo", "moeda"}, {"titulo", "x"}}}};
  if (comando == "gerar_relatorio") {
    return {{"destino", "/nao-existe/r.html"}, {"titulo", "t"}, {"responsavel", ""}};
  }
  if (comando == "exportar_planilha") return {{"destino", "/nao-existe/p.csv"}};
  // Commands not listed read no argument.
  return json::object();
}

TEST_F(Despacho, WithoutACollectionTheCollectionCommandsSaySo) {
  for (const char* comando : PRECISAM_DA_COLECAO) {
    auto r = chamar(p.aplicacao, comando, argumentos_validos(comando));
    ASSERT_FALSE(r.resposta.ok) << comando;
    // With no collection open, the error kind is nao_e_colecao and the message travels in caminho.
    EXPECT_EQ(r.valor(), json({{"caminho", "nenhuma coleção aberta"}, {"tipo", "nao_e_colecao"}}))
        << comando;
  }
  // After switching to fr the same error carries the French text, so the message is looked up when
  // the call runs.
  chamar(p.aplicacao, "definir_idioma", {{"codigo", "fr"}});
  auto r = chamar(p.aplicacao, "ver_colecao");
  EXPECT_EQ(r.valor()["caminho"], idioma::traduzir("fr", "msg-nenhuma-aberta"));
  EXPECT_NE(r.valor()["caminho"], "nenhuma coleção aberta");
}

TEST_F(Despacho, APoisonedCollectionLockAnswersEveryCollectionCommand) {
  // The exception thrown while the guard is alive poisons the collection lock, and the catch keeps
  // the test going.
  try {
    auto guarda = p.aplicacao.estado().colecao.travar();
    throw std::runtime_error("a job failed while holding the collection");
  } catch (const std::runtime_error&) {
  }
  // A poisoned lock answers as a leitura error with an empty caminho.
  const json envenenada = {{"caminho", ""},
                           {"mensagem", "poisoned lock: another task failed inside"},
                           {"tipo", "leitura"}};
  for (const char* comando : PRECISAM_DA_COLECAO) {
    auto r = chamar(p.aplicacao, comando, argumentos_validos(comando));
    EXPECT_EQ(r.valor(), envenenada) << comando;
  }
  // Creating and opening answer it too, at the swap.
  const fs::path pasta = perfil.casa() / "c";
  auto criada = chamar(p.aplicacao, "criar_colecao",
                       {{"pasta", pasta.string()}, {"nome", "n"}, {"moeda", "BRL"}});
  // The new collection's files are written first; the poisoned error appears only when the
  // collection is swapped in.
  EXPECT_EQ(criada.valor(), envenenada);
  EXPECT_TRUE(fs::exists(pasta / "colecao.json"));
  EXPECT_TRUE(fs::exists(perfil.app_json()));  // remembered before the swap
  // Commands that need no collection still answer.
  EXPECT_TRUE(chamar(p.aplicacao, "sobre").resposta.ok);
  EXPECT_TRUE(chamar(p.aplicacao, "estados", {{"tipo", "selo"}}).resposta.ok);
}

TEST_F(Despacho, DefinirIdioma) {
  // Codes are matched regardless of case, take '_' for '-' and are trimmed. pt alone and the empty
  // code give pt-BR, pt_mz gives pt-PT, ja-JP drops its region and unknown codes give en.
  const std::pair<const char*, const char*> casos[] = {
      {"EN-us", "en"}, {"pt_mz", "pt-PT"}, {"pt", "pt-BR"}, {"", "pt-BR"},
      {"zz", "en"},    {"ja-JP", "ja"},    {" fr ", "fr"},
  };
  for (const auto& [codigo, esperado] : casos) {
    auto r = chamar(p.aplicacao, "definir_idioma", {{"codigo", codigo}});
    ASSERT_TRUE(r.resposta.ok);
    // The answer is the chosen code as a JSON string, and IDIOMA_ATUAL holds the same code
    // afterwards.
    EXPECT_EQ(r.resposta.json, json(esperado).dump()) << codigo;
    EXPECT_EQ(idioma::IDIOMA_ATUAL.ler(), esperado);
  }
}

TEST_F(Despacho, CancelarDownloadSetsTheFlag) {
  // Two rounds show that cancelling again is harmless: each answers null and leaves cancelar set.
  for (int i = 0; i < 2; ++i) {
    auto r = chamar(p.aplicacao, "cancelar_download");
    EXPECT_TRUE(r.resposta.ok);
    EXPECT_EQ(r.resposta.json, "null");
    EXPECT_TRUE(p.aplicacao.estado().cancelar.load());
  }
}

TEST_F(Despacho, AbrirPasta) {
  teste::PastaTemporaria pasta;
  // The path holds spaces and non-ASCII characters, which must reach the launcher unchanged.
  const fs::path arquivo = pasta() / "com espaço" / "foto 1.jpg";
  teste::escrever(arquivo, "x");

  auto r = chamar(p.aplicacao, "abrir_pasta", {{"caminho", arquivo.string()}});
  EXPECT_EQ(r.resposta.json, "null");
  auto r2 = chamar(p.aplicacao, "abrir_pasta", {{"caminho", arquivo.parent_path().string()}});
  EXPECT_EQ(r2.resposta.json, "null");
  ASSERT_EQ(p.lancamentos.size(), 2u);
  // A file is launched with kind arquivo and a folder with kind pasta, each with its path as
  // given.
  EXPECT_EQ(p.lancamentos[0].como, "arquivo");
  EXPECT_EQ(p.lancamentos[0].alvo, arquivo.string());
  EXPECT_EQ(p.lancamentos[1].como, "pasta");
  EXPECT_EQ(p.lancamentos[1].alvo, arquivo.parent_path().string());

  const std::string ausente = (pasta() / "não há").string();
  auto r3 = chamar(p.aplicacao, "abrir_pasta", {{"caminho", ausente}});
  EXPECT_FALSE(r3.resposta.ok);
  // A missing path is refused with "não encontrado: " and the path, and no launch is recorded.
  EXPECT_EQ(r3.valor(), json("não encontrado: " + ausente));
  EXPECT_EQ(p.lancamentos.size(), 2u);  // nothing started
}

TEST_F(Despacho, AbrirPastaPassesOnTheLaunchersFailure) {
  teste::EventosGravados eventos;
  std::vector<teste::LancadorGravador::Chamada> chamadas;
  auto lancador = std::make_unique<teste::LancadorGravador>(&chamadas);
  lancador->falha = "No such file or directory (os error 2)";
  app::Aplicacao aplicacao(eventos, std::move(lancador));
  teste::PastaTemporaria pasta;
  auto r = chamar(aplicacao, "abrir_pasta", {{"caminho", pasta().string()}});
  EXPECT_FALSE(r.resposta.ok);
  // The launcher's own error text becomes the answer unchanged.
  EXPECT_EQ(r.valor(), json("No such file or directory (os error 2)"));
}

TEST_F(Despacho, ABodyThatFailsIsAnsweredOnceAndPoisonsWhatItHeld) {
  // A launcher that throws stands for a body that fails unexpectedly.
  class Falho final : public app::Lancador {
   public:
    // Every override throws instead of returning, so the dispatcher must catch the exception
    // itself.
    std::expected<void, std::string> abrir_pasta(const fs::path&) override {
      throw std::runtime_error("boom");
    }
    std::expected<void, std::string> mostrar_arquivo(const fs::path&) override {
      throw std::runtime_error("boom");
    }
    std::expected<void, std::string> abrir(const std::string&) override {
      throw std::runtime_error("boom");
    }
  };
  teste::EventosGravados eventos;
  app::Aplicacao aplicacao(eventos, std::make_unique<Falho>());
  teste::PastaTemporaria pasta;
  auto r = chamar(aplicacao, "abrir_pasta", {{"caminho", pasta().string()}});
  // The exception becomes exactly one answer: a leitura error whose message contains the exception
  // text.
  EXPECT_EQ(r.respostas, 1);
  ASSERT_FALSE(r.resposta.ok);
  EXPECT_EQ(r.valor()["tipo"], "leitura");
  EXPECT_EQ(r.valor()["caminho"], "");
  EXPECT_NE(r.valor()["mensagem"].get<std::string>().find("boom"), std::string::npos);
}

TEST_F(Despacho, BackgroundCommandsAnswerFromAWorker) {
  // Many at once: each answers exactly once, reading its arguments on the worker.
  std::vector<std::thread> chamadores;
  std::atomic<int> erradas{0};
  for (int i = 0; i < 16; ++i) {
    chamadores.emplace_back([&, i] {
      // Odd i send reconhecer with an integer id, which fails reading; even i send repetidas,
      // which also fails here, so every call must fail.
      auto r =
          i % 2 ? chamar(p.aplicacao, "reconhecer", {{"id", i}}) : chamar(p.aplicacao, "repetidas");
      // A call counts as wrong if it got no answer, several answers, or succeeded.
      if (r.respostas != 1 || r.resposta.ok) ++erradas;
    });
  }
  for (auto& t : chamadores) t.join();
  EXPECT_EQ(erradas.load(), 0);
}

TEST_F(Despacho, InformationAnswers) {
  auto sobre = chamar(p.aplicacao, "sobre");
  ASSERT_TRUE(sobre.resposta.ok);
  // Members in their order; ultima null on a first run.
  const auto texto = sobre.resposta.json;
  // The JSON text is checked, not just its values, because member order is part of the answer: url
  // comes first, and versao, ultima and sugerida follow one another later.
  EXPECT_TRUE(texto.starts_with("{\"url\":\"https://")) << texto;
  EXPECT_NE(texto.find(",\"versao\":\"0.1.2\",\"ultima\":null,\"sugerida\":"), std::string::npos)
      << texto;
  // On a fresh profile the suggested folder is Documents/Minha coleção under the profile's home.
  EXPECT_EQ(sobre.valor()["sugerida"], (perfil.casa() / "Documents" / "Minha coleção").string());

  auto moeda = chamar(p.aplicacao, "estados", {{"tipo", "moeda"}});
  auto medalha = chamar(p.aplicacao, "estados", {{"tipo", "medalha"}});
  ASSERT_TRUE(moeda.resposta.ok);
  // Coins and medals share the same six states.
  EXPECT_EQ(moeda.resposta.json, medalha.resposta.json);
  ASSERT_EQ(moeda.valor().size(), 6u);
  EXPECT_TRUE(moeda.resposta.json.starts_with("[{\"codigo\":\"ut\",\"sigla\":"));
  chamar(p.aplicacao, "definir_idioma", {{"codigo", "en"}});
  auto ingles = chamar(p.aplicacao, "estados", {{"tipo", "moeda"}});
  // Switching to en keeps each code and international name, but nome is translated.
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(ingles.valor()[i]["codigo"], moeda.valor()[i]["codigo"]);
    EXPECT_EQ(ingles.valor()[i]["internacional"], moeda.valor()[i]["internacional"]);
  }
  EXPECT_NE(ingles.valor()[0]["nome"], moeda.valor()[0]["nome"]);

  const json peca = {{"id", ""}, {"tipo", "moeda"}, {"titulo", "1 real"}, {"pais", "Brasil"}};
  auto detalhes = chamar(p.aplicacao, "detalhes", {{"item", peca}});
  ASSERT_TRUE(detalhes.resposta.ok);
  EXPECT_TRUE(detalhes.resposta.json.starts_with("{\"faixa\":null,\"links\":[{\"site\":"));
  EXPECT_FALSE(detalhes.valor()["links"].empty());

  json com_precos = peca;
  com_precos["referencias"] =
      json::array({{{"fonte", "a"}, {"valor", 10}, {"moeda", "BRL"}, {"vendido", true}},
                   {{"fonte", "b"}, {"valor", 20}, {"moeda", "BRL"}, {"vendido", true}}});
  auto faixa = chamar(p.aplicacao, "detalhes", {{"item", com_precos}});
  ASSERT_TRUE(faixa.resposta.ok);
  // Two sold references at 10 and 20 BRL give minimum 10, median (10+20)/2 = 15 and maximum 20,
  // with 2 used and 0 outside.
  EXPECT_TRUE(faixa.resposta.json.starts_with(
      "{\"faixa\":{\"moeda\":\"BRL\",\"minimo\":10.0,\"mediana\":15.0,\"maximo\":20.0,"
      "\"usadas\":2,\"fora\":0,"))
      << faixa.resposta.json;
}

TEST_F(Despacho, SituacaoModelo) {
  teste::PastaTemporaria modelos;
  perfil.ambiente().definir("TAMBERLY_MODELOS_PASTA", modelos().string());
  // motor is true when this variable names an existing path, here a folder, and false when it
  // names a missing file, as checked next.
  perfil.ambiente().definir("ORT_DYLIB_PATH", modelos().string());  // a folder that exists
  auto r = chamar(p.aplicacao, "situacao_modelo");
  ASSERT_TRUE(r.resposta.ok);
  EXPECT_EQ(r.resposta.json,
            "{\"instalado\":false,\"bytes\":99499129,"
            "\"nome\":\"SigLIP base (patch 16, 224 px)\",\"licenca\":\"Apache-2.0\","
            "\"pasta\":" +
                json(modelos().string()).dump() + ",\"motor\":true}");
  perfil.ambiente().definir("ORT_DYLIB_PATH", (modelos() / "nada.so").string());
  EXPECT_EQ(chamar(p.aplicacao, "situacao_modelo").valor()["motor"], false);
  // A folder whose name is not UTF-8 is shown with a replacement character.
  perfil.ambiente().definir("TAMBERLY_MODELOS_PASTA", modelos().string() + "/m\xff");
  EXPECT_EQ(chamar(p.aplicacao, "situacao_modelo").valor()["pasta"],
            modelos().string() + "/m\uFFFD");
}

}  // namespace
