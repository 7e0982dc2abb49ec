/*
 * Exercises the collection commands in `app` against a temporary profile: creating, opening,
 * saving, removing and restoring pieces, serving and taking off photos, and importing a photo.
 * Every test shares one `app::Estado`, which holds the open collection; most tests first call
 * `criar`, which creates and opens a collection, and the later commands act on that one. Each
 * command answers either an `Erro` or a JSON text, which `lida` parses. Besides the answers, the
 * tests check what reached the disk (colecao.json, copias, lixeira) and what stayed in memory
 * after a failure.
 */
#include "app/comandos.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "apoio.hpp"
#include "app/configuracao.hpp"
#include "colecao/foto.hpp"
#include "colecao/idioma.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using teste::escrever;
using teste::ler;

// The answer's JSON value: the bodies write it while they hold the collection.
json lida(const std::expected<app::RespostaJson, Erro>& r) {
  // On failure this records the error and returns a null value instead of parsing, so a failed
  // command shows up as failed comparisons later in the test rather than an exception.
  EXPECT_TRUE(r);
  return r ? json::parse(r->texto) : json();
}

class Comandos : public ::testing::Test {
 protected:
  // Error fields and messages are compared with `idioma::frase`, so the language must be fixed
  // before each test.
  void SetUp() override { idioma::IDIOMA_ATUAL.definir("pt-BR"); }
  teste::PerfilTemporario perfil;
  // Shared by every command in a test: whatever collection the last successful create or open left
  // here is the one later commands change.
  app::Estado estado;

  // Creates the collection under the profile's home and leaves it open in `estado`; EXPECT rather
  // than ASSERT, so the calling test goes on if this fails.
  fs::path criar(const std::string& nome, const std::string& moeda = "BRL") {
    const fs::path pasta = perfil.casa() / nome;
    EXPECT_TRUE(app::criar_colecao(estado, pasta.string(), nome, moeda));
    return pasta;
  }
  // Counts the entries in the copias folder; with an error_code, a missing folder gives 0 instead
  // of throwing, and the loop stops at the first error.
  std::size_t copias(const fs::path& pasta) {
    std::size_t n = 0;
    std::error_code e;
    for (auto it = fs::directory_iterator(pasta / "copias", e);
         !e && it != fs::directory_iterator(); ++it)
      ++n;
    return n;
  }
  // An empty id asks `salvar_item` to generate one; SavingANewPiece expects that generated id to
  // be 12 characters long.
  Item peca(std::string titulo, std::string id = "") {
    Item item;
    item.id = std::move(id);
    item.titulo = std::move(titulo);
    return item;
  }
};

TEST_F(Comandos, CreatingNormalisesTheCurrencyAndName) {
  struct Caso {
    std::string moeda, esperada;
  };
  // Surrounding spaces go, codes are upper-cased and a lone "€" is kept, while "EURO", "R$", "ß"
  // and the empty string all end up as BRL.
  const Caso casos[] = {{" usd ", "USD"}, {"eur", "EUR"}, {"", "BRL"}, {"EURO", "BRL"},
                        {"R$", "BRL"},    {"€", "€"},     {"ß", "BRL"}};
  int i = 0;
  for (const auto& c : casos) {
    // Each case needs its own folder, because creating in a folder that already holds a collection
    // is refused.
    const fs::path pasta = perfil.casa() / std::to_string(i++);
    auto visao = app::criar_colecao(estado, pasta.string(), "  Minhas moedas  ", c.moeda);
    ASSERT_TRUE(visao) << c.moeda;
    EXPECT_EQ(lida(visao)["moeda"], c.esperada) << c.moeda;
    EXPECT_EQ(lida(visao)["nome"], "Minhas moedas");
  }
  // A name of spaces alone is trimmed to "" and still accepted: only the currency has a fallback.
  auto vazia = app::criar_colecao(estado, (perfil.casa() / "v").string(), "   ", "BRL");
  ASSERT_TRUE(vazia);
  EXPECT_EQ(lida(vazia)["nome"], "");
}

