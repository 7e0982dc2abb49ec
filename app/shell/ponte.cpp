// The command bridge: the page's messages, their answers marshalled back to the main loop, the
// routing between the shell's built-in commands and the program's own, and the command thread.

#include <pthread.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>

#include "app/shell/interno.hpp"
#include "colecao/json.hpp"

namespace app::shell {
namespace {

constexpr const char* PONTE_JS =
#include "ponte_js.inc"
    ;

using nlohmann::json;

// One answer on its way to the page: owns the reply, the script context it is made in and the
// text the page receives.
struct Entrega {
  WebKitScriptMessageReply* reply;
  JSCContext* contexto;
  std::shared_ptr<const std::string> texto;
};

gboolean entregar_resposta(gpointer dados) {
  auto* e = static_cast<Entrega*>(dados);
  // The text's length is known: it is not measured again. The string value copies the bytes, so
  // the text they point into may go with the delivery.
  GBytes* bytes = g_bytes_new_static(e->texto->data(), e->texto->size());
  JSCValue* valor = jsc_value_new_string_from_bytes(e->contexto, bytes);
  g_bytes_unref(bytes);
  webkit_script_message_reply_return_value(e->reply, valor);
  g_object_unref(valor);
  return G_SOURCE_REMOVE;
}

void liberar_entrega(gpointer dados) {
  auto* e = static_cast<Entrega*>(dados);
  webkit_script_message_reply_unref(e->reply);
  g_object_unref(e->contexto);
  delete e;
}

// The page's promise settles with the envelope, which the bridge unwraps: the value, or a
// rejection with the JSON value itself (the reply channel itself rejects with texts only). The
// value is the command's JSON text as the command wrote it, put in place once; only its characters
// beyond ASCII are written as escapes: an ASCII text stays one byte a character in the web view
// all the way to the page's one parse, where a single other character would make it two bytes a
// character (and the reply twice as long) at every step. `reserva` blanks come first, room for
// what the reply puts before the envelope (remessa.hpp).
std::string envelope(const Resposta& r, std::size_t reserva = 0) {
  const std::string_view valor = r.json.empty() ? std::string_view("null") : r.json;
  std::string saida(reserva, ' ');
  saida += r.ok ? R"({"ok":true,"value":)" : R"({"ok":false,"error":)";
  ::json::acrescentar_em_ascii(saida, valor, 1);
  saida += '}';
  return saida;
}

// A large answer's envelope leaves room for the reply's first line, so the reply is not a copy.
constexpr std::size_t RESERVA_DESDE = 65536;
constexpr std::size_t RESERVA = 128;

// Answers exactly once, from any thread. A call dropped without an answer would leave the page
// waiting for ever: it is rejected when the last copy of its responder goes. A successful answer
// with a list of pieces goes as what changed since the list the page said it holds (remessa.hpp).
class Pendente {
 public:
  Pendente(WebKitScriptMessageReply* reply, JSCContext* contexto, std::string comando,
           std::shared_ptr<ListaEnviada> enviada, std::uint64_t na_pagina)
      : reply_(webkit_script_message_reply_ref(reply)),
        contexto_(JSC_CONTEXT(g_object_ref(contexto))),
        comando_(std::move(comando)),
        enviada_(std::move(enviada)),
        na_pagina_(na_pagina) {}
  ~Pendente() { enviar({false, texto_json("Command " + comando_ + " ended without an answer")}); }
  Pendente(const Pendente&) = delete;
  Pendente& operator=(const Pendente&) = delete;

  void enviar(Resposta r) {
    if (respondida_.exchange(true)) return;
    auto* e = new Entrega{std::exchange(reply_, nullptr), std::exchange(contexto_, nullptr), {}};
    if (!r.ok || !enviada_) {
      e->texto = std::make_shared<const std::string>(envelope(r));
      return no_laco_principal(entregar_resposta, e, liberar_entrega);
    }
    std::string texto = envelope(r, r.json.size() >= RESERVA_DESDE ? RESERVA : 0);
    // Held until the reply is queued: the page reads replies in the order they are queued.
    std::lock_guard trava(enviada_->trava);
    e->texto = remessa(std::move(texto), na_pagina_, *enviada_);
    no_laco_principal(entregar_resposta, e, liberar_entrega);
  }

