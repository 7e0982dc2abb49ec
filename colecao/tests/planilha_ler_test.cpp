// The spreadsheet import: delimiters, quoting, headers, values, validation and round trips.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "colecao/idioma.hpp"
#include "colecao/planilha.hpp"
#include "colecao/tests/teste.hpp"

namespace {

namespace fs = std::filesystem;

class LerPlanilha : public ::testing::Test {
 protected:
  void SetUp() override { idioma::IDIOMA_ATUAL.definir("pt-BR"); }
  void TearDown() override { idioma::IDIOMA_ATUAL.definir("pt-BR"); }

  std::expected<std::vector<Item>, Erro> ler(const std::string& conteudo) {
    const fs::path arquivo = pasta() / "planilha.csv";
    // A new file each time: rewriting one in place waits for the disk on every close.
    fs::remove(arquivo);
    teste::escrever(arquivo, conteudo);
    return planilha::ler_planilha(arquivo);
  }
  // The pieces of a file that must import.
  std::vector<Item> itens(const std::string& conteudo) {
    auto r = ler(conteudo);
    EXPECT_TRUE(r) << conteudo << " -> " << (r ? "" : r.error().mensagem);
    return r ? *r : std::vector<Item>{};
  }
  // The one piece of a file with one data row.
  Item uma(const std::string& conteudo) {
    auto lidos = itens(conteudo);
    EXPECT_EQ(lidos.size(), 1u) << conteudo;
    return lidos.empty() ? Item{} : lidos.front();
  }