TEST_F(Comandos, CreatingMakesTheFolderAndNeverOverwrites) {
  const fs::path funda = perfil.casa() / "a" / "b" / "c";
  auto visao = app::criar_colecao(estado, funda.string(), "Funda", "BRL");
  ASSERT_TRUE(visao);
  EXPECT_EQ(lida(visao)["pasta"], funda.string());
  EXPECT_TRUE(lida(visao)["itens"].empty());
  const std::string arquivo = ler(funda / "colecao.json");
  // These checks search the raw file, so they also pin the spacing after the colon that the file
  // is written with.
  EXPECT_NE(arquivo.find("\"versao\": 1"), std::string::npos);
  EXPECT_NE(arquivo.find("\"itens\": []"), std::string::npos);
  // A successful create also records the folder as the last collection in the settings.
  EXPECT_EQ(app::ultima_colecao(), funda.string());

  // Again in the same folder: refused, the open collection stays.
  auto de_novo = app::criar_colecao(estado, funda.string(), "Outra", "EUR");
  ASSERT_FALSE(de_novo);
  EXPECT_EQ(de_novo.error(), Erro::ja_existe(funda.string()));
  // The refused create leaves the file byte for byte as it was.
  EXPECT_EQ(ler(funda / "colecao.json"), arquivo);
  EXPECT_EQ(lida(app::ver_colecao(estado))["nome"], "Funda");

  // A folder named colecao.json counts as an existing collection.
  const fs::path com_pasta = perfil.casa() / "com-pasta";
  // Mere existence of the name is enough for the refusal, even when it is not a regular file.
  fs::create_directories(com_pasta / "colecao.json");
  EXPECT_EQ(app::criar_colecao(estado, com_pasta.string(), "x", "BRL").error().tipo,
            Erro::Tipo::ja_existe);

  // A file where the folder must be.
  escrever(perfil.casa() / "arquivo", "x");
  // No folder can be made under a regular file, so the error is `gravacao` and names the path
  // exactly as it was given.
  const std::string impossivel = (perfil.casa() / "arquivo" / "sub").string();
  auto falha = app::criar_colecao(estado, impossivel, "x", "BRL");
  ASSERT_FALSE(falha);
  EXPECT_EQ(falha.error().tipo, Erro::Tipo::gravacao);
  EXPECT_EQ(falha.error().caminho, impossivel);
  EXPECT_EQ(lida(app::ver_colecao(estado))["nome"], "Funda");
}

TEST_F(Comandos, OpeningRefusesWhatIsNotACollection) {
  const fs::path vazia = perfil.casa() / "vazia";
  fs::create_directories(vazia);
  // The error echoes the path as given, so the trailing slash survives and a missing folder gets
  // the same error as an empty one.
  for (std::string pasta :
       {vazia.string(), vazia.string() + "/", (perfil.casa() / "nada").string()}) {
    auto r = app::abrir_colecao(estado, pasta);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), Erro::nao_e_colecao(pasta));
  }

  const fs::path com_pasta = perfil.casa() / "com-pasta";
  fs::create_directories(com_pasta / "colecao.json");
  auto pasta_no_lugar = app::abrir_colecao(estado, com_pasta.string());
  ASSERT_FALSE(pasta_no_lugar);
  // A folder named colecao.json fails as `leitura` on the file's path, not as "not a collection"
  // as in the loop above.
  EXPECT_EQ(pasta_no_lugar.error().tipo, Erro::Tipo::leitura);
  EXPECT_EQ(pasta_no_lugar.error().caminho, (com_pasta / "colecao.json").string());

  const fs::path latin1 = perfil.casa() / "latin1";
  escrever(latin1 / "colecao.json",
           "{\"versao\":1,\"nome\":\"Cole\xe7\xe3o\",\"moeda\":\"BRL\",\"itens\":[]}");
  // The bytes are well-formed JSON but not UTF-8, and that fails as `leitura` rather than
  // `danificada`.
  auto nao_utf8 = app::abrir_colecao(estado, latin1.string());
  ASSERT_FALSE(nao_utf8);
  EXPECT_EQ(nao_utf8.error().tipo, Erro::Tipo::leitura);
  EXPECT_EQ(nao_utf8.error().caminho, (latin1 / "colecao.json").string());

  const fs::path sem_itens = perfil.casa() / "sem-itens";
  escrever(sem_itens / "colecao.json", "{\"versao\": 1, \"nome\": \"n\", \"moeda\": \"BRL\"}");
  auto danificada = app::abrir_colecao(estado, sem_itens.string());
  ASSERT_FALSE(danificada);
  EXPECT_EQ(danificada.error().tipo, Erro::Tipo::danificada);
  EXPECT_EQ(danificada.error().caminho, (sem_itens / "colecao.json").string());
  // A missing required field is `danificada`, and the message carries the parser's location text.
  EXPECT_TRUE(danificada.error().mensagem.starts_with("missing field `itens` at line 1 column "))
      << danificada.error().mensagem;

  EXPECT_FALSE(app::ver_colecao(estado));  // still nothing open
}

