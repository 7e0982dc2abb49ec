// The collection file: reading Dados, the saved layout and the rolling copies.

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>
#include <thread>

#include "acervo_teste.hpp"
#include "colecao/acervo.hpp"

namespace {

using acervo_teste::escrever;
using acervo_teste::ler;
using acervo_teste::PastaTemporaria;
using acervo_teste::peca;
namespace fs = std::filesystem;

// Lists every entry under the folder's copias subfolder, copy or not, sorted by name; an absent
// folder gives an empty list. The tests read the last name as the newest copy.
std::vector<std::string> copias(const fs::path& pasta) {
  std::vector<std::string> nomes;
  if (!fs::exists(pasta / "copias")) return nomes;
  for (const auto& entrada : fs::directory_iterator(pasta / "copias")) {
    nomes.push_back(entrada.path().filename().string());
  }
  std::ranges::sort(nomes);
  return nomes;
}

// The object form may carry an unknown key with nested values and list its keys in any order, and
// version 0 is accepted.
TEST(DadosDeJson, ReadsTheObjectAndTheArrayForm) {
  const auto objeto = acervo::dados_de_json(R"( {"nota": {"a": [1, {"b": null}]},
      "itens": [{"id": "a1", "tipo": "selo", "titulo": "Olho de boi"}],
      "moeda": "BRL", "versao": 0, "nome": "Selos"} )");
  ASSERT_TRUE(objeto) << objeto.error().mensagem;
  EXPECT_EQ(objeto->versao, 0u);
  EXPECT_EQ(objeto->nome, "Selos");
  EXPECT_EQ(objeto->moeda, "BRL");
  ASSERT_EQ(objeto->itens.size(), 1u);
  EXPECT_EQ(objeto->itens[0].titulo, "Olho de boi");
  EXPECT_EQ(objeto->itens[0].tipo, Tipo::selo);

  // The array form is positional: version, name, currency, then the pieces.
  const auto lista = acervo::dados_de_json(R"([1, "Moedas", "EUR", []])");
  ASSERT_TRUE(lista) << lista.error().mensagem;
  EXPECT_EQ(lista->nome, "Moedas");
  EXPECT_TRUE(lista->itens.empty());
}

// Each text must be refused with exactly the reader's message. The cases cover an empty text, a
// repeated or missing field, a version outside an unsigned 32-bit range, an array that is too
// short or too long, text after the value, a value of the wrong kind, and a piece without a type.
TEST(DadosDeJson, RefusesWhatIsNotACollectionSayingWhere) {
  struct Caso {
    std::string texto;
    std::string mensagem;
  };
  const Caso casos[] = {
      {"", "EOF while parsing a value"},
      {"  \n ", "EOF while parsing a value"},
      {R"({"versao": 1, "nome": "a", "nome": "b", "moeda": "BRL", "itens": []})",
       "duplicate field `nome`"},
      {R"({"versao": 1, "nome": "a", "itens": []})", "missing field `moeda`"},
      {R"({})", "missing field `versao`"},
      {R"({"versao": -1, "nome": "a", "moeda": "BRL", "itens": []})",
       "invalid value: integer `-1`, expected u32"},
      {R"({"versao": 4294967296, "nome": "a", "moeda": "BRL", "itens": []})",
       "invalid value: integer `4294967296`, expected u32"},
      {R"([1, "a"])", "invalid length 2, expected struct Dados with 4 elements"},
      {R"([1, "a", "BRL", [], 5])", "trailing characters"},
      {R"({"versao": 1, "nome": "a", "moeda": "BRL", "itens": []} x)", "trailing characters"},
      {R"("colecao")", "invalid type: string \"colecao\", expected struct Dados"},
      {R"({"versao": 1, "nome": "a", "moeda": "BRL", "itens": [{"id": "x"}]})",
       "missing field `tipo`"},
      {"\xEF\xBB\xBF{\"versao\": 1, \"nome\": \"a\", \"moeda\": \"BRL\", \"itens\": []}",
       "expected value"},
  };
  // Every refusal carries a line number of at least 1, even for an empty text.
  for (const Caso& caso : casos) {
    const auto lido = acervo::dados_de_json(caso.texto);
    ASSERT_FALSE(lido) << caso.texto;
    EXPECT_EQ(lido.error().mensagem, caso.mensagem) << caso.texto;
    EXPECT_GE(lido.error().linha, 1u) << caso.texto;
  }
  // The number in place of the name sits on the third line, so the reported line is 3.
  const auto lido = acervo::dados_de_json("{\n  \"versao\": 1,\n  \"nome\": 7\n}");
  ASSERT_FALSE(lido);
  EXPECT_EQ(lido.error().linha, 3u);
  // A failure with a position gets " at line L column C" appended to its message. A failure
  // without one keeps its message as is.
  EXPECT_EQ(acervo::erro_de_json("/c/colecao.json", lido.error()),
            Erro::gravacao("/c/colecao.json", lido.error().mensagem + " at line 3 column " +
                                                  std::to_string(lido.error().coluna)));
  EXPECT_EQ(acervo::erro_de_json("/c/colecao.json", json::Falha{"sem posição"}),
            Erro::gravacao("/c/colecao.json", "sem posição"));
}