  teste::PastaTemporaria pasta;
};

std::vector<std::string> titulos(const std::vector<Item>& itens) {
  std::vector<std::string> r;
  for (const Item& i : itens) r.push_back(i.titulo);
  return r;
}

TEST_F(LerPlanilha, DelimiterComesFromCountingTheFirstLine) {
  const std::pair<std::string, std::vector<std::string>> casos[] = {
      // Two commas against one semicolon: ",".
      {"titulo,pais,ano;x\r\na;b,c\n", {"a;b"}},
      // One of each: ";".
      {"titulo;pais,ano\na,b;c\n", {"a,b"}},
      // A single column: ";".
      {"titulo\na,b\n", {"a,b"}},
      // Only the first line counts.
      {"titulo,a,b;c\r\nx,y;;;;\n", {"x"}},
  };
  for (const auto& [texto, esperado] : casos) EXPECT_EQ(titulos(itens(texto)), esperado) << texto;
  // Separators inside quotes count too: ";" here, so the header is one cell.
  EXPECT_FALSE(ler("titulo,\"a;b;c\"\nx,y\n"));
}

TEST_F(LerPlanilha, QuotedCellsKeepSeparatorsLineBreaksAndDoubledQuotes) {
  const Item i =
      uma("\xEF\xBB\xBF\xEF\xBB\xBFtitulo;notas;pais\r\n"
          "\"a;b\";\"linha 1\r\nlinha 2 \"\"x\"\"\";ab\"c;d\"e\r\n");
  EXPECT_EQ(i.titulo, "a;b");
  EXPECT_EQ(i.notas, "linha 1\r\nlinha 2 \"x\"");
  EXPECT_EQ(i.pais, "abc;de");  // a quotation mark opens quotes in the middle of a cell too

  // A quote still open at the end is no error; a closing quote at the very end leaves quotes.
  EXPECT_EQ(uma("titulo;notas\nx;\"aberta\n;sem fim").notas, "aberta\n;sem fim");
  EXPECT_EQ(uma("titulo;notas\nx;\"fechada\"").notas, "fechada");
  // A lone CR ends a record like LF.
  EXPECT_EQ(titulos(itens("titulo\ra\rb\r\nc")), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(LerPlanilha, HeadersInPortugueseOrEnglishAnyCaseWithOrWithoutAccents) {
  const Item i =
      uma("  NAME ;Preço pago;Face value;KM;Guardado em;Observações;Country;YEAR;Series;metal;"
          "CONSERVAÇÃO;Qtd;Currency;Purchase-Date;source;Type;ID;desconhecida\n"
          "Dobrão;R$ 1.234,56;1 real;KM#1;cofre;nota;Brasil;1900;A;ouro;mbc;2;usd;2024-01-02;"
          "feira;cédula;meu-id;x\n");
  EXPECT_EQ(i.titulo, "Dobrão");
  EXPECT_EQ(i.tipo, Tipo::cedula);
  EXPECT_EQ(i.id, "meu-id");
  EXPECT_EQ(i.valor_facial, "1 real");
  EXPECT_EQ(i.catalogo, "KM#1");
  EXPECT_EQ(i.guardado_em, "cofre");
  EXPECT_EQ(i.notas, "nota");
  EXPECT_EQ(i.pais, "Brasil");
  EXPECT_EQ(i.ano, "1900");
  EXPECT_EQ(i.serie, "A");
  EXPECT_EQ(i.material, "ouro");
  EXPECT_EQ(i.estado, "mbc");
  EXPECT_EQ(i.quantidade, 2u);
  EXPECT_EQ(i.compra, (Compra{1234.56, "USD", "2024-01-02", "feira"}));

  // Of "nome" and "title" the leftmost is the title.
  EXPECT_EQ(uma("title;nome\nA;B\n").titulo, "A");
  EXPECT_EQ(uma("nome;title\nA;B\n").titulo, "A");
}

TEST_F(LerPlanilha, WithoutATitleColumnNothingIsRead) {
  const Erro sem_titulo = Erro::invalido("planilha", "falta a coluna titulo (ou nome)");
  for (const char* texto : {"id;tipo;pais;ano;valor;km;metal;local;notas;grade;qtd;pago\nx\n",
                            "tipo\n", "{\"nome\": \"x\"}\n"}) {
    auto r = ler(texto);
    ASSERT_FALSE(r) << texto;
    EXPECT_EQ(r.error(), sem_titulo) << texto;
  }
}

TEST_F(LerPlanilha, EmptyFilesAndBlankRows) {
  for (const char* texto : {"", "\xEF\xBB\xBF", "\n\r\n;;;\n", "titulo;pais\r\n"}) {
    auto r = ler(texto);
    ASSERT_TRUE(r) << texto;
    EXPECT_TRUE(r->empty()) << texto;
  }
  // Rows without a title are skipped; blank lines take no number, a row of spaces takes one.
  EXPECT_EQ(titulos(itens("titulo;pais\n;Brasil\n\n   ;\na;\n")), std::vector<std::string>{"a"});
  auto r = ler("titulo;pago\n\n;;\n   \nx;-5\n");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().campo, "linha 3");
}

TEST_F(LerPlanilha, CellValuesAreTrimmedAndLoseLeadingApostrophes) {
  const Item i = uma("titulo;pais;ano;id\n  '''=1+1  ;' Brasil; '' ;'\n");
  EXPECT_EQ(i.titulo, "=1+1");
  EXPECT_EQ(i.pais, " Brasil");  // white space after the apostrophes stays
  EXPECT_EQ(i.ano, "");
  EXPECT_EQ(i.id.size(), 12u);  // an empty id keeps the fresh one
}

TEST_F(LerPlanilha, TypesFromNamesAndLabels) {
  const std::pair<std::string, Tipo> casos[] = {
      {"moeda", Tipo::moeda},     {" Cédula ", Tipo::cedula}, {"SELO", Tipo::selo},
      {"medalha", Tipo::medalha}, {"xyz", Tipo::outro},       {"", Tipo::outro},
      {"Banknote", Tipo::outro},
  };
  for (const auto& [tipo, esperado] : casos) {
    EXPECT_EQ(uma("titulo;tipo\nt;" + tipo + "\n").tipo, esperado) << tipo;
  }
  idioma::IDIOMA_ATUAL.definir("en");
  EXPECT_EQ(uma("titulo;tipo\nt;Banknote\n").tipo, Tipo::cedula);
}

TEST_F(LerPlanilha, GradesByCodeOrAbbreviation) {
  const std::tuple<std::string, std::string, std::optional<std::string>> casos[] = {
      {"moeda", "mbc", "mbc"},
      {"moeda", " MBC ", "mbc"},
      {"cedula", "fe", "fe"},
      {"selo", "com_charneira", "com_charneira"},
      {"moeda", "Muito bem conservada", std::nullopt},
      {"moeda", "fe", std::nullopt},  // a banknote grade is not a coin grade
      {"moeda", "", std::nullopt},
      {"moeda", "vf", std::nullopt},
  };
  for (const auto& [tipo, grau, esperado] : casos) {
    EXPECT_EQ(uma("titulo;tipo;estado\nt;" + tipo + ";" + grau + "\n").estado, esperado) << grau;
  }
  // The current language's abbreviation when the pt-BR one does not match.
  idioma::IDIOMA_ATUAL.definir("en");
  EXPECT_EQ(uma("titulo;tipo;estado\nt;moeda;VF\n").estado, "mbc");
  EXPECT_EQ(uma("titulo;tipo;estado\nt;moeda;MBC\n").estado, "mbc");
}

TEST_F(LerPlanilha, BadQuantitiesAreOne) {
  const std::pair<std::string, std::uint32_t> casos[] = {
      {"", 1},
      {"0", 1},
      {"2.5", 1},
      {"-3", 1},
      {"dois", 1},
      {"+", 1},
      {"+3", 3},
      {"007", 7},
      {"4294967295", 4294967295u},
      {"4294967296", 1},
      {"99999999999999999999999", 1},
      {"1 000", 1},
  };
  for (const auto& [qtd, esperado] : casos) {
    EXPECT_EQ(uma("titulo;qtd\nt;" + qtd + "\n").quantidade, esperado) << qtd;
  }
}

TEST_F(LerPlanilha, Amounts) {
  const std::pair<std::string, std::optional<double>> casos[] = {
      {"R$ 1.234,56", 1234.56},
      {"US$ 10.50", 10.5},
      {"US$ 7", 7},
      {"12,5", 12.5},
      {"1.234", 1.234},
      {"1,234.56", 1234.56},  // both marks: the last is the decimal one
      {"1.234.567,89", 1234567.89},
      {"R$R$ 3", 3},
      {"1e3", 1000},
      {"+2", 2},
      {"1e-400", 0},
      {"", std::nullopt},
      {"R$", std::nullopt},
      {"palavra", std::nullopt},
      {"12 reais", std::nullopt},
      {"--5", std::nullopt},
      {"nan(1)", std::nullopt},
  };
  for (const auto& [pago, esperado] : casos) {
    const Item i = uma("titulo;pago\nt;" + pago + "\n");
    ASSERT_EQ(i.compra.has_value(), esperado.has_value()) << pago;
    if (esperado) {
      EXPECT_EQ(i.compra->valor, *esperado) << pago;
      EXPECT_EQ(i.compra->moeda, "BRL") << pago;
    }
  }
}

TEST_F(LerPlanilha, ARowThatFailsValidationNamesItsLineAndImportsNothing) {
  // What the row's own validation says, in the current language.
  const auto erro_de = [](double valor, const std::string& moeda) {
    Item item = Item::novo(Tipo::moeda, "t");
    item.compra = Compra{valor, moeda, "", ""};
    std::string texto;
    idioma::texto_do_erro(item::validar_item(item).error(), texto);
    return texto;
  };
  const std::tuple<std::string, std::string, std::string> casos[] = {
      {"-5", "", erro_de(-5, "BRL")},      {"inf", "", erro_de(INFINITY, "BRL")},
      {"NaN", "", erro_de(NAN, "BRL")},    {"1e400", "", erro_de(INFINITY, "BRL")},
      {"5", "dólar", erro_de(5, "DÓLAR")},
  };
  for (const auto& [pago, moeda, mensagem] : casos) {
    auto r = ler("titulo;pago;moeda_pago\nbom;1;usd\nruim;" + pago + ";" + moeda + "\n");
    ASSERT_FALSE(r) << pago;
    EXPECT_EQ(r.error(), Erro::invalido("linha 3", mensagem)) << pago;
  }
  idioma::IDIOMA_ATUAL.definir("en");
  auto r = ler("titulo;pago\nruim;-1\n");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().campo, "line 2");
}

TEST_F(LerPlanilha, PurchaseCurrencyDateAndSource) {
  EXPECT_EQ(uma("titulo;pago;moeda_pago;data_compra;origem\nt;5;usd;ontem;feira\n").compra,
            (Compra{5, "USD", "ontem", "feira"}));
  EXPECT_EQ(uma("titulo;pago;moeda_pago\nt;5;\n").compra, (Compra{5, "BRL", "", ""}));
  EXPECT_EQ(uma("titulo;pago;moeda_pago;origem\nt;;eur;feira\n").compra, std::nullopt);
}

TEST_F(LerPlanilha, FilesThatCannotBeReadOrAreNotText) {
  auto ausente = planilha::ler_planilha(pasta() / "nada.csv");
  ASSERT_FALSE(ausente);
  EXPECT_EQ(ausente.error(), Erro::leitura((pasta() / "nada.csv").string(),
                                           "No such file or directory (os error 2)"));
  auto dir = planilha::ler_planilha(pasta());
  ASSERT_FALSE(dir);
  EXPECT_EQ(dir.error().tipo, Erro::Tipo::leitura);

  // A FIFO is refused at once instead of waiting for a writer. Should the reader wait all the
  // same, a writer comes after a few seconds so that the test fails instead of hanging.
  const fs::path fila = pasta() / "fila.csv";
  ASSERT_EQ(::mkfifo(fila.c_str(), 0600), 0);
  std::atomic<bool> lida = false;
  std::thread escritor([&] {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!lida && std::chrono::steady_clock::now() < limite) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Opening without waiting: fails when nobody reads.
    if (const int fd = ::open(fila.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
  });
  auto de_fila = planilha::ler_planilha(fila);
  lida = true;
  escritor.join();
  ASSERT_FALSE(de_fila);
  EXPECT_EQ(de_fila.error(), Erro::leitura(fila.string(), "Invalid argument (os error 22)"));

  for (const std::string& texto :
       {std::string("titulo\nS\xE3o Paulo\n"), std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}) {
    auto r = ler(texto);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), Erro::leitura((pasta() / "planilha.csv").string(),
                                       "stream did not contain valid UTF-8"));
  }
}

