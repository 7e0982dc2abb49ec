// The window and its bridge with a stand-in command handler: the order and thread of the
// program's commands, answers that never come or fail, and events sent from other threads.
// It needs a display: the e2e label runs it under xvfb with ORBISLE_TESTE_COM_TELA set.

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/shell/shell.hpp"

namespace {

using nlohmann::json;

// Runs every case in the page, then sends the findings to the stand-in command "fim".
constexpr const char* ROTEIRO = R"js(
(async () => {
  const I = window.__ORBISLE_BRIDGE__;
  const resultado = p => p.then(v => ({ok: v}), e => ({erro: e}));
  const r = {};
  const lentos = [];
  for (let n = 0; n < 8; n++) lentos.push(I.invoke('lento', {n}));
  r.lentos = await Promise.all(lentos);

  const eventos = [];
  const callback = I.addCallback(e => eventos.push(e.payload));
  await I.invoke('plugin:event|listen', {event: 'contagem', target: {kind: 'Any'}, handler: callback});
  await I.invoke('emitir');
  for (let i = 0; i < 100 && eventos.length < 50; i++) await new Promise(ok => setTimeout(ok, 20));
  r.eventos = eventos;

  r.sem_resposta = await resultado(I.invoke('sem_resposta'));
  r.falha = await resultado(I.invoke('falha'));
  r.desconhecido = await resultado(I.invoke('desconhecido'));
  r.bytes = await resultado(I.invoke('bytes', new Uint8Array([1, 2, 255])));
  r.textos = await resultado(I.invoke('textos'));
  r.recusa = await resultado(I.invoke('recusa'));

  // Views of a collection one after another: their values, and which pieces are the very
  // objects the view before held under the same id.
  r.vistas = [];
  let antes = [];
  for (let k = 0; ; k++) {
    const v = await I.invoke('vista', {k});
    if (v === null) break;
    const lista = Array.isArray(v) ? v[1].itens : v.itens;
    const de_antes = new Map(antes.map(p => [p.id, p]));
    r.vistas.push({valor: v, mesmos: lista.map(p => de_antes.get(p.id) === p)});
    antes = lista;
  }
  await I.invoke('fim', r);
})();
)js";

// An answer with characters of every width, as the engine writes them (unescaped), escapes the
// engine writes, characters that end a line in scripts, and bytes that are not UTF-8.
constexpr std::string_view TEXTOS =
    "[\"Coleção\",\"日本の硬貨\",\"😀 \\\"x\\\"\\n\\u0001\","
    "\"\u2028\u2029\x7f\uffff\",\"a\xff\xc3"
    "b\"]";

// A collection's view as the engine writes it: each piece begins with its id. Large enough to be
// read piece by piece.
nlohmann::ordered_json peca(int n, std::string notas = "") {
  nlohmann::ordered_json p;
  p["id"] = "p" + std::to_string(n);
  p["titulo"] = "Peça " + std::to_string(n);
  p["compra"] = {{"valor", n * 1.5}, {"moeda", "BRL"}};
  p["notas"] = notas.empty() ? std::string(300, 'a' + n % 26) : notas;
  p["fotos"] = nlohmann::ordered_json::array({{{"arquivo", "fotos/a.jpg"}, {"lado", "frente"}}});
  p["sugestao"] = nullptr;
  return p;
}

nlohmann::ordered_json visao(nlohmann::ordered_json itens) {
  nlohmann::ordered_json v;
  v["pasta"] = "/tmp/Coleção";
  v["itens"] = std::move(itens);
  v["resumo"] = {{"itens", v["itens"].size()}, {"estimado", {{"BRL", {1.0, 2.0, 3.0}}}}};
  return v;
}

