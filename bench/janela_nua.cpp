// The reference of the start-up comparison: a bare WebKitGTK window of the program's size showing
// a small static page, with nothing of the program in it. Drivable by WebKitWebDriver, like the
// program, so both are timed the same way (bench/primeira_pintura.py).

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>

namespace {

constexpr const char* PAGINA = R"html(<!doctype html>
<html lang="pt-BR"><head><meta charset="UTF-8"><title>Janela</title>
<style>body { font: 14px/1.5 sans-serif; margin: 40px; background: #f8f8fa; color: #111118; }</style>
</head><body><h1>Orbisle</h1><p>Uma página estática, sem nada do programa.</p></body></html>)html";

WebKitWebView* view = nullptr;
GtkWidget* janela = nullptr;

// The driver ends a session by closing the view: the window goes with it.
void ao_fechar_view(WebKitWebView*, gpointer) {
  gtk_widget_destroy(janela);
}

WebKitWebView* ao_pedir_view(WebKitAutomationSession*, gpointer) {
  return view;
}

void ao_iniciar_automacao(WebKitWebContext*, WebKitAutomationSession* sessao, gpointer) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, "janela-nua");
  webkit_application_info_set_version(info, 1, 0, 0);
  webkit_automation_session_set_application_info(sessao, info);
  webkit_application_info_unref(info);
  g_signal_connect(sessao, "create-web-view", G_CALLBACK(ao_pedir_view), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  WebKitWebContext* contexto = webkit_web_context_new_ephemeral();
  const bool automacao = std::getenv("WEBKIT_INSPECTOR_SERVER") != nullptr;
  if (automacao) {
    webkit_web_context_set_automation_allowed(contexto, TRUE);
    g_signal_connect(contexto, "automation-started", G_CALLBACK(ao_iniciar_automacao), nullptr);
  }
  view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", contexto,
                                      "is-controlled-by-automation", automacao, nullptr));
  janela = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  g_signal_connect(view, "close", G_CALLBACK(ao_fechar_view), nullptr);
  gtk_window_set_default_size(GTK_WINDOW(janela), 1280, 800);
  gtk_container_add(GTK_CONTAINER(janela), GTK_WIDGET(view));
  g_signal_connect(janela, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_html(view, PAGINA, "file:///janela-nua.html");
  gtk_widget_show_all(janela);
  gtk_main();
  return 0;
}
