// The report and spreadsheet commands through the dispatcher, and the opening of reports and
// links with the recording launcher.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>

#include "apoio.hpp"
#include "app/comandos.hpp"
#include "colecao/idioma.hpp"
#include "colecao/links.hpp"
#include "colecao/planilha.hpp"
#include "colecao/relatorio.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using teste::chamar;

// Fixture with a temporary profile and a program; `perfil` is declared before `p`, so it is
// constructed first and destroyed last. The language is reset to pt-BR before and after every
// test, so the Portuguese messages compared below hold, and a test that switches to English does
// not carry that into the next one.
class Saidas : public ::testing::Test {
 protected:
  void SetUp() override { idioma::IDIOMA_ATUAL.definir("pt-BR"); }
  void TearDown() override { idioma::IDIOMA_ATUAL.definir("pt-BR"); }

  // A collection with two pieces, one of them with a thumbnail.
  fs::path criar() {
    // The photo and thumbnail files are written before `criar_colecao` runs on the folder; their
    // contents, "foto" and "mini", are read back by later assertions.
    const fs::path pasta = perfil.casa() / "Moedas";
    teste::escrever(pasta / "fotos" / "a.jpg", "foto");
    teste::escrever(pasta / "miniaturas" / "a.jpg", "mini");
    EXPECT_TRUE(chamar(p.aplicacao, "criar_colecao",
                       {{"pasta", pasta.string()}, {"nome", "Moedas"}, {"moeda", "BRL"}})
                    .resposta.ok);
    // The first piece has an empty id, a purchase of 2.5 BRL and one photo with a thumbnail. The
    // second has the fixed id "fixo" and a title holding a semicolon and quotes, which the import
    // test later expects to find unchanged.
    for (json peca :
         {json{{"id", ""},
               {"tipo", "moeda"},
               {"titulo", "1 real"},
               {"estado", "mbc"},
               {"compra", {{"valor", 2.5}, {"moeda", "BRL"}, {"data", ""}, {"origem", ""}}},
               {"fotos",
                {{{"arquivo", "fotos/a.jpg"},
                  {"miniatura", "miniaturas/a.jpg"},
                  {"lado", "frente"},
                  {"largura", 1},
                  {"altura", 1}}}}},
          json{{"id", "fixo"}, {"tipo", "selo"}, {"titulo", "Olho; de \"boi\""}}}) {
      EXPECT_TRUE(chamar(p.aplicacao, "salvar_item", {{"item", peca}}).resposta.ok);
    }
    return pasta;
  }

  // Returns a copy of the collection the application holds open, reached through `travar()`, so
  // tests can compare it with what the commands wrote.
  Colecao aberta() { return ***p.aplicacao.estado().colecao.travar(); }

  // Counts the entries in the `copias` folder; the import tests compare it before and after to
  // count saves. It throws if that folder does not exist.
  std::size_t copias(const fs::path& pasta) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(pasta / "copias"), {}));
  }

  teste::PerfilTemporario perfil;
  teste::Programa p;
};

TEST_F(Saidas, ReportAndSpreadsheetAreWrittenAndAnswerTheirDestination) {
  const fs::path pasta = criar();
  // A file with other content already sits at the destination, so the report must replace it
  // rather than fail.
  const fs::path relatorio = perfil.casa() / "saída" / "relatório.html";
  teste::escrever(relatorio, "antigo");
  auto r = chamar(p.aplicacao, "gerar_relatorio",
                  {{"destino", relatorio.string()}, {"titulo", "Inventário"}, {"responsavel", ""}});
  ASSERT_TRUE(r.resposta.ok) << r.resposta.json;
  EXPECT_EQ(r.valor(), relatorio.string());
  // The written file must equal exactly what `montar_relatorio` builds from the open collection
  // with the same title, an empty responsible and today's date.
  EXPECT_EQ(teste::ler(relatorio),
            relatorio::montar_relatorio(aberta(), "Inventário", "", valor::hoje()));
  // The thumbnail is embedded in the page as a JPEG data URI instead of being linked by path.
  EXPECT_NE(teste::ler(relatorio).find("src=\"data:image/jpeg;base64,bWluaQ==\""),
            std::string::npos);

  // Inside the collection folder, but not one of its files: written.
  const fs::path planilha = pasta / "planilha.csv";
  auto e = chamar(p.aplicacao, "exportar_planilha", {{"destino", planilha.string()}});
  ASSERT_TRUE(e.resposta.ok) << e.resposta.json;
  EXPECT_EQ(e.valor(), planilha.string());
  EXPECT_EQ(teste::ler(planilha), planilha::montar_planilha(aberta().itens));
  // A successful write leaves no `.gravando` temporary beside the spreadsheet.
  EXPECT_FALSE(fs::exists(pasta / ".planilha.csv.gravando"));
}

