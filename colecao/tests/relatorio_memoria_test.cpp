// Files too large for the memory. This program refuses every allocation above 1 GiB, so a large
// sparse file stands for one that the memory cannot hold: reading it must fail like any
// unreadable file, never by an exception, since the commands read under the collection's lock.

#include <gtest/gtest.h>

#include <cerrno>

#include "colecao/acervo.hpp"
#include "colecao/relatorio.hpp"
#include "colecao/tests/reserva.hpp"
#include "colecao/tests/teste.hpp"
#include "colecao/visao.hpp"

void* reserva::pedir(std::size_t n) {
  if (n > (std::size_t{1} << 30)) throw std::bad_alloc();
  return de_malloc(n);
}

namespace {

namespace fs = std::filesystem;

// A file of `bytes` bytes that takes no room on the disk.
void esparso(const fs::path& caminho, std::uintmax_t bytes) {
  teste::escrever(caminho, "");
  fs::resize_file(caminho, bytes);
}

TEST(ArquivoGrandeDemais, IsAReadFailureForEveryoneWhoReadsWholeFiles) {
  teste::PastaTemporaria temporaria;
  const fs::path& pasta = temporaria();
  const std::uintmax_t GRANDE = std::uintmax_t{2} << 30;
  const std::error_code sem_memoria{ENOMEM, std::system_category()};

  const fs::path removidos = pasta / "removidos.json";
  esparso(removidos, GRANDE);
  EXPECT_EQ(acervo::ler_arquivo(removidos).error(), sem_memoria);
  EXPECT_EQ(acervo::ler_lista(removidos).error(), acervo::erro_de_leitura(removidos, sem_memoria));

  // Signatures that cannot be read are no signatures: the collection still opens.
  esparso(pasta / "assinaturas.json", GRANDE);
  EXPECT_TRUE(visao::carregar_assinaturas(pasta).empty());

  // A thumbnail that cannot be read leaves its cell empty, as a missing one does; the rest of
  // the page is written.
  esparso(pasta / "miniaturas" / "a.jpg", GRANDE);
  Colecao colecao;
  colecao.pasta = pasta;
  colecao.nome = "Moedas";
  colecao.moeda = "BRL";
  Item peca;
  peca.id = "a";
  peca.titulo = "1 real";
  peca.fotos = {Foto{"fotos/a.jpg", "miniaturas/a.jpg", "frente", 1, 1}};
  colecao.itens = {peca};
  const std::string pagina = relatorio::montar_relatorio(colecao, "Inventário", "", "2025-03-07");
  EXPECT_NE(pagina.find("1 real"), std::string::npos);
  EXPECT_EQ(pagina.find("data:image"), std::string::npos);
  EXPECT_TRUE(pagina.ends_with("</html>")) << pagina.substr(pagina.size() - 40);
}

}  // namespace