// The save creates the folder itself. Keys come in a fixed order with two spaces of indent per
// level, an empty list is written as [], and there is no newline after the closing brace.
TEST(GravarColecao, FirstSaveWritesOnlyTheFileInItsLayout) {
  PastaTemporaria pasta;
  Colecao colecao{*pasta / "nova", "Moedas do avô", "BRL", 1, {}, {}};
  ASSERT_TRUE(acervo::gravar_colecao(colecao));
  EXPECT_EQ(ler(*pasta / "nova/colecao.json"),
            "{\n  \"versao\": 1,\n  \"nome\": \"Moedas do avô\",\n  \"moeda\": \"BRL\",\n"
            "  \"itens\": []\n}");
  // There is no previous file to copy on a first save, so no copias folder appears.
  EXPECT_EQ(std::distance(fs::directory_iterator(*pasta / "nova"), {}), 1);

  // This second save writes over a file, so it also leaves a copy. The check here is that a piece
  // nests two levels deeper and that the pieces read back equal.
  colecao.versao = 0;
  colecao.itens.push_back(peca("a1", "Réis"));
  ASSERT_TRUE(acervo::gravar_colecao(colecao));
  const std::string texto = ler(*pasta / "nova/colecao.json");
  EXPECT_TRUE(texto.starts_with("{\n  \"versao\": 0,\n")) << texto;
  EXPECT_TRUE(texto.find("\n  \"itens\": [\n    {\n      \"id\": \"a1\",\n") != std::string::npos)
      << texto;
  EXPECT_TRUE(texto.ends_with("\n    }\n  ]\n}")) << texto;
  const auto lido = acervo::dados_de_json(texto);
  ASSERT_TRUE(lido);
  EXPECT_EQ(lido->itens, colecao.itens);
}

// The first save leaves no copy. Each of the 21 saves after it copies the file it replaces, so one
// copy more than the twenty kept is made.
TEST(GravarColecao, KeepsTheTwentyNewestCopiesOfThePreviousFile) {
  PastaTemporaria pasta;
  Colecao colecao{*pasta, "C", "BRL", 1, {}, {}};
  ASSERT_TRUE(acervo::gravar_colecao(colecao));
  std::string primeira;
  for (int i = 1; i <= 21; ++i) {
    // Names carry milliseconds; keep the saves apart so each copy has its own name.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::string anterior = ler(*pasta / "colecao.json");
    colecao.nome = "C" + std::to_string(i);
    ASSERT_TRUE(acervo::gravar_colecao(colecao));
    const auto nomes = copias(*pasta);
    // Only one copy exists after the first of these saves, so this is the name the last save must
    // have pruned.
    if (i == 1) primeira = nomes.at(0);
    // The newest copy holds the text from before this save, not the one just written.
    EXPECT_EQ(ler(*pasta / "copias" / nomes.back()), anterior);
  }
  const auto nomes = copias(*pasta);
  EXPECT_EQ(nomes.size(), 20u);
  EXPECT_EQ(std::ranges::count(nomes, primeira), 0);
  for (const std::string& nome : nomes) {
    EXPECT_TRUE(acervo::e_copia_da_colecao(nome)) << nome;
    // The literal only supplies the length every copy's name must have.
    EXPECT_EQ(nome.size(), std::string("colecao-20260314-093012-045.json").size()) << nome;
  }
}

