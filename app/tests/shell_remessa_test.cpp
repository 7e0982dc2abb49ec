// Answers on their way to the page: where a list of pieces is found in an envelope, and the
// replies that send only what changed, read back as the page reads them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/shell/remessa.hpp"

namespace {

using app::shell::achar_lista;
using app::shell::ListaEnviada;
using app::shell::remessa;
using nlohmann::json;

std::string peca(const std::string& id, const std::string& notas = "n") {
  return R"({"id":")" + id + R"(","notas":")" + notas + R"(","fotos":[{"arquivo":"a.jpg"}]})";
}

std::string lista_de(const std::vector<std::string>& ids) {
  std::string s;
  for (const auto& id : ids) s += (s.empty() ? "" : ",") + peca(id);
  return s;
}

std::string vista(const std::string& pecas) {
  return R"({"ok":true,"value":{"pasta":"/c","itens":[)" + pecas +
         R"(],"resumo":{"itens":2,"estimado":{"BRL":[1.0,2.0]}}}})";
}

TEST(Remessa, FindsTheListOnlyWhereTheTextsStructureSaysSo) {
  const std::string a = peca("a"), b = peca("b", R"(},{\"id\":\" ]}],\"resumo\": \\)");
  struct Caso {
    const char* nome;
    std::string envelope;
    const char* caminho;  // nullptr: no list
  } casos[] = {
      {"view", vista(a + "," + b), R"(["value","itens"])"},
      {"saved piece", R"({"ok":true,"value":["b",{"itens":[)" + a + "," + b + R"(],"resumo":{}}]})",
       R"(["value",1,"itens"])"},
      {"imported photo",
       R"({"ok":true,"value":{"visao":{"itens":[)" + a + "," + b +
           R"(]},"avisos":[{"id":"x"},{"id":"y"}],"recortada":false}})",
       R"(["value","visao","itens"])"},
      {"a piece holding objects that begin with an id",
       vista(a + R"(,{"id":"b","parecidas":[{"id":"x"},{"id":"y"}]})"), nullptr},
      {"no piece", R"({"ok":true,"value":{"itens":[],"resumo":{}}})", nullptr},
      {"a key twice", vista(a + "," + b).insert(20, R"("itens":1,)"), nullptr},
      {"a key written with an escape", vista(a).insert(20, R"("\u0069tens":1,)"), nullptr},
      {"cut short", vista(a + "," + b).substr(0, 200), nullptr},
  };
  for (const auto& c : casos) {
    const auto l = achar_lista(c.envelope);
    if (!c.caminho) {
      EXPECT_FALSE(l) << c.nome;
      continue;
    }
    ASSERT_TRUE(l) << c.nome;
    EXPECT_EQ(l->caminho, c.caminho) << c.nome;
    ASSERT_EQ(l->pecas.size(), 2u) << c.nome;
    EXPECT_EQ(c.envelope.substr(l->pecas[0].first, l->pecas[0].second - l->pecas[0].first), a);
    EXPECT_EQ(c.envelope.substr(l->pecas[1].first, l->pecas[1].second - l->pecas[1].first), b);
    EXPECT_EQ(c.envelope[l->abre], '[') << c.nome;
    EXPECT_EQ(c.envelope[l->fecha], ']') << c.nome;
  }
}

// The page's reading of a reply (ponte.js): the value, and the list it then holds.
struct Pagina {
  std::uint64_t geracao = 0;
  json pecas = json::array();

