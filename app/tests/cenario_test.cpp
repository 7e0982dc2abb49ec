// Drives the orbisle-comandos tool as the screens would drive the program, in a temporary home,
// and checks the answers, the events and the files on disk.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <map>
#include <regex>
#include <sstream>

#include "apoio.hpp"
#include "colecao/foto.hpp"
#include "colecao/idioma.hpp"
#include "colecao/tests/gerador_onnx.hpp"

// Passed to posix_spawn so the tool starts with this process's environment as it stands at spawn
// time, including the language and model variables the tests set just before a run.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the tool once over `linhas` and answers its output lines, parsed.
std::vector<json> executar(const fs::path& pasta, const std::vector<json>& linhas) {
  // Both files live in `pasta`, so each run overwrites the previous run's pair there; a test can
  // still read saida.jsonl straight from disk after the call.
  const fs::path entrada = pasta / "entrada.jsonl";
  const fs::path saida = pasta / "saida.jsonl";
  std::string texto;
  // dump() without an indent gives one compact line per request, which is the line-per-request
  // form the tool reads.
  for (const auto& l : linhas) texto += l.dump() + "\n";
  teste::escrever(entrada, texto);

  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  // Standard input comes from a finished file, so the tool sees end of input after the last
  // request and exits once every request has been answered.
  posix_spawn_file_actions_addopen(&acoes, 0, entrada.c_str(), O_RDONLY, 0);
  // O_TRUNC keeps a shorter output from being mixed with the tail of an earlier, longer
  // saida.jsonl.
  posix_spawn_file_actions_addopen(&acoes, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::string programa = ORBISLE_COMANDOS;
  // posix_spawn takes a non-const char* array, hence the copy into a std::string and data() rather
  // than the macro's literal.
  char* argv[] = {programa.data(), nullptr};
  pid_t pid = 0;
  // EXPECT and not ASSERT, because gtest's ASSERT macros can only be used in functions returning
  // void.
  EXPECT_EQ(posix_spawn(&pid, programa.c_str(), &acoes, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&acoes);
  int situacao = 0;
  // The output file is read only after the child has exited, so it holds every answer and event.
  waitpid(pid, &situacao, 0);
  // A crash, a signal or a non-zero exit status all fail the test.
  EXPECT_TRUE(WIFEXITED(situacao) && WEXITSTATUS(situacao) == 0);

  std::vector<json> respostas;
  std::istringstream linhas_saida(teste::ler(saida));
  // Each output line is parsed on its own; a line that is not JSON makes json::parse throw and
  // fails the test.
  for (std::string l; std::getline(linhas_saida, l);) respostas.push_back(json::parse(l));
  return respostas;
}

// Commands without arguments still send `"args": {}` rather than leaving the key out.
json pedido(const std::string& comando, json args = json::object()) {
  return {{"comando", comando}, {"args", std::move(args)}};
}

// The static null gives a reference that outlives the call when "ok" is missing; the failed
// expectation prints the whole answer.
const json& ok(const json& resposta) {
  EXPECT_TRUE(resposta.contains("ok")) << resposta.dump();
  static const json nada;
  return resposta.contains("ok") ? resposta["ok"] : nada;
}

// A few bytes that begin like every JPEG file.
constexpr char BYTES_JPEG[] =
    "\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xd9";
// The length argument keeps the literal's embedded zero bytes, which a plain const char*
// constructor would stop at, and drops only the terminating NUL.
const std::string JPEG(BYTES_JPEG, sizeof BYTES_JPEG - 1);

// Each test gets its own temporary home and environment, and every executar call below runs the
// tool inside that home.
class Cenario : public ::testing::Test {
 protected:
  teste::PerfilTemporario perfil;
  teste::Ambiente ambiente;
  // Fixing the language lets the expected messages be built with idioma::traduzir("pt-BR", ...)
  // and compared exactly with the tool's answers.
  void SetUp() override { ambiente.definir("ORBISLE_IDIOMA", "pt-BR"); }
};

TEST_F(Cenario, ACollectionFromCreationToReopening) {
  // A folder name with non-ASCII letters, so paths travel through the tool's JSON and back
  // unchanged.
  const fs::path pasta = perfil.casa() / "Coleções" / "Moedas";
  const std::string foto = "fotos/0123456789abcdef.jpg";
  const std::string miniatura = "miniaturas/0123456789abcdef.jpg";
  teste::escrever(pasta / foto, JPEG);
  teste::escrever(pasta / miniatura, JPEG);

  // An empty id marks a new piece: the tool assigns one. The empty creation and change dates are
  // likewise filled in by the tool.
  json peca = {{"id", ""},
               {"tipo", "moeda"},
               {"titulo", "  1 real 1994  "},
               {"pais", "Brasil"},
               {"fotos", json::array({{{"arquivo", foto},
                                       {"miniatura", miniatura},
                                       {"lado", "frente"},
                                       {"largura", 1},
                                       {"altura", 1}}})},
               {"criado", ""},
               {"alterado", ""}};

  auto r = executar(
      perfil.casa(),
      {pedido("criar_colecao",
              {{"pasta", pasta.string()}, {"nome", "  Minhas moedas  "}, {"moeda", " usd "}}),
       pedido("sobre"), pedido("salvar_item", {{"item", peca}})});
  // One answer per request, in request order, since none of these commands emits events.
  ASSERT_EQ(r.size(), 3u);
  const json criada = ok(r[0]);
  EXPECT_EQ(criada["pasta"], pasta.string());
  // Name and currency are normalised: "  Minhas moedas  " is trimmed to "Minhas moedas", and " usd
  // " is trimmed and upper-cased to "USD".
  EXPECT_EQ(criada["nome"], "Minhas moedas");
  EXPECT_EQ(criada["moeda"], "USD");
  EXPECT_EQ(criada["itens"], json::array());
  EXPECT_EQ(ok(r[1])["ultima"], pasta.string());
  // Creating a collection records it as the last one, and the app file holds only that key,
  // written compactly.
  EXPECT_EQ(teste::ler(perfil.app_json()), "{\"ultima\":" + json(pasta.string()).dump() + "}");

  const json salvo = ok(r[2]);
  ASSERT_TRUE(salvo.is_array());
  // salvar_item answers a two-element array: the piece's id, then the whole view of the
  // collection.
  ASSERT_EQ(salvo.size(), 2u);
  const std::string id = salvo[0];
  // Twelve characters from digits and lowercase letters; the class leaves out i, l, o and u.
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-hjkmnp-tv-z]{12}"))) << id;
  ASSERT_EQ(salvo[1]["itens"].size(), 1u);
  const json guardada = salvo[1]["itens"][0];
  EXPECT_EQ(guardada["id"], id);
  EXPECT_EQ(guardada["titulo"], "1 real 1994");
  // On a first save, the creation and change timestamps are the same value.
  EXPECT_EQ(guardada["criado"], guardada["alterado"]);
  EXPECT_FALSE(guardada["criado"].get<std::string>().empty());

  // Saved again with a changed title and a made-up creation date: replaced in place.
  peca = guardada;
  peca["titulo"] = "1 real 1994 (FC)";
  peca["criado"] = "2000-01-01T00:00:00+00:00";
  // Each process starts with no collection open, so every later run opens the folder first.
  r = executar(perfil.casa(),
               {pedido("abrir_colecao", {{"pasta", pasta.string()}}),
                pedido("salvar_item", {{"item", peca}}), pedido("foto", {{"arquivo", foto}}),
                pedido("remover_item", {{"id", id}}), pedido("removidos")});
  ASSERT_EQ(r.size(), 5u);
  const json resalvo = ok(r[1]);
  EXPECT_EQ(resalvo[0], id);
  ASSERT_EQ(resalvo[1]["itens"].size(), 1u);
  EXPECT_EQ(resalvo[1]["itens"][0]["titulo"], "1 real 1994 (FC)");
  // The creation date sent with the request is ignored; the stored one is kept.
  EXPECT_EQ(resalvo[1]["itens"][0]["criado"], guardada["criado"]);
  // A string comparison, which orders these timestamps only because they share one fixed-width
  // format.
  EXPECT_GE(resalvo[1]["itens"][0]["alterado"].get<std::string>(),
            guardada["alterado"].get<std::string>());

  const std::string endereco = ok(r[2]);
  // The photo comes back as a data URL whose Base64 text begins with the encoding of the JPEG's
  // opening bytes.
  EXPECT_TRUE(endereco.starts_with("data:image/jpeg;base64,/9j/")) << endereco;

  // Removing the only piece leaves an empty item list in the view.
  EXPECT_EQ(ok(r[3])["itens"], json::array());
  EXPECT_FALSE(fs::exists(pasta / foto));
  // The photo is moved, not deleted: it sits under its bare file name in lixeira, with its bytes
  // unchanged.
  EXPECT_EQ(teste::ler(pasta / "lixeira" / "0123456789abcdef.jpg"), JPEG);
  const json removidos = ok(r[4]);
  ASSERT_EQ(removidos.size(), 1u);
  EXPECT_EQ(removidos[0]["id"], id);
  // The removed list on disk matches the answer exactly.
  EXPECT_EQ(json::parse(teste::ler(pasta / "removidos.json")), removidos);

  // Restoring in a later process shows that the removed list and the trashed photo outlast the run
  // that removed them.
  r = executar(perfil.casa(), {pedido("abrir_colecao", {{"pasta", pasta.string()}}),
                               pedido("restaurar_item", {{"id", id}})});
  ASSERT_EQ(r.size(), 2u);
  const json restaurada = ok(r[1]);
  ASSERT_EQ(restaurada["itens"].size(), 1u);
  EXPECT_EQ(restaurada["itens"][0]["id"], id);
  EXPECT_EQ(restaurada["itens"][0]["fotos"].size(), 1u);
  // Restoring moves the photo back to its old path with the same bytes.
  EXPECT_EQ(teste::ler(pasta / foto), JPEG);

  // The files on disk.
  const json colecao = json::parse(teste::ler(pasta / "colecao.json"));
  // The file on disk carries a format version, and 1 is what this program writes.
  EXPECT_EQ(colecao["versao"], 1);
  EXPECT_EQ(colecao["nome"], "Minhas moedas");
  EXPECT_EQ(colecao["moeda"], "USD");
  EXPECT_EQ(colecao["itens"], restaurada["itens"]);
  // The file is written indented by two spaces, with versao as the first key.
  EXPECT_TRUE(teste::ler(pasta / "colecao.json").starts_with("{\n  \"versao\": 1,"));
  std::size_t copias = 0;
  // Only regular files are counted, so any folders inside copias don't change the count.
  for (const auto& e : fs::directory_iterator(pasta / "copias")) copias += e.is_regular_file();
  // One per save after the first (new piece, replaced, removed, restored); copies are named to
  // the millisecond, so two saves within one millisecond share a name.
  EXPECT_GE(copias, 1u);
  EXPECT_LE(copias, 4u);
  // After the restore the removed list is empty again, both in memory and on disk.
  EXPECT_EQ(json::parse(teste::ler(pasta / "removidos.json")), json::array());

  // A new process opens the folder from disk and sees the same view.
  r = executar(perfil.casa(),
               {pedido("sobre"), pedido("abrir_colecao", {{"pasta", pasta.string()}})});
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(ok(r[0])["ultima"], pasta.string());
  // Reopening from disk gives exactly the same view that the restore answered.
  EXPECT_EQ(ok(r[1]), restaurada);
}

TEST_F(Cenario, ANewerCollectionFileIsRefusedAndLeftUntouched) {
  const fs::path antiga = perfil.casa() / "antiga";
  const fs::path nova = perfil.casa() / "nova";
  // A version above 1 is what makes this file newer than the program can read.
  const std::string texto = "{\"versao\": 2, \"nome\": \"n\", \"moeda\": \"BRL\", \"itens\": []}\n";
  teste::escrever(nova / "colecao.json", texto);
  // The modification time is kept so the test can show the file was not rewritten, which equal
  // contents alone would not show.
  const auto antes = fs::last_write_time(nova / "colecao.json");

  auto r = executar(
      perfil.casa(),
      {pedido("criar_colecao", {{"pasta", antiga.string()}, {"nome", "A"}, {"moeda", "BRL"}}),
       pedido("abrir_colecao", {{"pasta", nova.string()}}), pedido("ver_colecao")});
  ASSERT_EQ(r.size(), 3u);
  ASSERT_TRUE(r[1].contains("erro"));
  // The refusal is a structured error naming the file, the translated message and the kind
  // "danificada".
  EXPECT_EQ(r[1]["erro"], json({{"caminho", (nova / "colecao.json").string()},
                                {"mensagem", idioma::traduzir("pt-BR", "msg-versao-mais-nova")},
                                {"tipo", "danificada"}}));
  EXPECT_EQ(teste::ler(nova / "colecao.json"), texto);
  EXPECT_EQ(fs::last_write_time(nova / "colecao.json"), antes);
  // Refusing the file creates no copias folder, so no backup copy is made of it either.
  EXPECT_FALSE(fs::exists(nova / "copias"));
  EXPECT_EQ(ok(r[2])["nome"], "A");  // the collection open before stays open
  // The refused folder does not become the last one; the earlier collection stays recorded.
  EXPECT_EQ(json::parse(teste::ler(perfil.app_json()))["ultima"], antiga.string());
}

// Every entry under `raiz` with what it holds: a file's bytes, a folder's mark.
std::map<std::string, std::string> retrato(const fs::path& raiz) {
  // A std::map keeps the keys sorted, so two snapshots compare equal whatever order the directory
  // walk visits entries in.
  std::map<std::string, std::string> entradas;
  for (const auto& e : fs::recursive_directory_iterator(raiz)) {
    const auto relativo = fs::relative(e.path(), raiz).string();
    // Folders get a fixed mark, so an added or removed empty folder also changes the snapshot.
    entradas[relativo] = e.is_regular_file() ? teste::ler(e.path()) : "<pasta>";
  }
  return entradas;
}

TEST_F(Cenario, APathHoldingANulCharacterIsRefusedBeforeAnythingIsTouched) {
  const fs::path colecao = perfil.casa() / "A";
  const fs::path io = perfil.casa() / "io";
  fs::create_directories(io);
  // The requests and answers go through the separate io folder, so it can be taken out of both
  // snapshots.
  auto r = executar(io, {pedido("criar_colecao",
                                {{"pasta", colecao.string()}, {"nome", "A"}, {"moeda", "BRL"}})});
  ASSERT_TRUE(r[0].contains("ok")) << r[0].dump();
  teste::escrever(colecao / "fotos/a.jpg", JPEG);
  // io is removed before the first snapshot and again before the second, so the two snapshots
  // differ only if a refused command changed something in the home.
  fs::remove_all(io);
  const auto antes = retrato(perfil.casa());
  fs::create_directories(io);

  // Built with a count, because the literal "\0" read as a C string would give an empty string.
  const std::string nul(1, '\0');
  const std::string casa = perfil.casa().string();
  const std::string arquivo_colecao = (colecao / "colecao.json").string();
  // The text the tool gives for a path holding a NUL, used as the message of every refusal below.
  const std::string invalido = "Invalid argument (os error 22)";
  struct Caso {
    json chamada;
    std::string caminho;  // the path as sent
    std::string forma;    // "leitura", "gravacao", or "texto" for a plain-text refusal
  };
  // The NUL sits at the end of some paths and in the middle of others, in folders, files, relative
  // photo names and export destinations.
  const std::vector<Caso> casos = {
      {pedido("criar_colecao",
              {{"pasta", casa + "/nul" + nul + "x"}, {"nome", "N"}, {"moeda", "BRL"}}),
       casa + "/nul" + nul + "x", "gravacao"},
      {pedido("abrir_colecao", {{"pasta", colecao.string() + nul}}), colecao.string() + nul,
       "leitura"},
      {pedido("abrir_colecao", {{"pasta", arquivo_colecao + nul}}), arquivo_colecao + nul,
       "leitura"},
      {pedido("foto", {{"arquivo", "fotos/a.jpg" + nul + "x"}}), "fotos/a.jpg" + nul + "x",
       "leitura"},
      {pedido("tirar_foto", {{"id", "x"}, {"arquivo", "fotos/a.jpg" + nul}}), "fotos/a.jpg" + nul,
       "leitura"},
      {pedido("importar_foto", {{"id", "x"},
                                {"caminho", (colecao / "fotos/a.jpg").string() + nul},
                                {"lado", "frente"},
                                {"recortar", false}}),
       (colecao / "fotos/a.jpg").string() + nul, "leitura"},
      {pedido("importar_modelo", {{"caminho", casa + nul + "m"}}), casa + nul + "m", "texto"},
      {pedido(
           "gerar_relatorio",
           {{"destino", casa + "/r.html" + nul + ".txt"}, {"titulo", "T"}, {"responsavel", "R"}}),
       casa + "/r.html" + nul + ".txt", "gravacao"},
      {pedido("exportar_planilha", {{"destino", arquivo_colecao + nul + ".csv"}}),
       arquivo_colecao + nul + ".csv", "gravacao"},
      {pedido("importar_planilha", {{"caminho", arquivo_colecao + nul}}), arquivo_colecao + nul,
       "leitura"},
      {pedido("abrir_pasta", {{"caminho", casa + nul + "zz"}}), casa + nul + "zz", "texto"},
      {pedido("abrir_relatorio", {{"caminho", casa + "/r.html" + nul}}), casa + "/r.html" + nul,
       "texto"},
  };
  for (const Caso& c : casos) {
    // One run each: a background command answers out of turn.
    r = executar(io, {c.chamada});
    ASSERT_EQ(r.size(), 1u);
    ASSERT_TRUE(r[0].contains("erro")) << c.chamada.dump() << " -> " << r[0].dump();
    // These commands refuse with a plain string instead of an object with path, message and kind.
    if (c.forma == "texto") {
      EXPECT_EQ(r[0]["erro"], invalido) << c.chamada.dump();
    } else {
      EXPECT_EQ(r[0]["erro"],
                json({{"caminho", c.caminho}, {"mensagem", invalido}, {"tipo", c.forma}}))
          << c.chamada.dump();
    }
  }
  fs::remove_all(io);
  // Nothing in the home was created, changed or removed by any of the twelve refusals.
  EXPECT_EQ(retrato(perfil.casa()), antes);
}

TEST_F(Cenario, ALinkedPhotoFileIsNeitherShownNorAccepted) {
  const fs::path colecao = perfil.casa() / "A";
  const fs::path io = perfil.casa() / "io";
  fs::create_directories(io);
  teste::escrever(perfil.casa() / "segredo.jpg", JPEG);
  fs::create_directories(colecao / "fotos");
  // A link inside the collection's photo folder that points at a file outside the collection.
  fs::create_symlink(perfil.casa() / "segredo.jpg", colecao / "fotos/fora.jpg");
  // A photo folder kept elsewhere through a link is the user's own choice and keeps working.
  const fs::path outro_disco = perfil.casa() / "disco";
  teste::escrever(outro_disco / "b.jpg", JPEG);
  fs::create_directory_symlink(outro_disco, colecao / "miniaturas");

  // A new piece whose only photo is the linked file.
  const json peca = {{"id", ""},
                     {"tipo", "moeda"},
                     {"titulo", "t"},
                     {"fotos", json::array({{{"arquivo", "fotos/fora.jpg"},
                                             {"miniatura", "miniaturas/fora.jpg"},
                                             {"lado", "frente"},
                                             {"largura", 1},
                                             {"altura", 1}}})}};
  // Creating the collection in the same run makes it the open one, so the three requests that
  // follow need no abrir_colecao.
  auto r = executar(
      io, {pedido("criar_colecao", {{"pasta", colecao.string()}, {"nome", "A"}, {"moeda", "BRL"}}),
           pedido("foto", {{"arquivo", "fotos/fora.jpg"}}), pedido("salvar_item", {{"item", peca}}),
           pedido("foto", {{"arquivo", "miniaturas/b.jpg"}})});
  ASSERT_EQ(r.size(), 4u);
  // The linked file is answered as missing, with the translated not-found message and the reading
  // kind.
  EXPECT_EQ(r[1]["erro"], json({{"caminho", "fotos/fora.jpg"},
                                {"mensagem", idioma::traduzir("pt-BR", "msg-foto-nao-encontrada")},
                                {"tipo", "leitura"}}));
  // A save that names the linked file is refused as invalid.
  EXPECT_EQ(r[2]["erro"]["tipo"], "invalido") << r[2].dump();
  // A file reached through the linked miniaturas folder is served normally.
  EXPECT_TRUE(ok(r[3]).get<std::string>().starts_with("data:image/jpeg;base64,/9j/"));
  // The refused save left no piece on disk.
  EXPECT_EQ(json::parse(teste::ler(colecao / "colecao.json"))["itens"], json::array());
}

TEST_F(Cenario, TheModelInstalledFromAFileOrItsFolder) {
  // A small generated model stands for the catalogue's file.
  const std::string bytes = *gerador_onnx::modelo_pequeno({.comprimento = 8, .bytes = 6000});
  const std::string sha256 = gerador_onnx::sha256(bytes);
  // The expected digest and size go into the environment before the run, so the tool checks
  // imports against this model rather than the catalogue's.
  ambiente.definir("ORBISLE_TESTE_MODELO_SHA256", sha256);
  ambiente.definir("ORBISLE_TESTE_MODELO_BYTES", std::to_string(bytes.size()));
  const fs::path pendrive = perfil.casa() / "pendrive";
  teste::escrever(pendrive / "vision_model_quantized.onnx", bytes);
  std::string outro = bytes;
  // Flipping one bit keeps the size but changes the SHA-256, so the refusal below comes from the
  // digest check alone.
  outro[100] ^= 1;
  teste::escrever(pendrive / "outro.onnx", outro);
  // The model lives in a folder under the temporary home's dados folder.
  const fs::path modelos = perfil.casa() / "dados" / "Tamberly" / "Orbisle" / "modelos";
  const fs::path instalado = modelos / "siglip-base-patch16-224-q8" / "vision_model_quantized.onnx";

  // In order: status, the altered file, the folder holding the right file, status, the installed
  // file itself, a number instead of a path, the file given directly, and status again.
  auto r = executar(
      perfil.casa(),
      {pedido("situacao_modelo"),
       pedido("importar_modelo", {{"caminho", (pendrive / "outro.onnx").string()}}),
       pedido("importar_modelo", {{"caminho", pendrive.string()}}), pedido("situacao_modelo"),
       pedido("importar_modelo", {{"caminho", instalado.string()}}),
       pedido("importar_modelo", {{"caminho", 5}}),
       pedido("importar_modelo",
              {{"caminho", (pendrive / "vision_model_quantized.onnx").string()}}),
       pedido("situacao_modelo")});
  ASSERT_EQ(r.size(), 8u);
  // Before any install the status already reports the expected size and the models folder, with
  // instalado false.
  EXPECT_EQ(ok(r[0]), json({{"bytes", bytes.size()},
                            {"instalado", false},
                            {"licenca", "Apache-2.0"},
                            {"motor", true},  // the runtime library sits beside the program
                            {"nome", "SigLIP base (patch 16, 224 px)"},
                            {"pasta", modelos.string()}}));
  // A wrong file is refused with a plain string that names its path.
  EXPECT_EQ(r[1], json({{"erro", (pendrive / "outro.onnx").string() +
                                     " não é o arquivo do modelo (o tamanho ou o SHA-256 não "
                                     "confere)."}}));
  // Given a folder, the tool finds the model file inside it and answers ok with null.
  EXPECT_EQ(r[2], json({{"ok", nullptr}}));
  EXPECT_EQ(ok(r[3])["instalado"], true);
  // Importing the file already installed succeeds too.
  EXPECT_EQ(r[4], json({{"ok", nullptr}}));
  // An argument of the wrong type is refused before the command runs, with a message naming the
  // argument, the command and the types involved.
  EXPECT_EQ(r[5]["erro"],
            "invalid args `caminho` for command `importar_modelo`: invalid type: integer `5`, "
            "expected a string");
  EXPECT_EQ(r[6], json({{"ok", nullptr}}));
  EXPECT_EQ(ok(r[7])["instalado"], true);
  EXPECT_EQ(teste::ler(instalado), bytes);
  // Beside the model sits a file holding exactly its hexadecimal digest, with nothing after it.
  EXPECT_EQ(teste::ler(fs::path(instalado.string() + ".sha256")), sha256);
}

// Installs a small generated model as the catalogue's, for the tool's runs from now on.
void instalar_modelo(teste::PerfilTemporario& perfil, teste::Ambiente& ambiente,
                     const gerador_onnx::Pequeno& m) {
  // The model and its digest file are written straight into place, without going through
  // importar_modelo.
  const std::string bytes = *gerador_onnx::modelo_pequeno(m);
  const std::string sha256 = gerador_onnx::sha256(bytes);
  // Set on the fixture's environment, so every executar call made after this one sees them.
  ambiente.definir("ORBISLE_TESTE_MODELO_SHA256", sha256);
  ambiente.definir("ORBISLE_TESTE_MODELO_BYTES", std::to_string(bytes.size()));
  const fs::path arquivo = perfil.casa() / "dados" / "Tamberly" / "Orbisle" / "modelos" /
                           "siglip-base-patch16-224-q8" / "vision_model_quantized.onnx";
  teste::escrever(arquivo, bytes);
  teste::escrever(fs::path(arquivo.string() + ".sha256"), sha256);
}

TEST_F(Cenario, RecognitionAsksForTheModelBeforeTheCollection) {
  const json nao_baixado = {{"erro",
                             {{"mensagem", idioma::traduzir("pt-BR", "msg-modelo-nao-baixado")},
                              {"tipo", "reconhecimento"}}}};
  // With no model, both commands give the same model error even though no collection is open: the
  // model is checked first.
  auto r = executar(perfil.casa(), {pedido("reconhecer", {{"id", "x"}}), pedido("repetidas")});
  EXPECT_EQ(r, (std::vector<json>{nao_baixado, nao_baixado}));

  // Once a model is installed, the same requests fail one step later, for lack of an open
  // collection.
  instalar_modelo(perfil, ambiente, {.comprimento = 768});
  const json nenhuma = {
      {"erro",
       {{"caminho", idioma::traduzir("pt-BR", "msg-nenhuma-aberta")}, {"tipo", "nao_e_colecao"}}}};
  r = executar(perfil.casa(), {pedido("reconhecer", {{"id", "x"}}), pedido("repetidas")});
  EXPECT_EQ(r, (std::vector<json>{nenhuma, nenhuma}));
}

// A JPEG made here: 900 × 600 squares of 16 pixels in two mid tones, sharp and well lit.
std::string jpeg_de_quadrados() {
  // Three bytes per pixel, rows top to bottom and pixels left to right within a row.
  foto::ImagemRGB imagem{900, 600, std::vector<std::uint8_t>(900 * 600 * 3)};
  for (std::uint32_t y = 0; y < 600; ++y) {
    for (std::uint32_t x = 0; x < 900; ++x) {
      std::uint8_t* p = imagem.dados.data() + (y * 900 + x) * 3;
      // Alternates every 16 pixels in both directions: at x=20, y=5 the sum is 1 + 0 = 1, a light
      // square; at x=20, y=20 it is 1 + 1 = 2, a dark one.
      const bool claro = (x / 16 + y / 16) % 2;
      p[0] = claro ? 200 : 90, p[1] = claro ? 180 : 80, p[2] = claro ? 150 : 70;
    }
  }
  // Quality 92; the encoder's result is dereferenced directly.
  return *foto::codificar_jpeg(imagem, 92);
}

TEST_F(Cenario, APhotoImportedIntoAPiece) {
  const fs::path colecao = perfil.casa() / "Moedas";
  const fs::path fotos = perfil.casa() / "Fotos";
  const fs::path io = perfil.casa() / "io";
  const std::string jpeg = jpeg_de_quadrados();
  // A name with a space and an upper-case extension.
  teste::escrever(fotos / "IMG 0001.JPG", jpeg);
  // Named .png, yet the expected answer below treats its content as a known but unsupported
  // format.
  teste::escrever(fotos / "mapa.png", std::string("BM\x36\0\0\0\0\0\0\0\x36\0\0\0", 14));
  // Text under a photo name, which the tool refuses as an unknown format.
  teste::escrever(fotos / "nota.png", "uma nota, não uma foto");

  auto r = executar(
      io,
      {pedido("criar_colecao", {{"pasta", colecao.string()}, {"nome", "M"}, {"moeda", "BRL"}}),
       pedido("salvar_item", {{"item", {{"id", ""}, {"tipo", "moeda"}, {"titulo", "1 real"}}}})});
  ASSERT_EQ(r.size(), 2u);
  const std::string id = ok(r[1])[0];

  // The side is sent padded with spaces; it is stored trimmed as "frente".
  const auto importar = [&](const std::string& peca, const fs::path& caminho) {
    return pedido(
        "importar_foto",
        {{"id", peca}, {"caminho", caminho.string()}, {"lado", "  frente  "}, {"recortar", false}});
  };
  r = executar(io, {pedido("abrir_colecao", {{"pasta", colecao.string()}}),
                    importar(id, fotos / "IMG 0001.JPG")});
  ASSERT_EQ(r.size(), 2u);
  // The answer's keys in their order: the view, the warnings, the crop flag.
  const std::string linha = teste::ler(io / "saida.jsonl");
  // Skips the first line, which is the answer to abrir_colecao.
  const std::string resposta = linha.substr(linha.find('\n') + 1);
  EXPECT_TRUE(resposta.starts_with("{\"ok\":{\"visao\":{\"pasta\":")) << resposta;
  EXPECT_TRUE(resposta.ends_with("},\"avisos\":[],\"recortada\":false}}\n")) << resposta;

  // Named by the first 16 hexadecimal digits of the file's SHA-256.
  const std::string nome = gerador_onnx::sha256(jpeg).substr(0, 16);
  const json esperada = {{"arquivo", "fotos/" + nome + ".jpg"},
                         {"miniatura", "miniaturas/" + nome + ".jpg"},
                         {"lado", "frente"},
                         {"largura", 900},
                         {"altura", 600}};
  const json importada = ok(r[1]);
  EXPECT_EQ(importada["visao"]["itens"][0]["fotos"], json::array({esperada}));
  // With its photo in place, the piece no longer counts toward sem_foto.
  EXPECT_EQ(importada["visao"]["resumo"]["sem_foto"], 0);
  EXPECT_EQ(json::parse(teste::ler(colecao / "colecao.json"))["itens"][0]["fotos"],
            json::array({esperada}));
  // Both the photo and its thumbnail are stored under the same name.
  EXPECT_TRUE(fs::is_regular_file(colecao / "fotos" / (nome + ".jpg")));
  EXPECT_TRUE(fs::is_regular_file(colecao / "miniaturas" / (nome + ".jpg")));
  // The source file is copied, not moved.
  EXPECT_EQ(teste::ler(fotos / "IMG 0001.JPG"), jpeg);

  // An unknown piece is answered before the file is looked at; files that are not photos are
  // refused by what they hold, whatever their names say.
  const std::string caminho_bmp = (fotos / "mapa.png").string();
  const std::string caminho_texto = (fotos / "nota.png").string();
  const std::pair<json, json> recusas[] = {
      {importar("nenhuma", perfil.casa() / "não existe.jpg"),
       {{"id", "nenhuma"}, {"tipo", "item_nao_encontrado"}}},
      {importar(id, caminho_bmp),
       {{"caminho", caminho_bmp},
        {"mensagem", idioma::traduzir("pt-BR", "msg-foto-formato-nao-suportado")},
        {"tipo", "foto_invalida"}}},
      {importar(id, caminho_texto),
       {{"caminho", caminho_texto},
        {"mensagem", idioma::traduzir("pt-BR", "msg-foto-formato-desconhecido")},
        {"tipo", "foto_invalida"}}},
  };
  for (const auto& [chamada, erro] : recusas) {
    // Each refusal gets its own run after opening, so one refusal's state cannot leak into the
    // next.
    r = executar(io, {pedido("abrir_colecao", {{"pasta", colecao.string()}}), chamada});
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1]["erro"], erro) << chamada.dump();
  }
  // After all three refusals the piece still has only the one photo.
  EXPECT_EQ(json::parse(teste::ler(colecao / "colecao.json"))["itens"][0]["fotos"].size(), 1u);
}

