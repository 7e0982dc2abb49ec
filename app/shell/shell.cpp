// Window `main`: the GTK window, the web view with its persistent data folder, the program's
// scheme serving the embedded files, the navigation lock, and control by a web driver.

#include "app/shell/shell.hpp"

#include <algorithm>
#include <cstdlib>

#include "app/shell/interno.hpp"

namespace app::shell {
namespace {

// Answers the page's requests from the embedded files, on the main thread.
void servir(WebKitURISchemeRequest* pedido, gpointer dados) {
  auto& n = *static_cast<Shell::Nucleo*>(dados);
  const char* caminho = webkit_uri_scheme_request_get_path(pedido);
  RespostaDeAtivo r =
      responder_ativo(*n.contexto->ativos, caminho ? caminho : "", n.contexto->politica);
  const gsize tamanho = r.corpo.size();
  GBytes* corpo = g_bytes_new(r.corpo.data(), tamanho);
  GInputStream* fluxo = g_memory_input_stream_new_from_bytes(corpo);
  g_bytes_unref(corpo);

  WebKitURISchemeResponse* resposta =
      webkit_uri_scheme_response_new(fluxo, static_cast<gint64>(tamanho));
  g_object_unref(fluxo);
  webkit_uri_scheme_response_set_status(resposta, static_cast<guint>(r.status), nullptr);
  webkit_uri_scheme_response_set_content_type(resposta, r.tipo.c_str());
  SoupMessageHeaders* cabecalhos = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(cabecalhos, "Content-Type", r.tipo.c_str());
  if (r.politica) {
    soup_message_headers_append(cabecalhos, "Content-Security-Policy", r.politica->c_str());
  }
  webkit_uri_scheme_response_set_http_headers(resposta, cabecalhos);
  webkit_uri_scheme_request_finish_with_response(pedido, resposta);
  g_object_unref(resposta);
}

bool do_aplicativo(const char* uri) {
  if (!uri) return false;
  const std::string_view u(uri);
  return u == ORIGEM || u.starts_with(std::string(ORIGEM) + "/");
}

// Only the program's own pages load: a dropped file or a link never replaces the page, and
// nothing opens a second window.
gboolean decidir(WebKitWebView*, WebKitPolicyDecision* decisao, WebKitPolicyDecisionType tipo,
                 gpointer) {
  if (tipo == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  auto* navegacao = WEBKIT_NAVIGATION_POLICY_DECISION(decisao);
  WebKitNavigationAction* acao = webkit_navigation_policy_decision_get_navigation_action(navegacao);
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(acao));
  if (tipo == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && do_aplicativo(uri)) {
    webkit_policy_decision_use(decisao);
  } else {
    webkit_policy_decision_ignore(decisao);
  }
  return TRUE;
}

// A new page has no listeners of the old one.
void ao_carregar(WebKitWebView*, WebKitLoadEvent evento, gpointer dados) {
  if (evento == WEBKIT_LOAD_COMMITTED) static_cast<Shell::Nucleo*>(dados)->ouvintes.clear();
}

gboolean ao_pressionar(GtkWidget*, GdkEvent* evento, gpointer dados) {
  auto& n = *static_cast<Shell::Nucleo*>(dados);
  if (n.ultimo_clique) gdk_event_free(n.ultimo_clique);
  n.ultimo_clique = gdk_event_copy(evento);
  return FALSE;
}

void ao_fechar_view(WebKitWebView*, gpointer dados) {
  auto& n = *static_cast<Shell::Nucleo*>(dados);
  if (n.janela) gtk_widget_destroy(n.janela);
}

void ao_destruir(GtkWidget*, gpointer dados) {
  auto& n = *static_cast<Shell::Nucleo*>(dados);
  n.aberta = false;
  n.janela = nullptr;
  n.view = nullptr;
  gtk_main_quit();
}

WebKitWebView* ao_pedir_view(WebKitAutomationSession*, gpointer dados) {
  return static_cast<Shell::Nucleo*>(dados)->view;
}

void ao_iniciar_automacao(WebKitWebContext*, WebKitAutomationSession* sessao, gpointer dados) {
  auto& n = *static_cast<Shell::Nucleo*>(dados);
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, std::string(n.contexto->nome).c_str());
  webkit_application_info_set_version(info, static_cast<guint64>(n.contexto->versao.maior),
                                      static_cast<guint64>(n.contexto->versao.menor),
                                      static_cast<guint64>(n.contexto->versao.correcao));
  webkit_automation_session_set_application_info(sessao, info);
  webkit_application_info_unref(info);
  g_signal_connect(sessao, "create-web-view", G_CALLBACK(ao_pedir_view), &n);
}

// The seven embedded sizes; the desktop picks the one it needs.
void por_icones(GtkWindow* janela, const Ativos& icones) {
  GList* lista = nullptr;
  for (const Ativo& a : icones.arquivos.slots) {
    auto png = ler_ativo(icones, a.chave);
    if (!png) continue;
    GdkPixbufLoader* leitor = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (!leitor) continue;
    const bool lido = gdk_pixbuf_loader_write(leitor, reinterpret_cast<const guchar*>(png->data()),
                                              png->size(), nullptr) &&
                      gdk_pixbuf_loader_close(leitor, nullptr);
    if (GdkPixbuf* imagem = lido ? gdk_pixbuf_loader_get_pixbuf(leitor) : nullptr) {
      lista = g_list_prepend(lista, g_object_ref(imagem));
    }
    g_object_unref(leitor);
  }
  if (!lista) return;  // the window goes without the program's icon
  gtk_window_set_icon_list(janela, lista);
  gtk_window_set_default_icon_list(lista);
  g_list_free_full(lista, g_object_unref);
}

}  // namespace

