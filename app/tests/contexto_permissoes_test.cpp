/*
 * Checks the permission catalogue, the table resolved from it and the per-call check. The
 * catalogue maps each group name to its permissions and default sets. resolver_permissoes turns a
 * list of windows and named sets into a table keyed "plugin:<group>|<command>", with the grants
 * for each key. recusa_de_comando looks one call up in that table and returns either a refusal
 * text or nothing. Exact counts are pinned, so any change to the catalogue shows here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/contexto.hpp"

namespace {

using app::catalogo_de_permissoes;
using app::permissoes;
using app::recusa_de_comando;

// The rows are compared by position with one iterator walking the catalogue, so the catalogue must
// iterate in exactly this order, not just hold these keys.
TEST(Catalogo, GruposPermissoesEConjuntosPadrao) {
  struct Linha {
    const char* grupo;
    std::size_t permissoes;
    std::size_t padrao;
  };
  const Linha esperado[] = {
      {"core", 0, 9},           {"core:app", 32, 8},   {"core:event", 8, 4},
      {"core:image", 10, 5},    {"core:menu", 44, 22}, {"core:path", 16, 8},
      {"core:resources", 2, 1}, {"core:tray", 24, 12}, {"core:webview", 36, 4},
      {"core:window", 158, 28}, {"dialog", 10, 3},
  };
  const auto& catalogo = catalogo_de_permissoes();
  // Asserting the size first stops the test before the iterator could run past the end when the
  // group count differs.
  ASSERT_EQ(catalogo.size(), std::size(esperado));
  std::size_t total = 0;
  auto g = catalogo.begin();
  for (const auto& linha : esperado) {
    SCOPED_TRACE(linha.grupo);
    EXPECT_EQ(g->first, linha.grupo);
    EXPECT_EQ(g->second.permissoes.size(), linha.permissoes);
    EXPECT_EQ(g->second.padrao.size(), linha.padrao);
    total += g->second.permissoes.size();
    for (const auto& [id, p] : g->second.permissoes) {
      // Each permission allows or denies exactly one command.
      EXPECT_EQ(p.permitidos.size() + p.negados.size(), 1u) << id;
    }
    ++g;
  }
  // 0+32+8+10+44+16+2+24+36+158+10 = 340, the sum of the per-group counts above.
  EXPECT_EQ(total, 340u);

  const auto& dialogo = catalogo.at("dialog");
  // All three box permissions map to the single command message, so granting any one of them would
  // allow every box kind.
  for (const char* caixa : {"allow-ask", "allow-confirm", "allow-message"}) {
    EXPECT_EQ(dialogo.permissoes.at(caixa).permitidos, std::vector<std::string>{"message"});
  }
  EXPECT_EQ(catalogo.at("core:window").permissoes.at("allow-toggle-maximize").permitidos,
            std::vector<std::string>{"toggle_maximize"});
  EXPECT_EQ(catalogo.at("core:window").permissoes.at("deny-set-title").negados,
            std::vector<std::string>{"set_title"});
}

// The per-group counts below sum to 8+2+4+5+22+8+1+12+4+32 = 98. That is the 92 of the core
// default plus 4 window commands and 2 dialog commands.
TEST(Permissoes, TabelaResolvidaTem98ComandosParaMain) {
  const auto& tabela = permissoes().permitidos;
  ASSERT_EQ(tabela.size(), 98u);
  EXPECT_EQ(tabela.begin()->first, "plugin:app|bundle_type");
  EXPECT_EQ(tabela.rbegin()->first, "plugin:window|toggle_maximize");

  std::map<std::string, int> por_grupo;
  for (const auto& [nome, concessoes] : tabela) {
    ASSERT_TRUE(nome.starts_with("plugin:")) << nome;
    // Offset 7 skips "plugin:" and the length stops before '|', so "plugin:window|close" counts
    // under "window".
    por_grupo[nome.substr(7, nome.find('|') - 7)]++;
    ASSERT_EQ(concessoes.size(), 1u) << nome;
    // Every entry has exactly one grant: own pages only, the window "main" only, and no webview
    // list.
    EXPECT_TRUE(concessoes[0].paginas_proprias);
    EXPECT_EQ(concessoes[0].janelas, std::vector<std::string>{"main"});
    EXPECT_TRUE(concessoes[0].webviews.empty());
  }
  const std::map<std::string, int> esperado = {
      {"app", 8},  {"dialog", 2},    {"event", 4}, {"image", 5},   {"menu", 22},
      {"path", 8}, {"resources", 1}, {"tray", 12}, {"webview", 4}, {"window", 32}};
  EXPECT_EQ(por_grupo, esperado);
}

// The nine defaults of core:app through core:window give 8+4+5+22+8+1+12+4+28 = 92, matching the
// count below.
TEST(Permissoes, ConjuntoPadraoDoNucleoDa92Comandos) {
  const auto so_nucleo =
      app::resolver_permissoes(catalogo_de_permissoes(), {{"main"}, {{"core", "default"}}});
  EXPECT_EQ(so_nucleo.permitidos.size(), 92u);
  // The full table allows window close, so that grant comes from a set beyond the core default.
  EXPECT_FALSE(so_nucleo.permitidos.contains("plugin:window|close"));
  EXPECT_TRUE(so_nucleo.permitidos.contains("plugin:window|internal_toggle_maximize"));
}

TEST(Permissoes, VerificacaoDeUmaChamada) {
  struct Caso {
    const char* nome;
    const char* janela;
    bool propria;
    bool permitido;
  };
  const Caso casos[] = {
      // What the screens send.
      {"plugin:event|listen", "main", true, true},
      {"plugin:event|unlisten", "main", true, true},
      {"plugin:dialog|open", "main", true, true},
      {"plugin:dialog|save", "main", true, true},
      {"plugin:window|minimize", "main", true, true},
      {"plugin:window|toggle_maximize", "main", true, true},
      {"plugin:window|close", "main", true, true},
      {"plugin:window|start_dragging", "main", true, true},
      {"plugin:window|internal_toggle_maximize", "main", true, true},
      // Allowed although the screens never send them.
      {"plugin:event|emit", "main", true, true},
      {"plugin:event|emit_to", "main", true, true},
      {"plugin:app|version", "main", true, true},
      // No message, ask or confirm boxes; no window command outside the 32.
      {"plugin:dialog|message", "main", true, false},
      {"plugin:window|maximize", "main", true, false},
      {"plugin:window|unmaximize", "main", true, false},
      {"plugin:window|set_title", "main", true, false},
      {"plugin:window|hide", "main", true, false},
      {"plugin:window|set_size", "main", true, false},
      {"plugin:webview|print", "main", true, false},
      // A group the catalogue does not hold, a near name, another window, a remote page.
      {"plugin:fs|read_file", "main", true, false},
      {"plugin:window|Minimize", "main", true, false},
      {"plugin:window|minimize", "mainx", true, false},
      {"plugin:window|minimize", "Main", true, false},
      {"plugin:window|minimize", "", true, false},
      {"plugin:window|minimize", "main", false, false},
  };
  // The trace names the command, the window and whether the page is remote, so a failing row is
  // identifiable.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + " @" + c.janela + (c.propria ? "" : " remote"));
    auto recusa = recusa_de_comando(permissoes(), c.nome, c.janela, c.propria);
    if (c.permitido) {
      // The streamed *recusa is evaluated only when the expectation fails, that is, only when a
      // refusal text is present.
      EXPECT_FALSE(recusa) << *recusa;
    } else {
      ASSERT_TRUE(recusa);
      // The text is identical whatever the reason: an unknown group, a case-different name,
      // another window or a remote page.
      EXPECT_EQ(*recusa, std::string("Command ") + c.nome + " not allowed by ACL");
    }
  }
}

}  // namespace