// A FIFO standing where a collection file belongs is not read and never waited for: the
// command answers at once and leaves the collection free for the next one.
TEST_F(Comandos, AFifoInPlaceOfACollectionFileIsNeverWaitedFor) {
  // The exact text every failed attempt to open a FIFO is expected to produce below.
  const std::string invalido = "Invalid argument (os error 22)";
  const fs::path a = perfil.casa() / "fila-colecao";
  fs::create_directories(a);
  ASSERT_EQ(::mkfifo((a / "colecao.json").c_str(), 0600), 0);
  // The outer result is empty when the call blocked on the given FIFO, as the assertion message
  // below reads; the inner one is the command's own answer.
  const auto aberta = teste::sem_esperar(a / "colecao.json",
                                         [&] { return app::abrir_colecao(estado, a.string()); });
  ASSERT_TRUE(aberta) << "abrir_colecao waited on colecao.json";
  ASSERT_FALSE(*aberta);
  EXPECT_EQ(aberta->error(), Erro::leitura((a / "colecao.json").string(), invalido));

  // Signatures that cannot be read are none: the collection opens without them.
  const fs::path b = criar("fila-assinaturas");
  // The collection was created without the FIFO, so only the signatures file is unreadable on this
  // open.
  ASSERT_EQ(::mkfifo((b / "assinaturas.json").c_str(), 0600), 0);
  const auto com_fila = teste::sem_esperar(
      b / "assinaturas.json", [&] { return app::abrir_colecao(estado, b.string()); });
  ASSERT_TRUE(com_fila) << "abrir_colecao waited on assinaturas.json";
  ASSERT_TRUE(*com_fila);
  // Double dereference: the lock guard, then the optional open collection inside it.
  EXPECT_TRUE((**estado.colecao.travar())->assinaturas.empty());

  // A piece must exist first, or `remover_item` would fail as not found before it ever touched
  // removidos.json.
  ASSERT_TRUE(app::salvar_item(estado, peca("Fica", "fica")));
  ASSERT_EQ(::mkfifo((b / "removidos.json").c_str(), 0600), 0);
  const auto removido = teste::sem_esperar(b / "removidos.json",
                                           [&] { return app::remover_item(estado, "fica"); });
  ASSERT_TRUE(removido) << "remover_item waited on removidos.json";
  ASSERT_FALSE(*removido);
  // The removal fails as a read error, with the same message as the first FIFO.
  EXPECT_EQ(removido->error(), Erro::leitura((b / "removidos.json").string(), invalido));
  EXPECT_EQ(lida(app::ver_colecao(estado))["itens"].size(), 1u);  // the lock is free, the piece there
}