// With no collection open, both commands give the same `nao_e_colecao` answer, and no file appears
// at the destination.
TEST_F(Saidas, WithoutACollectionNothingIsWritten) {
  const fs::path destino = perfil.casa() / "r.html";
  auto r = chamar(p.aplicacao, "gerar_relatorio",
                  {{"destino", destino.string()}, {"titulo", "t"}, {"responsavel", ""}});
  EXPECT_EQ(r.valor(), json({{"caminho", "nenhuma coleção aberta"}, {"tipo", "nao_e_colecao"}}));
  auto e = chamar(p.aplicacao, "exportar_planilha", {{"destino", destino.string()}});
  EXPECT_EQ(e.valor(), r.valor());
  EXPECT_FALSE(fs::exists(destino));
}

TEST_F(Saidas, TheCollectionsOwnFilesAreNeverReplaced) {
  const fs::path pasta = criar();
  // These writes make `assinaturas.json` and a backup in `copias` exist, so refusals are checked
  // against real files as well as against absent ones like `removidos.json`.
  teste::escrever(pasta / "assinaturas.json", "{}");
  teste::escrever(pasta / "copias" / "colecao-1.json", "{}");
  const fs::path ligado = perfil.casa() / "ligado.html";
  // A symlink, a hard link and a directory symlink reach the collection's files by other paths;
  // all of them must be refused, so the check cannot rest on the path text alone.
  fs::create_symlink(pasta / "colecao.json", ligado);
  const fs::path duro = perfil.casa() / "duro.csv";
  fs::create_hard_link(pasta / "colecao.json", duro);
  const fs::path outra_fotos = perfil.casa() / "fotos-ligadas";
  fs::create_directory_symlink(pasta / "fotos", outra_fotos);

  const std::string colecao = teste::ler(pasta / "colecao.json");
  const fs::path destinos[] = {
      pasta / "colecao.json",
      pasta / "removidos.json",
      pasta / "assinaturas.json",
      pasta / "fotos" / "a.jpg",
      pasta / "miniaturas" / "novo.html",
      pasta / "copias" / "c.csv",
      pasta / "lixeira" / "x.csv",
      pasta / "copias",
      pasta / "lixeira",
      pasta / "miniaturas",
      pasta / "." / "colecao.json",
      pasta / "fotos" / ".." / "colecao.json",
      ligado,
      duro,
      outra_fotos / "r.html",
  };
  // The expected message comes from the current language's phrase table instead of being written
  // out here.
  const std::string texto = idioma::frase("msg-destino-da-colecao");
  for (const fs::path& destino : destinos) {
    for (const char* comando : {"gerar_relatorio", "exportar_planilha"}) {
      auto r = chamar(p.aplicacao, comando,
                      {{"destino", destino.string()}, {"titulo", "t"}, {"responsavel", ""}});
      // Each destination is tried with both commands, and every refusal must be a `gravacao` error
      // naming the destination as given.
      ASSERT_FALSE(r.resposta.ok) << comando << " " << destino;
      EXPECT_EQ(r.valor(),
                json({{"caminho", destino.string()}, {"mensagem", texto}, {"tipo", "gravacao"}}))
          << destino;
    }
  }
  // After all refusals, the collection file, the photo, the signatures and the symlink are as
  // before, and nothing was created where a refused name pointed.
  EXPECT_EQ(teste::ler(pasta / "colecao.json"), colecao);
  EXPECT_EQ(teste::ler(pasta / "fotos" / "a.jpg"), "foto");
  EXPECT_FALSE(fs::exists(pasta / "removidos.json"));
  EXPECT_EQ(teste::ler(pasta / "assinaturas.json"), "{}");
  EXPECT_TRUE(fs::is_symlink(ligado));
  EXPECT_FALSE(fs::exists(pasta / "miniaturas" / "novo.html"));
  // No file stands where one of the collection's folders belongs.
  EXPECT_FALSE(fs::exists(pasta / "lixeira"));
}

