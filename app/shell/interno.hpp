#pragma once
// What the window layer's own files share: the main-thread state behind `Shell`, the command
// thread, the bridge and the dialogs. Not part of the layer's surface.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/shell/remessa.hpp"
#include "app/shell/shell.hpp"

namespace app::shell {

using Responder = std::function<void(Resposta)>;

// Runs `funcao` on the main loop at its next turn, whichever thread asks, and never on the
// asking thread (g_main_context_invoke would run it right there once the loop has ended).
void no_laco_principal(GSourceFunc funcao, gpointer dados, GDestroyNotify liberar);

// The JSON text of a string, for rejections with a plain text.
std::string texto_json(std::string_view texto);

// Runs the program's own commands on one thread, one at a time, in arrival order, so the
// window keeps drawing while a command waits for the collection.
class FilaDeComandos {
 public:
  explicit FilaDeComandos(const Executor& executor);
  ~FilaDeComandos();
  FilaDeComandos(const FilaDeComandos&) = delete;
  FilaDeComandos& operator=(const FilaDeComandos&) = delete;

  void enviar(Invocacao invocacao);
  // Runs what was already sent, then stops the thread.
  void encerrar();

 private:
  void laco();

  const Executor& executor_;
  std::mutex trava_;
  std::condition_variable sinal_;
  std::deque<Invocacao> fila_;
  bool fim_ = false;
  std::thread thread_;
};

// One listener of the page: the id "plugin:event|listen" answered and the page callback.
struct Ouvinte {
  std::uint64_t id;
  std::uint64_t callback;
};

// Lives on the main thread; only `aberta` is read from other threads.
struct Shell::Nucleo {
  Executor executor;
  std::optional<Contexto> contexto;
  WebKitWebContext* web = nullptr;
  GtkWidget* janela = nullptr;
  WebKitWebView* view = nullptr;
  GdkEvent* ultimo_clique = nullptr;  // the press a drag or a maximise starts from
  std::map<std::string, std::vector<Ouvinte>, std::less<>> ouvintes;
  std::uint64_t proximo_ouvinte = 1;
  std::atomic<bool> aberta{false};
  std::optional<FilaDeComandos> fila;
  // The page's list of pieces, shared with the answers on their way.
  std::shared_ptr<ListaEnviada> lista_enviada = std::make_shared<ListaEnviada>();
};

// Letters, digits, "-", "/", ":" and "_", at least one.
bool nome_de_evento_valido(std::string_view nome);

// Registers the page's message channel and the bridge script.
void instalar_ponte(Shell::Nucleo& nucleo, WebKitUserContentManager* conteudo);

// Hands an event to the page's listeners of `nome`. Main thread only.
void entregar_evento(Shell::Nucleo& nucleo, std::string_view nome, std::string_view dados);

// "plugin:dialog|open" and "plugin:dialog|save": answers a path, a list of paths, or null.
void abrir_dialogo(GtkWindow* pai, bool salvar, const nlohmann::json& args, Responder responder);

}  // namespace app::shell