 private:
  WebKitScriptMessageReply* reply_;
  JSCContext* contexto_;
  std::string comando_;
  std::shared_ptr<ListaEnviada> enviada_;
  std::uint64_t na_pagina_;
  std::atomic<bool> respondida_{false};
};

Responder responder_pagina(WebKitScriptMessageReply* reply, JSCContext* contexto,
                           std::string comando, std::shared_ptr<ListaEnviada> enviada = nullptr,
                           std::uint64_t na_pagina = 0) {
  auto pendente = std::make_shared<Pendente>(reply, contexto, std::move(comando),
                                             std::move(enviada), na_pagina);
  return [pendente](Resposta r) { pendente->enviar(std::move(r)); };
}

void resolver(const Responder& responder, const json& valor) {
  responder({true, valor.dump(-1, ' ', false, json::error_handler_t::replace)});
}

void rejeitar(const Responder& responder, std::string_view texto) {
  responder({false, texto_json(texto)});
}

// ---------------------------------------------------------------------------------------------
// The shell's built-in commands

// An argument of a built-in command, or null when it is absent.
const json* argumento(const json& args, const char* nome) {
  if (!args.is_object()) return nullptr;
  auto i = args.find(nome);
  return i == args.end() ? nullptr : &*i;
}

std::string argumento_invalido(std::string_view comando, std::string_view nome,
                               std::string_view motivo) {
  return "invalid args `" + std::string(nome) + "` for command `" + std::string(comando) +
         "`: " + std::string(motivo);
}

GtkWindow* janela(Shell::Nucleo& n) {
  return GTK_WINDOW(n.janela);
}

// The window a window command names: `label` absent or "main".
bool janela_certa(Shell::Nucleo& n, const json& args, std::string_view comando,
                  const Responder& responder) {
  const json* rotulo = argumento(args, "label");
  if (!rotulo || rotulo->is_null()) return true;
  if (!rotulo->is_string()) {
    rejeitar(responder, argumento_invalido(comando, "label", "expected a string"));
    return false;
  }
  if (rotulo->get<std::string>() != n.contexto->janela.rotulo) {
    rejeitar(responder, "window not found: " + rotulo->get<std::string>());
    return false;
  }
  return true;
}

void alternar_maximizada(Shell::Nucleo& n) {
  if (gtk_window_is_maximized(janela(n))) {
    gtk_window_unmaximize(janela(n));
  } else if (n.contexto->janela.redimensionavel) {
    gtk_window_maximize(janela(n));
  }
}

void evento_listen(Shell::Nucleo& n, const json& args, const Responder& responder) {
  const json* evento = argumento(args, "event");
  if (!evento || !evento->is_string() || !nome_de_evento_valido(evento->get<std::string>())) {
    return rejeitar(responder,
                    argumento_invalido("listen", "event",
                                       "event names are letters, digits, '-', '/', ':' and '_'"));
  }
  const json* callback = argumento(args, "handler");
  if (!callback || !callback->is_number_unsigned()) {
    return rejeitar(responder, argumento_invalido("listen", "handler", "expected a callback id"));
  }
  const std::uint64_t id = n.proximo_ouvinte++;
  n.ouvintes[evento->get<std::string>()].push_back({id, callback->get<std::uint64_t>()});
  resolver(responder, id);
}

void evento_unlisten(Shell::Nucleo& n, const json& args, const Responder& responder) {
  const json* evento = argumento(args, "event");
  const json* id = argumento(args, "eventId");
  if (!evento || !evento->is_string()) {
    return rejeitar(responder, argumento_invalido("unlisten", "event", "expected a string"));
  }
  if (!id || !id->is_number_unsigned()) {
    return rejeitar(responder, argumento_invalido("unlisten", "eventId", "expected a listener id"));
  }
  if (auto i = n.ouvintes.find(evento->get<std::string>()); i != n.ouvintes.end()) {
    std::erase_if(i->second, [&](const Ouvinte& o) { return o.id == id->get<std::uint64_t>(); });
    if (i->second.empty()) n.ouvintes.erase(i);
  }
  resolver(responder, nullptr);
}

// "emit" reaches every listener; "emit_to" those of the target window, which is `main` or any.
void evento_emit(Shell::Nucleo& n, const json& args, const Responder& responder, bool com_alvo) {
  const char* comando = com_alvo ? "emit_to" : "emit";
  const json* evento = argumento(args, "event");
  if (!evento || !evento->is_string() || !nome_de_evento_valido(evento->get<std::string>())) {
    return rejeitar(responder,
                    argumento_invalido(comando, "event",
                                       "event names are letters, digits, '-', '/', ':' and '_'"));
  }
  if (com_alvo) {
    const json* alvo = argumento(args, "target");
    const json* tipo = alvo ? argumento(*alvo, "kind") : nullptr;
    if (!tipo || !tipo->is_string()) {
      return rejeitar(responder, argumento_invalido(comando, "target", "expected {kind, label}"));
    }
    const json* rotulo = argumento(*alvo, "label");
    const bool para_nos =
        *tipo == "Any" || (rotulo && rotulo->is_string() && *rotulo == n.contexto->janela.rotulo);
    if (!para_nos) return resolver(responder, nullptr);
  }
  const json* carga = argumento(args, "payload");
  entregar_evento(n, evento->get<std::string>(),
                  carga ? carga->dump(-1, ' ', false, json::error_handler_t::replace) : "null");
  resolver(responder, nullptr);
}

using Embutido = void (*)(Shell::Nucleo&, const json&, const Responder&);

const std::map<std::string_view, Embutido>& embutidos() {
  static const std::map<std::string_view, Embutido> tabela = {
      {"plugin:event|listen", evento_listen},
      {"plugin:event|unlisten", evento_unlisten},
      {"plugin:event|emit",
       [](Shell::Nucleo& n, const json& a, const Responder& r) { evento_emit(n, a, r, false); }},
      {"plugin:event|emit_to",
       [](Shell::Nucleo& n, const json& a, const Responder& r) { evento_emit(n, a, r, true); }},
      {"plugin:dialog|open", [](Shell::Nucleo& n, const json& a,
                                const Responder& r) { abrir_dialogo(janela(n), false, a, r); }},
      {"plugin:dialog|save", [](Shell::Nucleo& n, const json& a,
                                const Responder& r) { abrir_dialogo(janela(n), true, a, r); }},
      {"plugin:window|minimize",
       [](Shell::Nucleo& n, const json& a, const Responder& r) {
         if (!janela_certa(n, a, "minimize", r)) return;
         gtk_window_iconify(janela(n));
         resolver(r, nullptr);
       }},
      {"plugin:window|toggle_maximize",
       [](Shell::Nucleo& n, const json& a, const Responder& r) {
         if (!janela_certa(n, a, "toggle_maximize", r)) return;
         alternar_maximizada(n);
         resolver(r, nullptr);
       }},
      {"plugin:window|close",
       [](Shell::Nucleo& n, const json& a, const Responder& r) {
         if (!janela_certa(n, a, "close", r)) return;
         resolver(r, nullptr);
         gtk_window_close(janela(n));
       }},
      {"plugin:window|start_dragging",
       [](Shell::Nucleo& n, const json& a, const Responder& r) {
         if (!janela_certa(n, a, "start_dragging", r)) return;
         const GdkEvent* e = n.ultimo_clique;
         if (!e || e->type != GDK_BUTTON_PRESS) {
           return rejeitar(r, "no mouse press to drag the window from");
         }
         gtk_window_begin_move_drag(janela(n), static_cast<gint>(e->button.button),
                                    static_cast<gint>(e->button.x_root),
                                    static_cast<gint>(e->button.y_root), e->button.time);
         resolver(r, nullptr);
       }},
      {"plugin:window|internal_toggle_maximize",
       [](Shell::Nucleo& n, const json& a, const Responder& r) {
         if (!janela_certa(n, a, "internal_toggle_maximize", r)) return;
         alternar_maximizada(n);
         resolver(r, nullptr);
       }},
      {"plugin:app|name",
       [](Shell::Nucleo& n, const json&, const Responder& r) { resolver(r, n.contexto->nome); }},
      {"plugin:app|version",
       [](Shell::Nucleo&, const json&, const Responder& r) { resolver(r, VERSAO); }},
      {"plugin:app|identifier", [](Shell::Nucleo& n, const json&,
                                   const Responder& r) { resolver(r, n.contexto->identificador); }},
  };
  return tabela;
}

// The application's own page: the program's scheme and host, nothing loaded from elsewhere.
bool pagina_propria(WebKitWebView* view) {
  const char* uri = webkit_web_view_get_uri(view);
  const std::string origem = std::string(ORIGEM) + "/";
  return uri && std::string_view(uri).starts_with(origem);
}

void encaminhar(Shell::Nucleo& n, std::string comando, json args, bool bytes, Responder responder) {
  const bool propria = pagina_propria(n.view);
  if (comando.starts_with("plugin:")) {
    if (auto recusa = recusa_de_comando(*n.contexto->permissoes, comando, n.contexto->janela.rotulo,
                                        propria)) {
      return rejeitar(responder, *recusa);
    }
    auto embutido = embutidos().find(comando);
    if (embutido == embutidos().end()) {
      return rejeitar(responder, "Command " + comando + " is not available in this program");
    }
    return embutido->second(n, args, responder);
  }
  if (!propria) {
    return rejeitar(responder, "Command " + comando + " not allowed from this page");
  }
  n.fila->enviar({std::move(comando), std::move(args), bytes, std::move(responder)});
}

// A page message: the text {"cmd": name, "args": value, "bytes": boolean, "lista": the list of
// pieces the page holds, 0 for none}.
gboolean ao_receber(WebKitUserContentManager*, JSCValue* valor, WebKitScriptMessageReply* reply,
                    gpointer dados) {
  auto& n = *static_cast<Shell::Nucleo*>(dados);
  json mensagem;
  if (jsc_value_is_string(valor)) {
    gchar* texto = jsc_value_to_string(valor);
    mensagem = json::parse(texto, nullptr, false);
    g_free(texto);
  }
  const json* comando = argumento(mensagem, "cmd");
  if (!comando || !comando->is_string()) {
    responder_pagina(reply, jsc_value_get_context(valor),
                     "?")({false, texto_json("invalid command message")});
    return TRUE;
  }
  const json* args = argumento(mensagem, "args");
  const json* bytes = argumento(mensagem, "bytes");
  const json* lista = argumento(mensagem, "lista");
  std::string nome = comando->get<std::string>();
  Responder responder =
      responder_pagina(reply, jsc_value_get_context(valor), nome, n.lista_enviada,
                       lista && lista->is_number_unsigned() ? lista->get<std::uint64_t>() : 0);
  encaminhar(n, std::move(nome), args ? *args : json::object(),
             bytes && bytes->is_boolean() && bytes->get<bool>(), std::move(responder));
  return TRUE;
}

}  // namespace

void no_laco_principal(GSourceFunc funcao, gpointer dados, GDestroyNotify liberar) {
  GSource* fonte = g_idle_source_new();
  g_source_set_priority(fonte, G_PRIORITY_DEFAULT);
  g_source_set_callback(fonte, funcao, dados, liberar);
  g_source_attach(fonte, g_main_context_default());
  g_source_unref(fonte);
}

std::string texto_json(std::string_view texto) {
  return json(texto).dump(-1, ' ', false, json::error_handler_t::replace);
}

bool nome_de_evento_valido(std::string_view nome) {
  if (nome.empty()) return false;
  for (char c : nome) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '/' || c == ':' || c == '_';
    if (!ok) return false;
  }
  return true;
}