// The destination's parent is a regular file, so the write cannot happen. The answer must be a
// `gravacao` error, and the file in the way keeps its content.
TEST_F(Saidas, AWriteThatFailsIsTheVerifiedWritesError) {
  criar();
  teste::escrever(perfil.casa() / "arquivo", "x");
  const fs::path destino = perfil.casa() / "arquivo" / "r.html";
  auto r = chamar(p.aplicacao, "exportar_planilha", {{"destino", destino.string()}});
  ASSERT_FALSE(r.resposta.ok);
  EXPECT_EQ(r.valor()["tipo"], "gravacao");
  EXPECT_EQ(teste::ler(perfil.casa() / "arquivo"), "x");
}

TEST_F(Saidas, ImportingAddsEveryRowInOrder) {
  const fs::path pasta = criar();
  const fs::path csv = perfil.casa() / "entrada.csv";
  // Rows: "fixo" is an id already taken, and its paid value "1,5" is quoted, with a comma as the
  // decimal mark. The next row has no id. The row with an empty title is not among the three that
  // enter. The row with id "x" has a type with an accent.
  teste::escrever(csv,
                  "id,titulo,tipo,pago\nfixo,Primeira,selo,\"1,5\"\n,Segunda,,\n,,sem "
                  "título\nx,Terceira,cédula,\n");
  const std::size_t antes = copias(pasta);
  auto r = chamar(p.aplicacao, "importar_planilha", {{"caminho", csv.string()}});
  ASSERT_TRUE(r.resposta.ok) << r.resposta.json;
  const json v = r.valor();
  EXPECT_EQ(v["entraram"], 3);
  EXPECT_EQ(v["total"], 3);
  const auto& itens = v["visao"]["itens"];
  // The two existing pieces plus three imported make five, and the imported ones follow the
  // existing ones in file order.
  ASSERT_EQ(itens.size(), 5u);
  EXPECT_EQ(itens[1]["id"], "fixo");
  EXPECT_EQ(itens[1]["titulo"], "Olho; de \"boi\"");  // the existing piece is untouched
  EXPECT_EQ(itens[2]["titulo"], "Primeira");
  EXPECT_NE(itens[2]["id"], "fixo");  // a taken id is replaced
  EXPECT_EQ(itens[2]["compra"]["valor"], 1.5);
  EXPECT_EQ(itens[3]["titulo"], "Segunda");
  EXPECT_EQ(itens[4]["titulo"], "Terceira");
  EXPECT_EQ(itens[4]["id"], "x");
  EXPECT_EQ(v["visao"]["resumo"]["itens"], 5);
  EXPECT_EQ(aberta().itens.size(), 5u);
  // The whole import is saved once, not once per row.
  EXPECT_EQ(copias(pasta), antes + 1);  // one save
  // The view the import answers must match what a fresh `ver_colecao` returns.
  auto visto = chamar(p.aplicacao, "ver_colecao");
  EXPECT_EQ(visto.valor(), v["visao"]);
}