TEST(GravarColecao, PrunesByNameAndNeverDeletesAFolder) {
  PastaTemporaria pasta;
  escrever(*pasta / "colecao.json", "anterior");
  for (int i = 0; i < 18; ++i) {
    // i % 10 repeats in the date part while 10 + i makes each millisecond part differ. For
    // example, i = 13 gives day digit 3 and a name ending in 023, so all 18 names are distinct.
    escrever(*pasta / "copias" /
                 ("colecao-2001010" + std::to_string(i % 10) + "-000000-0" +
                  std::to_string(10 + i) + ".json"),
             "velha");
  }
  // This is a folder under a copy's name that sorts before every other copy, so it is the first to
  // be pruned.
  fs::create_directories(*pasta / "copias/colecao-19990101-000000-000.json");
  escrever(*pasta / "copias/colecao-zzz.json", "à mão");
  // This file does not look like a copy; pruning must leave it alone.
  escrever(*pasta / "copias/notas.txt", "não é cópia");

  ASSERT_TRUE(acervo::gravar_colecao(Colecao{*pasta, "C", "BRL", 1, {}, {}}));
  const auto nomes = copias(*pasta);
  // 18 old + folder + hand-made + the new copy = 21 copies: the folder is the oldest by name,
  // cannot be deleted and still counts as gone.
  EXPECT_EQ(nomes.size(), 22u);
  EXPECT_TRUE(fs::is_directory(*pasta / "copias/colecao-19990101-000000-000.json"));
  EXPECT_TRUE(fs::exists(*pasta / "copias/colecao-zzz.json"));
  EXPECT_TRUE(fs::exists(*pasta / "copias/notas.txt"));

  // A second save prunes again. The folder still blocks its own removal, and the hand-made copy
  // survives both saves.
  ASSERT_TRUE(acervo::gravar_colecao(Colecao{*pasta, "C", "BRL", 1, {}, {}}));
  const auto depois = copias(*pasta);
  EXPECT_EQ(std::ranges::count_if(depois, acervo::e_copia_da_colecao), 21);
  EXPECT_TRUE(fs::exists(*pasta / "copias/colecao-zzz.json"));
}

// When the copy of the previous file cannot be made because copias is a file, the save fails. The
// error names the copias path, and the collection file keeps its text.
TEST(GravarColecao, FailuresLeaveTheFileAsItWas) {
  PastaTemporaria pasta;
  escrever(*pasta / "a/colecao.json", "anterior");
  escrever(*pasta / "a/copias", "um arquivo no lugar da pasta");
  const auto sem_copias = acervo::gravar_colecao(Colecao{*pasta / "a", "C", "BRL", 1, {}, {}});
  ASSERT_FALSE(sem_copias);
  EXPECT_EQ(sem_copias.error().tipo, Erro::Tipo::gravacao);
  EXPECT_EQ(sem_copias.error().caminho, acervo::texto_do_caminho(*pasta / "a/copias"));
  EXPECT_EQ(ler(*pasta / "a/colecao.json"), "anterior");

  // A price that is not a number is written null and does not read back: nothing is written.
  escrever(*pasta / "b/colecao.json", "anterior");
  // The save fails with the reader's message and with the collection file's path. Neither the old
  // file nor any copy is left changed.
  Colecao colecao{*pasta / "b", "C", "BRL", 1, {peca("x", "X")}, {}};
  colecao.itens[0].compra = Compra{std::nan(""), "BRL", "", ""};
  const auto nao_le = acervo::gravar_colecao(colecao);
  ASSERT_FALSE(nao_le);
  EXPECT_EQ(nao_le.error().tipo, Erro::Tipo::gravacao);
  EXPECT_EQ(nao_le.error().caminho, acervo::texto_do_caminho(*pasta / "b/colecao.json"));
  EXPECT_TRUE(nao_le.error().mensagem.starts_with("invalid type: null, expected f64 at line "))
      << nao_le.error().mensagem;
  EXPECT_EQ(ler(*pasta / "b/colecao.json"), "anterior");
  EXPECT_TRUE(copias(*pasta / "b").empty());  // the refused save took its copy back

  // A folder where colecao.json should be cannot be copied.
  fs::create_directories(*pasta / "c/colecao.json");
  const auto pasta_no_lugar = acervo::gravar_colecao(Colecao{*pasta / "c", "C", "BRL", 1, {}, {}});
  ASSERT_FALSE(pasta_no_lugar);
  EXPECT_EQ(pasta_no_lugar.error().caminho, acervo::texto_do_caminho(*pasta / "c/copias"));
  EXPECT_TRUE(fs::is_directory(*pasta / "c/colecao.json"));
}

// Saves with this thread on one processor: the text is then written and checked in one go.
std::expected<void, Erro> gravar_num_processador(const Colecao& colecao) {
  // The thread's current processor mask, restored after the save whatever the save returns.
  cpu_set_t antes;
  ::sched_getaffinity(0, sizeof antes, &antes);
  cpu_set_t um;
  CPU_ZERO(&um);
  // Keeps only the lowest-numbered processor the mask allows.
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &antes)) {
      CPU_SET(cpu, &um);
      break;
    }
  }
  ::sched_setaffinity(0, sizeof um, &um);
  auto gravado = acervo::gravar_colecao(colecao);
  ::sched_setaffinity(0, sizeof antes, &antes);
  return gravado;
}