// The views answered one after another, as texts: the second changes, removes and adds pieces;
// later ones are read whole or with the pieces split off, whatever their text holds.
std::vector<std::string> textos_das_vistas() {
  nlohmann::ordered_json primeira = nlohmann::ordered_json::array();
  for (int n = 0; n < 300; ++n) primeira.push_back(peca(n));
  nlohmann::ordered_json segunda = primeira;
  segunda[50]["titulo"] = "Mudada";
  segunda.erase(segunda.begin() + 100);
  segunda.insert(segunda.begin() + 10, peca(1000));
  segunda.back()["notas"] = "última";
  nlohmann::ordered_json aninhada = segunda;  // a piece holding objects that begin with an id
  aninhada[3]["parecidas"] = nlohmann::ordered_json::array({{{"id", "x"}}, {{"id", "y"}}});
  nlohmann::ordered_json citada = segunda;  // texts that quote the split's own marks
  citada[4]["notas"] = "},{\"id\":\" e }],\"resumo\": e \"itens\":[ 😀";
  std::vector<std::string> textos;
  for (const auto& v : {visao(primeira), visao(segunda), visao(aninhada), visao(citada)}) {
    textos.push_back(v.dump());
  }
  textos.push_back(nlohmann::ordered_json::array({"p7", visao(segunda)}).dump());
  // Two lists of the same name: the later one is the value.
  textos.push_back(textos[1].substr(0, textos[1].size() - 1) + R"(,"itens":[]})");
  return textos;
}

gboolean fechar_janelas(gpointer) {
  GList* janelas = gtk_window_list_toplevels();
  for (GList* j = janelas; j; j = j->next) gtk_window_close(GTK_WINDOW(j->data));
  g_list_free(janelas);
  return G_SOURCE_REMOVE;
}

void ao_carregar(WebKitWebView* view, WebKitLoadEvent evento, gpointer) {
  if (evento != WEBKIT_LOAD_FINISHED) return;
  webkit_web_view_evaluate_javascript(view, ROTEIRO, -1, nullptr, nullptr, nullptr, nullptr,
                                      nullptr);
}

WebKitWebView* view_da_janela() {
  GList* janelas = gtk_window_list_toplevels();
  WebKitWebView* view = nullptr;
  for (GList* j = janelas; j && !view; j = j->next) {
    GtkWidget* filho = gtk_bin_get_child(GTK_BIN(j->data));
    if (filho && WEBKIT_IS_WEB_VIEW(filho)) view = WEBKIT_WEB_VIEW(filho);
  }
  g_list_free(janelas);
  return view;
}