TEST_F(Saidas, ARefusedSpreadsheetChangesNothing) {
  const fs::path csv = perfil.casa() / "entrada.csv";
  teste::escrever(csv, "tipo;pais\nmoeda;Brasil\n");
  // Read before the collection is looked at: its own error even with none open.
  auto sem_colecao = chamar(p.aplicacao, "importar_planilha", {{"caminho", csv.string()}});
  EXPECT_EQ(sem_colecao.valor(), json({{"campo", "planilha"},
                                       {"mensagem", "falta a coluna titulo (ou nome)"},
                                       {"tipo", "invalido"}}));

  const fs::path pasta = criar();
  const std::string colecao = teste::ler(pasta / "colecao.json");
  const std::size_t antes = copias(pasta);
  // The cases are: no title column; a negative paid value; a byte that is not valid UTF-8; binary
  // content starting like a PNG file. The first two are `invalido`, the last two `leitura`.
  const std::pair<std::string, std::string> casos[] = {
      {"tipo;pais\nmoeda;Brasil\n", "invalido"},
      {"titulo;pago\nboa;1\nruim;-1\n", "invalido"},
      {"titulo\nS\xE3o Paulo\n", "leitura"},
      {std::string("\x89PNG\r\n\x1a\n\0\0\0\0", 12), "leitura"},
  };
  for (const auto& [conteudo, tipo] : casos) {
    teste::escrever(csv, conteudo);
    auto r = chamar(p.aplicacao, "importar_planilha", {{"caminho", csv.string()}});
    ASSERT_FALSE(r.resposta.ok) << conteudo;
    EXPECT_EQ(r.valor()["tipo"], tipo) << conteudo;
  }
  auto ausente =
      chamar(p.aplicacao, "importar_planilha", {{"caminho", (pasta / "nada.csv").string()}});
  EXPECT_EQ(ausente.valor()["tipo"], "leitura");
  // No refused import, including one of a missing file, changed the collection file, the backup
  // count or the pieces held.
  EXPECT_EQ(teste::ler(pasta / "colecao.json"), colecao);
  EXPECT_EQ(copias(pasta), antes);
  EXPECT_EQ(aberta().itens.size(), 2u);
}

TEST_F(Saidas, AbrirRelatorioOpensOnlyExistingHtmlFiles) {
  teste::PastaTemporaria pasta;
  for (const char* nome : {"a.html", "b.HTML", "c.HtMl", ".html", "d.htm", "e.html.txt", "fhtml",
                           "g.xhtml", "..html"}) {
    teste::escrever(pasta() / nome, "<p>");
  }
  fs::create_directories(pasta() / "pasta.html");
  // Only names whose extension is `.html` in any case, and that name an existing regular file,
  // open. "..html" has the extension ".html", while ".html" alone has none. A directory, a missing
  // file, a trailing slash and an empty path are refused.
  const std::pair<std::string, bool> casos[] = {
      {"a.html", true},   {"b.HTML", true},      {"c.HtMl", true},      {"..html", true},
      {".html", false},   {"d.htm", false},      {"e.html.txt", false}, {"fhtml", false},
      {"g.xhtml", false}, {"pasta.html", false}, {"nada.html", false},  {"a.html/", false},
      {"", false},
  };
  for (const auto& [nome, abre] : casos) {
    const std::string caminho = (pasta() / nome).string();
    // Cleared before each case, so only that case's launch is counted.
    p.lancamentos.clear();
    auto r = chamar(p.aplicacao, "abrir_relatorio", {{"caminho", caminho}});
    if (abre) {
      EXPECT_EQ(r.resposta.json, "null") << nome;
      ASSERT_EQ(p.lancamentos.size(), 1u) << nome;
      EXPECT_EQ(p.lancamentos[0].como, "abrir");
      EXPECT_EQ(p.lancamentos[0].alvo, caminho);
    } else {
      EXPECT_EQ(r.valor(), "não é um relatório: " + caminho) << nome;
      EXPECT_TRUE(p.lancamentos.empty()) << nome;
    }
  }

  // A relative path goes to the opener made absolute, so it can never read as an address.
  const fs::path atual = fs::current_path();
  // The working directory moves to the temporary folder so the relative path resolves there. It is
  // restored before any assertion, so a failure cannot leave it changed.
  fs::current_path(pasta());
  fs::create_directories("https:");
  teste::escrever("https:/x.html", "<p>");
  p.lancamentos.clear();
  auto relativo = chamar(p.aplicacao, "abrir_relatorio", {{"caminho", "https://x.html"}});
  fs::current_path(atual);
  EXPECT_EQ(relativo.resposta.json, "null");
  ASSERT_EQ(p.lancamentos.size(), 1u);
  EXPECT_EQ(p.lancamentos[0].alvo, (pasta() / "https://x.html").string());

  // An opener that cannot start: the system's text.
  auto* lancador = dynamic_cast<teste::LancadorGravador*>(&p.aplicacao.lancador());
  lancador->falha = "No such file or directory (os error 2)";
  auto falha = chamar(p.aplicacao, "abrir_relatorio", {{"caminho", (pasta() / "a.html").string()}});
  EXPECT_EQ(falha.valor(), "No such file or directory (os error 2)");

  // In English the refusal reads in English; "x.htm" is refused by its extension.
  idioma::IDIOMA_ATUAL.definir("en");
  auto em_ingles = chamar(p.aplicacao, "abrir_relatorio", {{"caminho", "x.htm"}});
  EXPECT_EQ(em_ingles.valor(), "not a report: x.htm");
}