TEST_F(Cenario, WithAModelTheImportedPhotoGetsItsSignature) {
  // Installed before the run, so the import itself computes the photo's signature.
  instalar_modelo(perfil, ambiente, {.comprimento = 768});
  const fs::path colecao = perfil.casa() / "Moedas";
  const std::string jpeg = jpeg_de_quadrados();
  teste::escrever(perfil.casa() / "a.jpg", jpeg);
  auto r = executar(
      perfil.casa(),
      {pedido("criar_colecao", {{"pasta", colecao.string()}, {"nome", "M"}, {"moeda", "BRL"}}),
       pedido("salvar_item", {{"item", {{"id", "p1"}, {"tipo", "moeda"}, {"titulo", "x"}}}}),
       pedido("importar_foto", {{"id", "p1"},
                                {"caminho", (perfil.casa() / "a.jpg").string()},
                                {"lado", ""},
                                {"recortar", false}})});
  ASSERT_EQ(r.size(), 3u);
  ASSERT_TRUE(r[2].contains("ok")) << r[2].dump();
  // The signatures file is keyed by the photo's stored name.
  const json assinaturas = json::parse(teste::ler(colecao / "assinaturas.json"));
  ASSERT_EQ(assinaturas.size(), 1u);
  // 768 floats of 4 bytes in Base64.
  EXPECT_EQ(assinaturas[gerador_onnx::sha256(jpeg).substr(0, 16)].get<std::string>().size(), 4096u);
}