  json ler(const std::string& resposta) {
    if (resposta[0] != '#') return json::parse(resposta);
    const auto quebra = resposta.find('\n');
    const json cabecalho = json::parse("[" + resposta.substr(1, quebra - 1) + "]");
    const auto base = cabecalho[1].get<std::uint64_t>();
    const json::json_pointer caminho(caminho_de(cabecalho[3]));
    json envelope;
    json lista = json::array();
    if (base == 0) {
      envelope = json::parse(resposta.substr(quebra + 1));
      lista = envelope.at(caminho);
    } else {
      EXPECT_EQ(base, geracao);
      std::vector<std::string> linhas;
      for (std::size_t i = quebra + 1, fim; i <= resposta.size(); i = fim + 1) {
        fim = std::min(resposta.find('\n', i), resposta.size());
        linhas.push_back(resposta.substr(i, fim - i));
      }
      envelope = json::parse(linhas[0]);
      for (std::size_t l = 1; l < linhas.size(); ++l) {
        if (linhas[l][0] != '=') {
          lista.push_back(json::parse(linhas[l]));
          continue;
        }
        const auto virgula = linhas[l].find(',');
        const auto de = std::stoul(linhas[l].substr(1, virgula - 1));
        const auto n = std::stoul(linhas[l].substr(virgula + 1));
        for (auto i = de; i < de + n; ++i) lista.push_back(pecas.at(i));
      }
      envelope[caminho] = lista;
    }
    EXPECT_EQ(lista.size(), cabecalho[2].get<std::size_t>());
    geracao = cabecalho[0].get<std::uint64_t>();
    pecas = lista;
    return envelope;
  }

  static std::string caminho_de(const json& partes) {
    std::string s;
    for (const auto& p : partes) s += "/" + (p.is_string() ? p.get<std::string>() : p.dump());
    return s;
  }
};

TEST(Remessa, AfterTheFirstViewOnlyChangedPiecesAreSent) {
  ListaEnviada enviada;
  Pagina pagina;
  const auto enviar = [&](const std::string& envelope, std::size_t blancos = 0) {
    const auto texto = remessa(std::string(blancos, ' ') + envelope, pagina.geracao, enviada);
    EXPECT_EQ(pagina.ler(*texto), json::parse(envelope));
    return *texto;
  };

  // The first view goes whole, its first line written over the blanks before it.
  const std::string primeira = vista(lista_de({"a", "b", "c", "d"}));
  const std::string inteira = enviar(primeira, 128);
  EXPECT_EQ(inteira.substr(0, inteira.find('\n')), R"(#1,0,4,["value","itens"])");
  EXPECT_EQ(inteira.size(), primeira.size() + 128);

  // A piece changed, one gone and one added: the rest are named by their places.
  const std::string segunda =
      vista(peca("a") + "," + peca("b", "mudada") + "," + peca("d") + "," + peca("e"));
  EXPECT_EQ(enviar(segunda), R"(#2,1,4,["value","itens"])"
                             "\n"
                             R"({"ok":true,"value":{"pasta":"/c","itens":[],"resumo":{"itens":2,"estimado":{"BRL":[1.0,2.0]}}}})"
                             "\n=0,1\n" +
                                 peca("b", "mudada") + "\n=3,1\n" + peca("e"));

  // Sequences read back as their texts: reordered, a saved piece's answer, an answer without a
  // list (which leaves the page's list as it was), a line break between values (sent whole).
  const std::vector<std::string> seguintes = {
      vista(lista_de({"e", "d", "b", "a"})),
      R"({"ok":true,"value":["x",{"itens":[)" + lista_de({"e", "d", "x", "b", "a"}) + R"(]}]})",
      R"({"ok":true,"value":"data:image/jpeg;base64,AAAA"})",
      R"({"ok":true,"value":{"itens":[)" + lista_de({"e", "d", "x", "b", "z"}) + "],\n" + R"("resumo":{}}})",
      vista(lista_de({"e", "d", "x", "b", "z"})),
  };
  for (const auto& envelope : seguintes) enviar(envelope);
}

TEST(Remessa, APageThatHoldsAnotherListGetsTheWholeAnswer) {
  ListaEnviada enviada;
  const std::string envelope = vista(lista_de({"a", "b"}));
  remessa(envelope, 0, enviada);
  remessa(envelope, 1, enviada);
  // A page started again holds nothing; one that missed an answer holds an older list.
  for (const std::uint64_t na_pagina : {0u, 1u, 7u}) {
    const auto texto = remessa(envelope, na_pagina, enviada);
    EXPECT_EQ(texto->substr(texto->find('\n') + 1), envelope) << na_pagina;
    EXPECT_EQ(texto->substr(0, texto->find(',') + 2), "#" + std::to_string(enviada.geracao) + ",0");
  }
}

}  // namespace