TEST_F(LerPlanilha, AnExportedFileImportsEveryField) {
  Item a = Item::novo(Tipo::cedula, "=10 mil réis; \"o raro\"");
  a.id = "a1b2c3d4e5f6";
  a.pais = "-Brasil";
  a.ano = "1907";
  a.valor_facial = "10,5 réis";
  a.serie = "@A";
  a.catalogo = "+P-1";
  a.material = "\tpapel";
  a.estado = "sob";
  a.quantidade = 4294967295u;
  a.compra = Compra{1234.5, "EUR", "2024-05-01", "leilão \"X\""};
  a.guardado_em = "\rgaveta";
  a.notas = "linha 1\r\nlinha 2\n\"fim\"";
  Item b = Item::novo(Tipo::outro, "sem compra");
  b.id = "zzzzzzzzzzzz";

  const fs::path arquivo = pasta() / "exportada.csv";
  teste::escrever(arquivo, planilha::montar_planilha(std::vector{a, b}));
  auto lidos = planilha::ler_planilha(arquivo);
  ASSERT_TRUE(lidos);
  ASSERT_EQ(lidos->size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    Item esperado = i == 0 ? a : b;
    // Not exported: the dates, photos, references and suggestion.
    esperado.criado = (*lidos)[i].criado;
    esperado.alterado = (*lidos)[i].alterado;
    EXPECT_EQ((*lidos)[i], esperado) << i;
  }
}

}  // namespace