TEST(Ponte, ComandosEventosERespostas) {
  if (!std::getenv("ORBISLE_TESTE_COM_TELA")) GTEST_SKIP() << "needs a display (e2e label)";

  const auto casa =
      std::filesystem::temp_directory_path() / ("orbisle-ponte-" + std::to_string(::getpid()));
  std::filesystem::create_directories(casa);
  setenv("XDG_DATA_HOME", (casa / "dados").c_str(), 1);
  setenv("XDG_CACHE_HOME", (casa / "cache").c_str(), 1);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);  // the folder goes before the process does

  const auto principal = std::this_thread::get_id();
  std::atomic<int> batidas = 0;  // main-loop ticks: the window keeps running during commands
  std::mutex trava;
  std::vector<int> ordem;
  int ao_mesmo_tempo = 0, maximo = 0, batidas_durante = -1;
  bool fora_do_principal = true;
  json fim;
  std::vector<std::thread> emissores;
  bool bytes_recebidos = false;
  const std::vector<std::string> vistas = textos_das_vistas();

  app::shell::Shell shell;
  shell.atender([&](app::Invocacao i) -> bool {
    fora_do_principal = fora_do_principal && std::this_thread::get_id() != principal;
    if (i.comando == "lento") {
      int antes;
      {
        std::lock_guard l(trava);
        maximo = std::max(maximo, ++ao_mesmo_tempo);
        ordem.push_back(i.args.at("n").get<int>());
        antes = batidas;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      {
        std::lock_guard l(trava);
        --ao_mesmo_tempo;
        batidas_durante = std::max(batidas_durante, batidas - antes);
      }
      i.responder({true, i.args.at("n").dump()});
    } else if (i.comando == "emitir") {
      emissores.emplace_back([&shell, r = i.responder] {
        for (int k = 0; k < 50; ++k) shell.emitir("contagem", std::to_string(k));
        r({true, "null"});
      });
    } else if (i.comando == "sem_resposta") {
      // Dropped without an answer.
    } else if (i.comando == "falha") {
      throw std::runtime_error("quebrou");
    } else if (i.comando == "bytes") {
      bytes_recebidos = i.bytes && i.args == json::array({1, 2, 255});
      i.responder({true, "true"});
    } else if (i.comando == "textos") {
      i.responder({true, std::string(TEXTOS)});
    } else if (i.comando == "vista") {
      const auto k = i.args.at("k").get<std::size_t>();
      i.responder({true, k < vistas.size() ? vistas[k] : "null"});
    } else if (i.comando == "recusa") {
      i.responder({false, R"({"tipo":"leitura","caminho":"/tmp/Coleção","mensagem":"não há"})"});
    } else if (i.comando == "fim") {
      fim = i.args;
      i.responder({true, "null"});
      g_idle_add(fechar_janelas, nullptr);
    } else {
      return false;
    }
    return true;
  });

  auto contexto = app::contexto(app::ativos());
  ASSERT_TRUE(contexto);
  ASSERT_TRUE(shell.construir(*contexto));
  WebKitWebView* view = view_da_janela();
  ASSERT_TRUE(view);
  g_signal_connect(view, "load-changed", G_CALLBACK(ao_carregar), nullptr);
  g_timeout_add(
      5,
      [](gpointer b) -> gboolean {
        ++*static_cast<std::atomic<int>*>(b);
        return G_SOURCE_CONTINUE;
      },
      &batidas);
  g_timeout_add_seconds(60, fechar_janelas, nullptr);  // never hang the run

  shell.executar();
  for (auto& t : emissores) t.join();
  EXPECT_FALSE(shell.emitir("contagem", "1")) << "the window is gone";
  std::filesystem::remove_all(casa);

  ASSERT_TRUE(fim.is_object()) << "the page never finished";
  EXPECT_TRUE(fora_do_principal);
  EXPECT_EQ(ordem, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(maximo, 1);
  EXPECT_GT(batidas_durante, 0);
  EXPECT_EQ(fim["lentos"], json::array({0, 1, 2, 3, 4, 5, 6, 7}));

  json esperado = json::array();
  for (int k = 0; k < 50; ++k) esperado.push_back(k);
  EXPECT_EQ(fim["eventos"], esperado);

  EXPECT_EQ(fim["sem_resposta"], json({{"erro", "Command sem_resposta ended without an answer"}}));
  EXPECT_EQ(fim["falha"], json({{"erro", "Command falha failed: quebrou"}}));
  EXPECT_EQ(fim["desconhecido"], json({{"erro", "Command desconhecido not found"}}));
  EXPECT_EQ(fim["bytes"], json({{"ok", true}}));
  EXPECT_TRUE(bytes_recebidos);
  // The page reads the values the command wrote; a byte that is not UTF-8 reads as U+FFFD.
  EXPECT_EQ(fim["textos"],
            json({{"ok", json::array({"Coleção", "日本の硬貨", "😀 \"x\"\n\u0001",
                                      "\u2028\u2029\x7f\uffff", "a\ufffd\ufffdb"})}}));
  EXPECT_EQ(
      fim["recusa"],
      json({{"erro", {{"tipo", "leitura"}, {"caminho", "/tmp/Coleção"}, {"mensagem", "não há"}}}}));

  // Every view reads as its text, and after a change only the pieces whose text changed are
  // new objects.
  ASSERT_EQ(fim["vistas"].size(), vistas.size());
  for (std::size_t k = 0; k < vistas.size(); ++k) {
    EXPECT_EQ(fim["vistas"][k]["valor"], json::parse(vistas[k])) << "view " << k;
  }
  std::vector<bool> mesmos(300, true);
  mesmos[10] = false;   // added
  mesmos[51] = false;   // changed (the 50th before the piece added)
  mesmos.back() = false;
  EXPECT_EQ(fim["vistas"][1]["mesmos"].get<std::vector<bool>>(), mesmos);
}

}  // namespace