TEST_F(Comandos, OpeningKeepsTheVersionAndReplacesTheOpenCollection) {
  const fs::path a = criar("A");
  const fs::path b = perfil.casa() / "B";
  escrever(b / "colecao.json",
           "{\"versao\": 0, \"nome\": \"B\", \"moeda\": \"EUR\", \"itens\": []}");
  // Version 0 is older and accepted, and it is kept as 0 in memory rather than raised.
  auto visao = app::abrir_colecao(estado, b.string());
  ASSERT_TRUE(visao);
  EXPECT_EQ(lida(visao)["nome"], "B");
  EXPECT_EQ((**estado.colecao.travar())->versao, 0u);
  EXPECT_EQ(lida(app::ver_colecao(estado))["pasta"], b.string());

  escrever(b / "colecao.json",
           "{\"versao\": 2, \"nome\": \"B\", \"moeda\": \"EUR\", \"itens\": []}");
  auto nova = app::abrir_colecao(estado, b.string());
  ASSERT_FALSE(nova);
  // A version above the supported one is refused as `danificada` with the localized message, and
  // B, opened before, stays open.
  EXPECT_EQ(nova.error(),
            Erro::danificada((b / "colecao.json").string(), idioma::frase("msg-versao-mais-nova")));
  EXPECT_EQ(lida(app::ver_colecao(estado))["nome"], "B");
  // Opening another collection replaces the open one.
  EXPECT_TRUE(app::abrir_colecao(estado, a.string()));
  EXPECT_EQ(lida(app::ver_colecao(estado))["nome"], "A");
}

TEST_F(Comandos, OpeningLoadsTheSignatures) {
  const fs::path pasta = criar("Assinada");
  escrever(pasta / "assinaturas.json", R"({"a":"AACAPw==","b":"AACA","c":"AACAPw","d":""})");
  ASSERT_TRUE(app::abrir_colecao(estado, pasta.string()));
  // Only "a", decoded to one value, and "d", empty, survive; entries that do not decode are
  // dropped without failing the open.
  const Assinaturas esperadas{{"a", {1.0f}}, {"d", {}}};
  EXPECT_EQ((**estado.colecao.travar())->assinaturas, esperadas);
}

TEST_F(Comandos, SavingANewPiece) {
  const fs::path pasta = criar("Nova");
  auto salvo = app::salvar_item(estado, peca("  Dobrão  "));
  ASSERT_TRUE(salvo);
  const json par = lida(salvo);
  // The answer is a pair: the saved piece's id, then the whole collection view.
  ASSERT_EQ(par.size(), 2u);
  EXPECT_EQ(par[0].get<std::string>().size(), 12u);
  ASSERT_EQ(par[1]["itens"].size(), 1u);
  const json& guardada = par[1]["itens"].back();
  EXPECT_EQ(guardada["id"], par[0]);
  EXPECT_EQ(guardada["titulo"], "Dobrão");
  // A new piece gets the same creation and change time.
  EXPECT_EQ(guardada["criado"], guardada["alterado"]);

  // A given id that no piece has is kept.
  auto com_id = app::salvar_item(estado, peca("Vintém", "meu-id"));
  ASSERT_TRUE(com_id);
  const json outro = lida(com_id);
  // A given id that no piece holds yet is kept instead of replaced.
  EXPECT_EQ(outro[0], "meu-id");
  EXPECT_EQ(outro[1]["itens"].back()["criado"], outro[1]["itens"].back()["alterado"]);
  EXPECT_EQ(outro[1]["itens"].size(), 2u);
}