TEST_F(Saidas, AbrirLinkOpensOnlyTheAllowedAddresses) {
  Item moeda = Item::novo(Tipo::moeda, "10 Reais");
  // The allowed list is the product address with and without a path, every search link built for a
  // coin, and each known origin followed by "/".
  std::vector<std::string> permitidos = {
      app::URL_DO_PRODUTO,
      std::string(app::URL_DO_PRODUTO) + "/",
      std::string(app::URL_DO_PRODUTO) + "/ajuda?x=1",
  };
  for (const LinkPesquisa& l : links::links_de_pesquisa(moeda)) permitidos.push_back(l.url);
  for (std::string_view origem : links::ORIGENS) permitidos.push_back(std::string(origem) + "/");

  std::string numista = links::links_de_pesquisa(moeda).front().url;
  std::string maiusculas = numista;
  // Uppercasing the whole address, scheme and host included, must make it refused, so matching is
  // case-sensitive.
  for (char& c : maiusculas) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string site = app::URL_DO_PRODUTO;
  // The refused cases are: an extra character after the host; a lookalike host; a port; plain
  // http; a bare origin without "/"; a userinfo trick; a quote; a newline; a carriage return; a
  // file URL; an empty string.
  const std::string recusados[] = {
      maiusculas,
      site + "x",
      site + ".evil.com/",
      site + ":8080/",
      "http://" + site.substr(8),
      "https://en.numista.com",
      "https://en.numista.com.evil.com/x",
      "https://www.ebay.com@evil.com/",
      "https://colnect.com/\"x",
      "https://colnect.com/x\ny",
      "https://colnect.com/x\r",
      "file:///etc/passwd",
      "",
  };
  for (const std::string& url : permitidos) {
    p.lancamentos.clear();
    auto r = chamar(p.aplicacao, "abrir_link", {{"url", url}});
    EXPECT_EQ(r.resposta.json, "null") << url;
    ASSERT_EQ(p.lancamentos.size(), 1u) << url;
    EXPECT_EQ(p.lancamentos[0].como, "abrir");
    EXPECT_EQ(p.lancamentos[0].alvo, url);
  }
  // Cleared once before the refused addresses, so a launch by any one of them makes the final
  // check fail.
  p.lancamentos.clear();
  for (const std::string& url : recusados) {
    auto r = chamar(p.aplicacao, "abrir_link", {{"url", url}});
    EXPECT_EQ(r.valor(), "endereço não permitido") << url;
  }
  EXPECT_TRUE(p.lancamentos.empty());

  // As with reports, a launcher failure answers with the system's text.
  auto* lancador = dynamic_cast<teste::LancadorGravador*>(&p.aplicacao.lancador());
  lancador->falha = "Permission denied (os error 13)";
  EXPECT_EQ(chamar(p.aplicacao, "abrir_link", {{"url", numista}}).valor(),
            "Permission denied (os error 13)");
}

}  // namespace
