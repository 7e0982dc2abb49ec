// The permission catalogue of the shell's built-in commands, the program's one grant, and the
// table resolved from them that decides every built-in call of the page.

#include <fnmatch.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "app/contexto.hpp"

namespace app {
namespace {

// One group as listed in GRUPOS. `nome` is its catalogue key ("core:window"). `curto` is what goes
// into "plugin:<curto>|<command>". Every entry of `comandos` gets an allow and a deny permission.
struct DefinicaoDeGrupo {
  std::string_view nome;
  std::string_view curto;
  std::initializer_list<std::string_view> comandos;
  std::initializer_list<std::string_view> padrao;  // commands, or group sets for "core"
};

// The shell's standard definition of each group: its commands and the commands of its default
// set, in the set's own order.
const std::initializer_list<DefinicaoDeGrupo> GRUPOS = {
    {"core:app",
     "app",
     {"app_hide", "app_show", "bundle_type", "default_window_icon", "exit",
      "fetch_data_store_identifiers", "identifier", "name", "register_listener",
      "remove_data_store", "remove_listener", "set_app_theme", "set_dock_visibility",
      "shell_version", "supports_multiple_windows", "version"},
     {"version", "name", "shell_version", "identifier", "bundle_type", "register_listener",
      "remove_listener", "supports_multiple_windows"}},
    {"core:event",
     "event",
     {"emit", "emit_to", "listen", "unlisten"},
     {"listen", "unlisten", "emit", "emit_to"}},
    {"core:image",
     "image",
     {"from_bytes", "from_path", "new", "rgba", "size"},
     {"new", "from_bytes", "from_path", "rgba", "size"}},
    {"core:menu",
     "menu",
     {"append",
      "create_default",
      "get",
      "insert",
      "is_checked",
      "is_enabled",
      "items",
      "new",
      "popup",
      "prepend",
      "remove",
      "remove_at",
      "set_accelerator",
      "set_as_app_menu",
      "set_as_help_menu_for_nsapp",
      "set_as_window_menu",
      "set_as_windows_menu_for_nsapp",
      "set_checked",
      "set_enabled",
      "set_icon",
      "set_text",
      "text"},
     {"new",
      "append",
      "prepend",
      "insert",
      "remove",
      "remove_at",
      "items",
      "get",
      "popup",
      "create_default",
      "set_as_app_menu",
      "set_as_window_menu",
      "text",
      "set_text",
      "is_enabled",
      "set_enabled",
      "set_accelerator",
      "set_as_windows_menu_for_nsapp",
      "set_as_help_menu_for_nsapp",
      "is_checked",
      "set_checked",
      "set_icon"}},
    {"core:path",
     "path",
     {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve",
      "resolve_directory"},
     {"resolve_directory", "resolve", "normalize", "join", "dirname", "extname", "basename",
      "is_absolute"}},
    {"core:resources", "resources", {"close"}, {"close"}},
    {"core:tray",
     "tray",
     {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template",
      "set_icon_with_as_template", "set_menu", "set_show_menu_on_left_click", "set_temp_dir_path",
      "set_title", "set_tooltip", "set_visible"},
     {"new", "get_by_id", "remove_by_id", "set_icon", "set_menu", "set_tooltip", "set_title",
      "set_visible", "set_temp_dir_path", "set_icon_as_template", "set_icon_with_as_template",
      "set_show_menu_on_left_click"}},
    {"core:webview",
     "webview",
     {"clear_all_browsing_data", "create_webview", "create_webview_window", "get_all_webviews",
      "internal_toggle_devtools", "print", "reparent", "set_webview_auto_resize",
      "set_webview_background_color", "set_webview_focus", "set_webview_position",
      "set_webview_size", "set_webview_zoom", "webview_close", "webview_hide", "webview_position",
      "webview_show", "webview_size"},
     {"get_all_webviews", "webview_position", "webview_size", "internal_toggle_devtools"}},
    {"core:window",
     "window",
     {"activity_name",
      "available_monitors",
      "center",
      "close",
      "create",
      "current_monitor",
      "cursor_position",
      "destroy",
      "get_all_windows",
      "hide",
      "inner_position",
      "inner_size",
      "internal_toggle_maximize",
      "is_always_on_top",
      "is_closable",
      "is_decorated",
      "is_enabled",
      "is_focused",
      "is_fullscreen",
      "is_maximizable",
      "is_maximized",
      "is_minimizable",
      "is_minimized",
      "is_resizable",
      "is_visible",
      "maximize",
      "minimize",
      "monitor_from_point",
      "outer_position",
      "outer_size",
      "primary_monitor",
      "request_user_attention",
      "scale_factor",
      "scene_identifier",
      "set_always_on_bottom",
      "set_always_on_top",
      "set_background_color",
      "set_badge_count",
      "set_badge_label",
      "set_closable",
      "set_content_protected",
      "set_cursor_grab",
      "set_cursor_icon",
      "set_cursor_position",
      "set_cursor_visible",
      "set_decorations",
      "set_effects",
      "set_enabled",
      "set_focus",
      "set_focusable",
      "set_fullscreen",
      "set_fullscreen_on_monitor",
      "set_icon",
      "set_ignore_cursor_events",
      "set_max_size",
      "set_maximizable",
      "set_min_size",
      "set_minimizable",
      "set_overlay_icon",
      "set_position",
      "set_progress_bar",
      "set_resizable",
      "set_shadow",
      "set_simple_fullscreen",
      "set_size",
      "set_size_constraints",
      "set_skip_taskbar",
      "set_theme",
      "set_title",
      "set_title_bar_style",
      "set_visible_on_all_workspaces",
      "show",
      "start_dragging",
      "start_resize_dragging",
      "theme",
      "title",
      "toggle_maximize",
      "unmaximize",
      "unminimize"},
     {"get_all_windows",    "scale_factor",
      "inner_position",     "outer_position",
      "inner_size",         "outer_size",
      "is_fullscreen",      "is_minimized",
      "is_maximized",       "is_focused",
      "is_decorated",       "is_resizable",
      "is_maximizable",     "is_minimizable",
      "is_closable",        "is_visible",
      "is_enabled",         "title",
      "current_monitor",    "primary_monitor",
      "monitor_from_point", "available_monitors",
      "cursor_position",    "theme",
      "is_always_on_top",   "activity_name",
      "scene_identifier",   "internal_toggle_maximize"}},
};

// Turns a command into its permission spelling: "toggle_maximize" becomes "toggle-maximize", as in
// "allow-toggle-maximize".
std::string com_hifens(std::string_view comando) {
  std::string s(comando);
  std::ranges::replace(s, '_', '-');
  return s;
}

CatalogoDePermissoes montar_catalogo() {
  CatalogoDePermissoes catalogo;
  // References into a std::map stay valid across later insertions, so `core` can be filled after
  // the loop. The "core" group gets no `curto` and no permissions, only a default set naming other
  // groups' sets.
  GrupoDePermissoes& core = catalogo["core"];
  for (const auto& g : GRUPOS) {
    GrupoDePermissoes grupo;
    grupo.curto = g.curto;
    for (auto c : g.comandos) {
      // Each command gets a pair of permissions. "allow-x" lists x as permitted and "deny-x" lists
      // it as denied.
      grupo.permissoes["allow-" + com_hifens(c)] = {{std::string(c)}, {}};
      grupo.permissoes["deny-" + com_hifens(c)] = {{}, {std::string(c)}};
    }
    // Default entries are permission names, which expandir looks up in this group's own
    // permissions.
    for (auto c : g.padrao) grupo.padrao.push_back("allow-" + com_hifens(c));
    catalogo[std::string(g.nome)] = std::move(grupo);
  }
  // The core set is made of the other groups' sets, in this order.
  for (std::string_view g : {"core:path", "core:event", "core:window", "core:webview", "core:app",
                             "core:image", "core:resources", "core:menu", "core:tray"}) {
    // An entry such as "core:path:default" names another group's default set. expandir recognises
    // it by the suffix.
    core.padrao.push_back(std::string(g) + ":default");
  }

  // Ask, confirm and message boxes share the one command `message`.
  GrupoDePermissoes& dialogo = catalogo["dialog"];
  dialogo.curto = "dialog";
  for (std::string_view nome : {"ask", "confirm", "message"}) {
    // allow-ask, allow-confirm and allow-message all permit the same command "message". Granting
    // any one of them therefore opens every kind of box.
    dialogo.permissoes["allow-" + std::string(nome)] = {{"message"}, {}};
    dialogo.permissoes["deny-" + std::string(nome)] = {{}, {"message"}};
  }
  for (std::string_view c : {"open", "save"}) {
    dialogo.permissoes["allow-" + std::string(c)] = {{std::string(c)}, {}};
    dialogo.permissoes["deny-" + std::string(c)] = {{}, {std::string(c)}};
  }
  // The dialog group's default set, in this order.
  dialogo.padrao = {"allow-message", "allow-save", "allow-open"};
  return catalogo;
}

// Appends the commands a permission (or a set) of `grupo` allows, as (group, command) pairs.
void expandir(const CatalogoDePermissoes& catalogo, const std::string& grupo,
              const std::string& permissao,
              std::vector<std::pair<std::string, std::string>>& saida) {
  // An unknown group or permission adds nothing, with no error.
  auto g = catalogo.find(grupo);
  if (g == catalogo.end()) return;
  // "default" expands recursively: "core" reaches "core:path", whose set yields
  // ("core:path","resolve_directory") and so on. The depth stays at two because the subgroups'
  // sets name only permissions. Only `permitidos` is read, so deny permissions contribute nothing.
  if (permissao == "default") {
    for (const auto& entrada : g->second.padrao) {
      if (entrada.ends_with(":default")) {
        // 8 is the length of ":default", leaving the group name ("core:path").
        expandir(catalogo, entrada.substr(0, entrada.size() - 8), "default", saida);
      } else {
        expandir(catalogo, grupo, entrada, saida);
      }
    }
    return;
  }
  auto p = g->second.permissoes.find(permissao);
  if (p == g->second.permissoes.end()) return;
  for (const auto& c : p->second.permitidos) saida.emplace_back(grupo, c);
}

}  // namespace

const CatalogoDePermissoes& catalogo_de_permissoes() {
  static const CatalogoDePermissoes catalogo = montar_catalogo();
  return catalogo;
}

Capacidade capacidade_principal() {
  // Not the dialog group's default set: it would add the message, ask and confirm boxes.
  return {{"main"},
          {{"core", "default"},
           {"core:window", "allow-close"},
           {"core:window", "allow-minimize"},
           {"core:window", "allow-toggle-maximize"},
           {"core:window", "allow-start-dragging"},
           {"dialog", "allow-open"},
           {"dialog", "allow-save"}}};
}

// Trace: ("core:window","allow-close") expands to ("core:window","close"), which becomes
// "plugin:window|close". Every name in the table comes from a subgroup, since "core" only expands
// into other groups.
Permissoes resolver_permissoes(const CatalogoDePermissoes& catalogo, const Capacidade& capacidade) {
  std::vector<std::pair<std::string, std::string>> comandos;
  for (const auto& [grupo, permissao] : capacidade.permissoes) {
    expandir(catalogo, grupo, permissao, comandos);
  }
  Permissoes resolvidas;
  for (const auto& [grupo, comando] : comandos) {
    // `at` finds the group in every case, because expandir adds pairs only for groups it has
    // found.
    std::string nome = "plugin:" + catalogo.at(grupo).curto + "|" + comando;
    auto& concessoes = resolvidas.permitidos[nome];
    // A command reached more than once (through a default set and explicitly) keeps a single
    // grant. That grant is for own pages, for the capacity's window patterns, with no webview
    // patterns.
    if (concessoes.empty()) concessoes.push_back({true, capacidade.janelas, {}});
  }
  return resolvidas;
}

const Permissoes& permissoes() {
  // Built on the first call and shared afterwards. The language makes this initialisation
  // thread-safe.
  static const Permissoes tabela =
      resolver_permissoes(catalogo_de_permissoes(), capacidade_principal());
  return tabela;
}

std::optional<std::string> recusa_de_comando(const Permissoes& permissoes, std::string_view nome,
                                             std::string_view janela, bool pagina_propria) {
  // A command absent from the table falls through to the refusal.
  auto entrada = permissoes.permitidos.find(std::string(nome));
  if (entrada != permissoes.permitidos.end()) {
    const std::string rotulo(janela);
    for (const auto& concessao : entrada->second) {
      // Grants restricted to the application's own pages are skipped for any other page.
      if (concessao.paginas_proprias && !pagina_propria) continue;
      for (const auto& padrao : concessao.janelas) {
        // Glob matching with no flags, where 0 means a match. The pattern "main" admits only the
        // label "main".
        if (fnmatch(padrao.c_str(), rotulo.c_str(), 0) == 0) return std::nullopt;
      }
    }
  }
  // The same text is given for an unknown command and for a known one without a matching grant.
  return "Command " + std::string(nome) + " not allowed by ACL";
}

}  // namespace app