TEST_F(Comandos, ARefusedPieceChangesNothing) {
  const fs::path pasta = criar("Recusa");
  ASSERT_TRUE(app::salvar_item(estado, peca("Primeira")));
  const std::string antes = ler(pasta / "colecao.json");
  const std::size_t copias_antes = copias(pasta);

  auto em_branco = app::salvar_item(estado, peca("   "));
  ASSERT_FALSE(em_branco);
  // A title of spaces alone is refused by validation, with `campo` naming the title field in the
  // current language.
  EXPECT_EQ(em_branco.error().tipo, Erro::Tipo::invalido);
  EXPECT_EQ(em_branco.error().campo, idioma::frase("campo-titulo"));

  Item fora = peca("Fora");
  escrever(pasta / "outra" / "x.jpg", "x");
  // The photo file does exist, but its path is outside the photo folders, so it is refused on the
  // photos field.
  fora.fotos.push_back(Foto{"outra/x.jpg", "miniaturas/x.jpg", "frente", 1, 1});
  auto foto_fora = app::salvar_item(estado, fora);
  ASSERT_FALSE(foto_fora);
  EXPECT_EQ(foto_fora.error().tipo, Erro::Tipo::invalido);
  EXPECT_EQ(foto_fora.error().campo, idioma::frase("campo-fotos"));

  // Neither refusal wrote the collection or made a backup copy, so validation runs before anything
  // reaches the disk.
  EXPECT_EQ(ler(pasta / "colecao.json"), antes);
  EXPECT_EQ(copias(pasta), copias_antes);
  EXPECT_EQ(lida(app::ver_colecao(estado))["itens"].size(), 1u);
}

TEST_F(Comandos, AFailedSaveIsUndoneInMemory) {
  const fs::path pasta = criar("Falha");
  ASSERT_TRUE(app::salvar_item(estado, peca("Primeira")));
  // A folder where the copies must go makes every later save fail.
  fs::remove_all(pasta / "copias");
  // With a regular file named copias, the backup step of a save cannot write.
  escrever(pasta / "copias", "not a folder");
  auto falha = app::salvar_item(estado, peca("Segunda"));
  ASSERT_FALSE(falha);
  EXPECT_EQ(falha.error().tipo, Erro::Tipo::gravacao);
  // After the failed write the view still shows only the first piece.
  EXPECT_EQ(lida(app::ver_colecao(estado))["itens"].size(), 1u);
}

TEST_F(Comandos, PhotoAsADataAddress) {
  const fs::path pasta = criar("Fotos");
  escrever(pasta / "fotos" / "0123456789abcdef.jpg", std::string("\xff\xd8\xff\xe0", 4));
  escrever(pasta / "fotos" / "vazia.jpg", "");
  escrever(pasta / "miniaturas" / "a.jpg", "abc");

  // The address is the file's bytes in base64 behind a JPEG data prefix; a backslash separator
  // names the same file.
  EXPECT_EQ(app::foto(estado, "fotos/0123456789abcdef.jpg"), "data:image/jpeg;base64,/9j/4A==");
  EXPECT_EQ(app::foto(estado, "fotos\\0123456789abcdef.jpg"), "data:image/jpeg;base64,/9j/4A==");
  // An empty file gives the bare prefix, not an error.
  EXPECT_EQ(app::foto(estado, "fotos/vazia.jpg"), "data:image/jpeg;base64,");
  EXPECT_EQ(app::foto(estado, "miniaturas/a.jpg"), "data:image/jpeg;base64,YWJj");

  fs::create_directories(pasta / "fotos" / "pasta.jpg");
  for (const std::string& ruim :
       std::vector<std::string>{"../Fotos/colecao.json", "colecao.json", "fotos", "fotos/a/b.jpg",
                                "fotos/nada.jpg", "fotos/pasta.jpg", "/etc/passwd", "fotos/..",
                                (pasta / "fotos" / "vazia.jpg").string()}) {
    auto r = app::foto(estado, ruim);
    ASSERT_FALSE(r) << ruim;
    // Every refusal carries the same not-found message and echoes the path exactly as requested.
    EXPECT_EQ(r.error(), Erro::leitura(ruim, idioma::frase("msg-foto-nao-encontrada"))) << ruim;
  }
}