void instalar_ponte(Shell::Nucleo& nucleo, WebKitUserContentManager* conteudo) {
  g_signal_connect(conteudo, "script-message-with-reply-received::orbisle", G_CALLBACK(ao_receber),
                   &nucleo);
  webkit_user_content_manager_register_script_message_handler_with_reply(conteudo, "orbisle",
                                                                         nullptr);
  WebKitUserScript* script =
      webkit_user_script_new(PONTE_JS, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(conteudo, script);
  webkit_user_script_unref(script);
}

void entregar_evento(Shell::Nucleo& n, std::string_view nome, std::string_view dados) {
  auto i = n.ouvintes.find(nome);
  if (!n.view || i == n.ouvintes.end()) return;
  json alvos = json::array();
  for (const auto& o : i->second) alvos.push_back({o.id, o.callback});
  // The payload travels as a string that the page parses: no text of it runs as script.
  const std::string script =
      "window.__ORBISLE_BRIDGE__&&window.__ORBISLE_BRIDGE__.deliver(" + texto_json(nome) + "," +
      json(dados).dump(-1, ' ', true, json::error_handler_t::replace) + "," + alvos.dump() + ")";
  webkit_web_view_evaluate_javascript(n.view, script.c_str(), static_cast<gssize>(script.size()),
                                      nullptr, nullptr, nullptr, nullptr, nullptr);
}

// ---------------------------------------------------------------------------------------------

FilaDeComandos::FilaDeComandos(const Executor& executor)
    : executor_(executor), thread_([this] { laco(); }) {}

FilaDeComandos::~FilaDeComandos() {
  encerrar();
}

void FilaDeComandos::enviar(Invocacao invocacao) {
  {
    std::lock_guard l(trava_);
    fila_.push_back(std::move(invocacao));
  }
  sinal_.notify_one();
}

void FilaDeComandos::encerrar() {
  {
    std::lock_guard l(trava_);
    fim_ = true;
  }
  sinal_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void FilaDeComandos::laco() {
  pthread_setname_np(pthread_self(), "comandos");
  while (true) {
    Invocacao invocacao;
    {
      std::unique_lock l(trava_);
      sinal_.wait(l, [&] { return fim_ || !fila_.empty(); });
      if (fila_.empty()) return;
      invocacao = std::move(fila_.front());
      fila_.pop_front();
    }
    const Responder responder = invocacao.responder;
    const std::string nome = invocacao.comando;
    try {
      if (!executor_ || !executor_(std::move(invocacao))) {
        rejeitar(responder, "Command " + nome + " not found");
      }
    } catch (const std::exception& e) {
      // The thread serves every later command: a failing one answers and the rest go on.
      rejeitar(responder, "Command " + nome + " failed: " + e.what());
    } catch (...) {
      rejeitar(responder, "Command " + nome + " failed");
    }
  }
}

}  // namespace app::shell