// A JPEG made here: a left-to-right blend from one colour to another, 640 × 480.
std::string jpeg_degrade(std::array<std::uint8_t, 3> de, std::array<std::uint8_t, 3> para) {
  foto::ImagemRGB imagem{640, 480, std::vector<std::uint8_t>(640 * 480 * 3)};
  for (std::uint32_t y = 0; y < 480; ++y) {
    for (std::uint32_t x = 0; x < 640; ++x) {
      for (std::size_t c = 0; c < 3; ++c) {
        // A linear blend from de at x = 0 to para at x = 639: for de 200, para 90 and x = 319,
        // (200·320 + 90·319) / 639 = 92710 / 639, which gives 145.
        imagem.dados[(y * 640 + x) * 3 + c] =
            static_cast<std::uint8_t>((de[c] * (639 - x) + para[c] * x) / 639);
      }
    }
  }
  return *foto::codificar_jpeg(imagem, 92);
}

// A collection of two pieces whose photos were imported without a model: "um" with a.jpg,
// "dois" with a.jpg (the same file) and then b.jpg. Answers the stored names of a and b.
std::pair<std::string, std::string> pecas_com_fotos(const fs::path& casa, const fs::path& colecao) {
  // Two gradients in unlike colours, so the two files differ and get different names and
  // signatures.
  const std::string a = jpeg_degrade({200, 120, 40}, {90, 60, 30});
  const std::string b = jpeg_degrade({20, 60, 200}, {220, 230, 240});
  teste::escrever(casa / "a.jpg", a);
  teste::escrever(casa / "b.jpg", b);
  const auto importar = [&](const std::string& id, const char* arquivo) {
    return pedido("importar_foto", {{"id", id},
                                    {"caminho", (casa / arquivo).string()},
                                    {"lado", "frente"},
                                    {"recortar", false}});
  };
  const json abrir = pedido("abrir_colecao", {{"pasta", colecao.string()}});
  auto r = executar(
      casa,
      {pedido("criar_colecao", {{"pasta", colecao.string()}, {"nome", "M"}, {"moeda", "BRL"}}),
       pedido("salvar_item", {{"item", {{"id", "um"}, {"tipo", "moeda"}, {"titulo", "Um"}}}}),
       pedido("salvar_item", {{"item", {{"id", "dois"}, {"tipo", "moeda"}, {"titulo", "Dois"}}}})});
  // EXPECT and not ASSERT, because this helper returns a value.
  EXPECT_EQ(r.size(), 3u);
  // One import a run, so the photos keep this order.
  for (const auto& [id, arquivo] :
       {std::pair{"um", "a.jpg"}, {"dois", "a.jpg"}, {"dois", "b.jpg"}}) {
    // Each import runs in a new process, so the collection has to be opened first every time.
    r = executar(casa, {abrir, importar(id, arquivo)});
    EXPECT_TRUE(r.size() == 2 && r[1].contains("ok")) << json(r).dump();
  }
  // No model was installed yet, so no signatures were computed during the imports.
  EXPECT_FALSE(fs::exists(colecao / "assinaturas.json"));
  // The stored names are the first 16 hexadecimal digits of each file's SHA-256.
  return {gerador_onnx::sha256(a).substr(0, 16), gerador_onnx::sha256(b).substr(0, 16)};
}