Shell::Shell() : nucleo_(std::make_unique<Nucleo>()) {}

Shell::~Shell() {
  nucleo_->aberta = false;
  nucleo_->fila.reset();
  if (nucleo_->ultimo_clique) gdk_event_free(nucleo_->ultimo_clique);
}

void Shell::atender(Executor executor) {
  nucleo_->executor = std::move(executor);
}

std::expected<void, std::string> Shell::construir(const Contexto& contexto) {
  Nucleo& n = *nucleo_;
  g_set_prgname("orbisle");
  g_set_application_name(std::string(contexto.nome).c_str());
  if (!gtk_init_check(nullptr, nullptr)) {
    const char* tela = std::getenv("WAYLAND_DISPLAY");
    if (!tela || !*tela) tela = std::getenv("DISPLAY");
    return std::unexpected(tela && *tela ? std::string("cannot open display ") + tela
                                         : std::string("no display: DISPLAY is not set"));
  }
  n.contexto = contexto;
  const ConfigJanela& cfg = contexto.janela;

  // The page's storage lives in the folder named by the identifier, so it survives restarts.
  const Ambiente ambiente = ambiente_do_processo();
  WebKitWebsiteDataManager* dados = webkit_website_data_manager_new(
      "base-data-directory", pasta_de_dados(ambiente).c_str(), "base-cache-directory",
      pasta_de_cache(ambiente).c_str(), nullptr);
  n.web = webkit_web_context_new_with_website_data_manager(dados);
  g_object_unref(dados);
  // The page's browser language is the user's preferred interface language; WebKit alone would
  // take it from LC_CTYPE, which names no language when the locale is not installed.
  if (std::string lingua = idioma_do_sistema(ambiente); !lingua.empty()) {
    std::ranges::replace(lingua, '_', '-');
    const char* const linguas[] = {lingua.c_str(), nullptr};
    webkit_web_context_set_preferred_languages(n.web, linguas);
  }

  const std::string esquema(ESQUEMA);
  webkit_web_context_register_uri_scheme(n.web, esquema.c_str(), servir, &n, nullptr);
  WebKitSecurityManager* seguranca = webkit_web_context_get_security_manager(n.web);
  webkit_security_manager_register_uri_scheme_as_secure(seguranca, esquema.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(seguranca, esquema.c_str());

  // A web driver announces itself through the inspector server it asks WebKit to open.
  const bool automacao = std::getenv("WEBKIT_INSPECTOR_SERVER") != nullptr;
  if (automacao) {
    webkit_web_context_set_automation_allowed(n.web, TRUE);
    g_signal_connect(n.web, "automation-started", G_CALLBACK(ao_iniciar_automacao), &n);
  }

  WebKitUserContentManager* conteudo = webkit_user_content_manager_new();
  instalar_ponte(n, conteudo);
  WebKitSettings* ajustes = webkit_settings_new_with_settings(
      "enable-developer-extras", FALSE, "javascript-can-open-windows-automatically", FALSE,
      "enable-back-forward-navigation-gestures", FALSE, nullptr);
  n.view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", n.web,
                                        "user-content-manager", conteudo, "settings", ajustes,
                                        "is-controlled-by-automation", automacao, nullptr));
  g_object_unref(conteudo);
  g_object_unref(ajustes);
  g_signal_connect(n.view, "decide-policy", G_CALLBACK(decidir), &n);
  g_signal_connect(n.view, "load-changed", G_CALLBACK(ao_carregar), &n);
  g_signal_connect(n.view, "button-press-event", G_CALLBACK(ao_pressionar), &n);
  g_signal_connect(n.view, "close", G_CALLBACK(ao_fechar_view), &n);

  n.janela = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* janela = GTK_WINDOW(n.janela);
  gtk_window_set_title(janela, std::string(cfg.titulo).c_str());
  gtk_window_set_default_size(janela, cfg.largura, cfg.altura);
  gtk_widget_set_size_request(GTK_WIDGET(n.view), cfg.largura_minima, cfg.altura_minima);
  gtk_window_set_resizable(janela, cfg.redimensionavel);
  if (cfg.centralizada) gtk_window_set_position(janela, GTK_WIN_POS_CENTER);
  if (!cfg.decoracoes && cfg.sombra) {
    // A title bar that is never shown: GTK then draws its own frame, whose shadow and resize
    // edges stay where the desktop composites, without any title bar.
    GtkWidget* barra = gtk_event_box_new();
    gtk_widget_set_no_show_all(barra, TRUE);
    gtk_window_set_titlebar(janela, barra);
  } else if (!cfg.decoracoes) {
    gtk_window_set_decorated(janela, FALSE);
  }
  por_icones(janela, *contexto.icones);
  g_signal_connect(n.janela, "destroy", G_CALLBACK(ao_destruir), &n);
  gtk_container_add(GTK_CONTAINER(n.janela), GTK_WIDGET(n.view));

  n.fila.emplace(n.executor);
  n.aberta = true;
  // The page's web process starts with the load: asked before the window is shown, it starts
  // while the window maps and draws its first frame instead of after.
  webkit_web_view_load_uri(n.view, (std::string(ORIGEM) + "/" + std::string(cfg.url)).c_str());
  gtk_widget_show_all(n.janela);
  gtk_widget_grab_focus(GTK_WIDGET(n.view));
  return {};
}

void Shell::executar() {
  if (nucleo_->aberta) gtk_main();
  nucleo_->aberta = false;
  if (nucleo_->fila) nucleo_->fila->encerrar();
}

namespace {

struct Evento {
  Shell::Nucleo* nucleo;
  std::string nome;
  std::string dados;
};

gboolean entregar_na_janela(gpointer dados) {
  auto* e = static_cast<Evento*>(dados);
  if (e->nucleo->aberta) entregar_evento(*e->nucleo, e->nome, e->dados);
  return G_SOURCE_REMOVE;
}

}  // namespace

bool Shell::emitir(std::string_view nome, std::string dados) {
  if (!nucleo_->aberta || !nome_de_evento_valido(nome)) return false;
  no_laco_principal(entregar_na_janela,
                    new Evento{nucleo_.get(), std::string(nome), std::move(dados)},
                    [](gpointer e) { delete static_cast<Evento*>(e); });
  return true;
}

}  // namespace app::shell