// Where two texts first differ; large texts are compared here rather than printed whole.
std::string primeira_diferenca(std::string_view a, std::string_view b) {
  // Returns an empty text when both are equal. Otherwise it shows up to 40 bytes of each from the
  // first difference. For example, "abc" against "abd" gives "at byte 2: c | d".
  const auto [x, y] = std::ranges::mismatch(a, b);
  if (x == a.end() && y == b.end()) return "";
  const auto i = static_cast<std::size_t>(x - a.begin());
  return "at byte " + std::to_string(i) + ": " + std::string(a.substr(i, 40)) + " | " +
         std::string(b.substr(i, 40));
}

// A large collection is written and checked in parts on several processors: the file is byte
// for byte what one writer makes on one processor, and a piece that does not read back fails
// the save with the reader's own text and position in the whole file.
TEST(GravarColecao, ALargeCollectionReadsAsOneWriterWroteIt) {
  PastaTemporaria pasta;
  Colecao colecao{*pasta / "partes", "Grande \"coleção\"", "EUR", 1, {}, {}};
  // The 5000 pieces mix escapes (backslash, quotes, tab, newline) and a non-ASCII letter. Every
  // third piece has a purchase, and each has zero to three references, so the parts the writer
  // splits differ in size and content.
  for (int i = 0; i < 5000; ++i) {
    Item item = peca("p" + std::to_string(i), "Peça \\ " + std::to_string(i) + " \u00e9");
    item.notas = std::string(i % 7, 'n') + "\n\t\"fim\"";
    if (i % 3 == 0) item.compra = Compra{0.1 * i, "BRL", "2024-01-02", "Feira"};
    for (int r = 0; r < i % 4; ++r) {
      item.referencias.push_back(Referencia{"Leilão", "", "", 1.5 + r, "BRL", {}, r % 2 == 0});
    }
    colecao.itens.push_back(std::move(item));
  }
  Colecao num_so = colecao;
  num_so.pasta = *pasta / "um";
  ASSERT_TRUE(acervo::gravar_colecao(colecao));
  // The second save writes over an existing file and so makes one copy.
  ASSERT_TRUE(acervo::gravar_colecao(colecao));  // again, over the file and with a copy
  ASSERT_TRUE(gravar_num_processador(num_so));
  const std::string antes = ler(colecao.pasta / "colecao.json");
  // The file written with several processors must equal, byte for byte, the one written pinned to
  // a single processor.
  EXPECT_EQ(primeira_diferenca(antes, ler(num_so.pasta / "colecao.json")), "");

  for (Colecao* c : {&colecao, &num_so}) {
    // This unreadable price sits deep in the list, so it falls in a later part of the file. Both
    // writers must then report the same message and position.
    c->itens[3700].referencias.push_back(
        Referencia{"Feira", "", "", std::nan(""), "BRL", {}, true});
  }
  const auto falha = acervo::gravar_colecao(colecao);
  ASSERT_FALSE(falha);
  const auto falha_num_so = gravar_num_processador(num_so);
  ASSERT_FALSE(falha_num_so);
  EXPECT_EQ(falha.error().mensagem, falha_num_so.error().mensagem);
  EXPECT_TRUE(falha.error().mensagem.starts_with("invalid type: null, expected f64 at line "))
      << falha.error().mensagem;
  // The refused save leaves the good file as it was. The copy it made is taken back, so only the
  // one from the second save remains.
  EXPECT_EQ(primeira_diferenca(ler(colecao.pasta / "colecao.json"), antes), "");
  EXPECT_EQ(copias(colecao.pasta).size(), 1u);
}

TEST(GravarColecao, FileDeletedWhileOpenIsWrittenAnewWithoutACopy) {
  PastaTemporaria pasta;
  Colecao colecao{*pasta, "C", "BRL", 1, {}, {}};
  ASSERT_TRUE(acervo::gravar_colecao(colecao));
  ASSERT_TRUE(acervo::gravar_colecao(colecao));
  ASSERT_EQ(copias(*pasta).size(), 1u);
  fs::remove(*pasta / "colecao.json");
  // With the file gone there is nothing to copy. The save writes a new file and the copy count
  // stays at one.
  ASSERT_TRUE(acervo::gravar_colecao(colecao));
  EXPECT_EQ(copias(*pasta).size(), 1u);
  EXPECT_TRUE(fs::exists(*pasta / "colecao.json"));
}

}  // namespace