TEST_F(Cenario, DuplicatesAndRecognitionOfImportedPhotos) {
  const fs::path colecao = perfil.casa() / "Moedas";
  const auto [a, b] = pecas_com_fotos(perfil.casa(), colecao);
  // The model is installed only after the imports, so the photos are indexed later, on demand.
  instalar_modelo(perfil, ambiente, {.comprimento = 768, .grade = 4});
  const json abrir = pedido("abrir_colecao", {{"pasta", colecao.string()}});

  // Three photos to index, one of them a second use of a file: (1,3), (2,3), (3,3), then the pair.
  auto r = executar(perfil.casa(), {abrir, pedido("repetidas")});
  // The abrir_colecao answer, three progress events and the answer to repetidas.
  ASSERT_EQ(r.size(), 5u);
  for (std::uint64_t k = 1; k <= 3; ++k) {
    EXPECT_EQ(r[k],
              json({{"evento", "indexar-progresso"}, {"dados", {{"feitos", k}, {"total", 3}}}}));
  }
  const json pares = ok(r[4]);
  ASSERT_EQ(pares.size(), 1u);
  EXPECT_EQ(pares[0]["a"], "um");
  EXPECT_EQ(pares[0]["b"], "dois");
  // Both pieces hold the same a.jpg, so their signatures match and the similarity is 1.
  EXPECT_NEAR(pares[0]["semelhanca"].get<double>(), 1.0, 1e-5);
  const json assinaturas = json::parse(teste::ler(colecao / "assinaturas.json"));
  // Three photos but only two signatures: a.jpg, used twice, is stored under one name.
  EXPECT_EQ(assinaturas.size(), 2u);
  EXPECT_TRUE(assinaturas.contains(a) && assinaturas.contains(b));

  // Nothing left to index: no event; the suggestion is stored and the other piece is listed.
  r = executar(perfil.casa(), {abrir, pedido("reconhecer", {{"id", "um"}})});
  ASSERT_EQ(r.size(), 2u);
  const json reconhecido = ok(r[1]);
  // Six candidate kinds, each a two-element array of a name and a score.
  ASSERT_EQ(reconhecido["tipos"].size(), 6u);
  for (const json& par : reconhecido["tipos"]) {
    EXPECT_TRUE(par.is_array() && par.size() == 2 && par[0].is_string() && par[1].is_number());
  }
  // The suggestion is the first candidate in the list, with its score as the confidence.
  EXPECT_EQ(reconhecido["sugestao"]["tipo"], reconhecido["tipos"][0][0]);
  EXPECT_EQ(reconhecido["sugestao"]["confianca"], reconhecido["tipos"][0][1]);
  ASSERT_EQ(reconhecido["parecidas"].size(), 1u);
  const json parecida = reconhecido["parecidas"][0];
  EXPECT_EQ(parecida["item"], "dois");
  EXPECT_EQ(parecida["titulo"], "Dois");
  EXPECT_EQ(parecida["possivel_repetida"], true);
  const std::string miniatura = parecida["miniatura"];
  // The similar piece holds both photos, so its thumbnail may be either one.
  EXPECT_TRUE(miniatura == "miniaturas/" + a + ".jpg" || miniatura == "miniaturas/" + b + ".jpg");
  const json guardada = json::parse(teste::ler(colecao / "colecao.json"))["itens"][0];
  // Recognition also stores the suggestion in the piece on disk.
  EXPECT_EQ(guardada["sugestao"], reconhecido["sugestao"]);
}