TEST_F(Comandos, TakingAPhotoOffAPiece) {
  const fs::path pasta = criar("Tirar");
  escrever(pasta / "fotos" / "a.jpg", "a");
  escrever(pasta / "miniaturas" / "a.jpg", "a");
  Item com_foto = peca("Com foto", "p");
  com_foto.fotos.push_back(Foto{"fotos/a.jpg", "miniaturas/a.jpg", "frente", 1, 1});
  ASSERT_TRUE(app::salvar_item(estado, com_foto));

  // An unknown piece id is refused before any photo is looked up.
  EXPECT_EQ(app::tirar_foto(estado, "zzz", "fotos/a.jpg").error(),
            Erro::item_nao_encontrado("zzz"));
  auto sem_foto = app::tirar_foto(estado, "p", "fotos/a.jpg");
  ASSERT_TRUE(sem_foto);
  EXPECT_TRUE(lida(sem_foto)["itens"].at(0)["fotos"].empty());
  EXPECT_FALSE(fs::exists(pasta / "fotos" / "a.jpg"));
  // The photo is moved into lixeira, not deleted, and the saved file shows the empty list.
  EXPECT_TRUE(fs::exists(pasta / "lixeira" / "a.jpg"));
  EXPECT_NE(ler(pasta / "colecao.json").find("\"fotos\": []"), std::string::npos);
}

TEST_F(Comandos, RemovingAndRestoring) {
  criar("Remocao");
  ASSERT_TRUE(app::salvar_item(estado, peca("A", "a")));
  ASSERT_TRUE(app::salvar_item(estado, peca("B", "b")));
  // `removidos` answers a list of removed pieces; none yet.
  EXPECT_EQ(app::removidos(estado)->size(), 0u);

  auto nenhum = app::remover_item(estado, "zzz");
  ASSERT_FALSE(nenhum);
  EXPECT_EQ(nenhum.error(), Erro::item_nao_encontrado("zzz"));

  auto sem_a = app::remover_item(estado, "a");
  ASSERT_TRUE(sem_a);
  ASSERT_EQ(lida(sem_a)["itens"].size(), 1u);
  ASSERT_EQ(app::removidos(estado)->size(), 1u);
  auto de_volta = app::restaurar_item(estado, "a");
  ASSERT_TRUE(de_volta);
  ASSERT_EQ(lida(de_volta)["itens"].size(), 2u);
  // A restored piece is appended, not put back where it was.
  EXPECT_EQ(lida(de_volta)["itens"].back()["id"], "a");  // back at the end of the list
  EXPECT_EQ(app::removidos(estado)->size(), 0u);
  // Once restored it is no longer among the removed, so a second restore is not found.
  EXPECT_EQ(app::restaurar_item(estado, "a").error(), Erro::item_nao_encontrado("a"));
}

TEST_F(Comandos, APhotoIsImportedPastAModelSlotThatCannotBeOpened) {
  const fs::path pasta = criar("Fotos");
  ASSERT_TRUE(app::salvar_item(estado, peca("Moeda", "p1")));
  // A 64 by 48 image of one grey value, encoded at quality 90, stands for a camera photo.
  foto::ImagemRGB imagem{64, 48, std::vector<std::uint8_t>(64 * 48 * 3, 120)};
  escrever(perfil.casa() / "a.jpg", *foto::codificar_jpeg(imagem, 90));
  // A job failed while it held the model slot.
  try {
    // The exception leaves the scope while this guard holds the slot, and the last assertion
    // expects that to leave the slot poisoned.
    auto slot = estado.modelo.travar();
    throw std::runtime_error("a job failed while holding the model");
  } catch (const std::runtime_error&) {
  }
  const auto r =
      app::tarefa_importar_foto(estado, "p1", (perfil.casa() / "a.jpg").string(), "verso", true);
  ASSERT_TRUE(r) << r.error().mensagem;
  const json importada = lida(r);
  ASSERT_EQ(importada["visao"]["itens"][0]["fotos"].size(), 1u);
  EXPECT_EQ(importada["visao"]["itens"][0]["fotos"][0]["lado"], "verso");
  EXPECT_EQ(importada["visao"]["itens"][0]["fotos"][0]["largura"], 64u);
  EXPECT_FALSE(importada["recortada"]);
  // No signatures file was written, and the slot stays poisoned afterwards.
  EXPECT_FALSE(fs::exists(pasta / "assinaturas.json"));
  EXPECT_TRUE(estado.modelo.envenenada());
}

}  // namespace