// The tool driven line by line: each request written when the test chooses, the output read as
// it comes.
class FerramentaAoVivo {
 public:
  FerramentaAoVivo() {
    // One pipe carries the requests to the tool and the other carries its output back.
    int entrada[2], saida[2];
    EXPECT_EQ(::pipe(entrada), 0);
    EXPECT_EQ(::pipe(saida), 0);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    // The child reads the request pipe as standard input and writes standard output into the
    // answer pipe.
    posix_spawn_file_actions_adddup2(&acoes, entrada[0], 0);
    posix_spawn_file_actions_adddup2(&acoes, saida[1], 1);
    // Without these closes the child would hold the write end of its own input and never see the
    // end of it.
    posix_spawn_file_actions_addclose(&acoes, entrada[1]);
    posix_spawn_file_actions_addclose(&acoes, saida[0]);
    std::string programa = ORBISLE_COMANDOS;
    char* argv[] = {programa.data(), nullptr};
    EXPECT_EQ(posix_spawn(&pid_, programa.c_str(), &acoes, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&acoes);
    ::close(entrada[0]);
    ::close(saida[1]);
    // The parent keeps only the request pipe's write end and the answer pipe's read end; the
    // child's ends were closed just before.
    escrita_ = ::fdopen(entrada[1], "w");
    leitura_ = ::fdopen(saida[0], "r");
  }
  // Closing the request stream signals end of input, so the wait for the tool to exit can finish.
  ~FerramentaAoVivo() {
    if (escrita_) std::fclose(escrita_);
    std::fclose(leitura_);
    int situacao = 0;
    ::waitpid(pid_, &situacao, 0);
  }

  void enviar(const json& pedido) {
    // Flushed at once, so the tool gets each request when the test sends it, not when the buffer
    // fills.
    std::fputs((pedido.dump() + "\n").c_str(), escrita_);
    std::fflush(escrita_);
  }
  // The next output line; null at the end of the output.
  json ler() {
    char* linha = nullptr;
    std::size_t n = 0;
    // getline gives -1 at the end of the output, which is read as no line.
    const bool lida = ::getline(&linha, &n, leitura_) > 0;
    // A default json is null, which is how callers recognise the end of the output.
    json j = lida ? json::parse(linha) : json();
    std::free(linha);
    return j;
  }
  // Ends the input and answers the rest of the output.
  std::vector<json> terminar() {
    // With its input closed the tool finishes the pending work and exits, closing its output,
    // which ends the loop below.
    std::fclose(escrita_);
    // Set to null so the destructor does not close the stream a second time.
    escrita_ = nullptr;
    std::vector<json> resto;
    for (json j = ler(); !j.is_null(); j = ler()) resto.push_back(j);
    return resto;
  }

 private:
  pid_t pid_ = 0;
  std::FILE* escrita_ = nullptr;
  std::FILE* leitura_ = nullptr;
};

TEST_F(Cenario, ASaveSentWhileDuplicatesAreIndexedWaitsForThem) {
  const fs::path colecao = perfil.casa() / "Moedas";
  pecas_com_fotos(perfil.casa(), colecao);
  instalar_modelo(perfil, ambiente, {.comprimento = 768, .grade = 4});

  FerramentaAoVivo ferramenta;
  ferramenta.enviar(pedido("abrir_colecao", {{"pasta", colecao.string()}}));
  const json aberta = ok(ferramenta.ler());
  // repetidas starts indexing the three photos, and its progress events arrive as they happen.
  ferramenta.enviar(pedido("repetidas"));
  // The first photo is indexed: the job holds the collection until it has answered.
  EXPECT_EQ(ferramenta.ler(),
            json({{"evento", "indexar-progresso"}, {"dados", {{"feitos", 1}, {"total", 3}}}}));
  json peca = aberta["itens"][0];
  peca["titulo"] = "Um, renomeada";
  // This save is sent while the indexing is still under way.
  ferramenta.enviar(pedido("salvar_item", {{"item", peca}}));
  const auto resto = ferramenta.terminar();
  // Two further progress events plus the answers to repetidas and to the save.
  ASSERT_EQ(resto.size(), 4u);
  EXPECT_EQ(resto[0]["dados"]["feitos"], 2);
  EXPECT_EQ(resto[1]["dados"]["feitos"], 3);
  // Both answers after the whole indexing. The job lets go of the collection just before its
  // answer is written, so the two may come in either order.
  ASSERT_TRUE(resto[2].contains("ok") && resto[3].contains("ok"));
  // The save answers an id string first, while repetidas answers pair objects; a string there
  // means resto[3] is the save, so the pairs came first.
  const bool pares_antes = ok(resto[3])[0].is_string();
  const json& pares = ok(resto[pares_antes ? 2 : 3]);
  const json& salvo = ok(resto[pares_antes ? 3 : 2]);
  EXPECT_EQ(pares.size(), 1u);
  EXPECT_EQ(salvo[0], "um");
  // The save applied the new title even though it waited for the indexing to finish.
  EXPECT_EQ(salvo[1]["itens"][0]["titulo"], "Um, renomeada");
}

}  // namespace
