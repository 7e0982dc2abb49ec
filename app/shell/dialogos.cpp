// The native open and save dialogs. They run on the main loop without blocking it; the page's
// call is answered when the user closes the dialog.

#include <filesystem>
#include <memory>

#include "app/shell/interno.hpp"

namespace app::shell {
namespace {

using nlohmann::json;

// The page's dialog options after checking; every member keeps its default when the page leaves it
// out or sends null.
struct Opcoes {
  std::string titulo;
  bool pasta = false;
  bool varios = false;
  std::string caminho_padrao;
  struct Filtro {
    std::string nome;
    std::vector<std::string> extensoes;
  };
  std::vector<Filtro> filtros;
};

// Reads `options`; the text of the first wrong member otherwise.
std::expected<Opcoes, std::string> ler_opcoes(const json& args, const char* comando) {
  // Each failure names the command and the wrong member, e.g. "invalid args `options` for command
  // `save`: `title` must be a string".
  const auto erro = [&](std::string_view motivo) {
    return std::unexpected("invalid args `options` for command `" + std::string(comando) +
                           "`: " + std::string(motivo));
  };
  Opcoes o;
  // Args that are not an object, or a missing or null `options`, mean all defaults rather than an
  // error.
  if (!args.is_object()) return o;
  auto i = args.find("options");
  if (i == args.end() || i->is_null()) return o;
  const json& opcoes = *i;
  if (!opcoes.is_object()) return erro("expected an object");

  // An absent or null member leaves the default in place; only a value of the wrong type fails.
  const auto texto = [&](const char* nome, std::string& destino) -> bool {
    auto m = opcoes.find(nome);
    if (m == opcoes.end() || m->is_null()) return true;
    if (!m->is_string()) return false;
    destino = m->get<std::string>();
    return true;
  };
  const auto logico = [&](const char* nome, bool& destino) -> bool {
    auto m = opcoes.find(nome);
    if (m == opcoes.end() || m->is_null()) return true;
    if (!m->is_boolean()) return false;
    destino = m->get<bool>();
    return true;
  };
  if (!texto("title", o.titulo)) return erro("`title` must be a string");
  if (!texto("defaultPath", o.caminho_padrao)) return erro("`defaultPath` must be a string");
  if (!logico("directory", o.pasta)) return erro("`directory` must be a boolean");
  if (!logico("multiple", o.varios)) return erro("`multiple` must be a boolean");

  if (auto f = opcoes.find("filters"); f != opcoes.end() && !f->is_null()) {
    if (!f->is_array()) return erro("`filters` must be a list");
    for (const json& filtro : *f) {
      const auto nome = filtro.find("name");  // end() for anything but an object
      const auto ext = filtro.find("extensions");
      // Both `name` and `extensions` are required; an empty `extensions` list still passes.
      if (!filtro.is_object() || nome == filtro.end() || !nome->is_string() ||
          ext == filtro.end() || !ext->is_array()) {
        return erro("each filter is {name, extensions}");
      }
      Opcoes::Filtro lido{nome->get<std::string>(), {}};
      for (const json& e : *ext) {
        if (!e.is_string()) return erro("extensions must be strings");
        lido.extensoes.push_back(e.get<std::string>());
      }
      o.filtros.push_back(std::move(lido));
    }
  }
  return o;
}

// "jpg" matches "*.jpg" in any case: "*.[jJ][pP][gG]".
std::string padrao_da_extensao(std::string_view extensao) {
  // A lone "*" matches every name; through the loop it would become "*.[*]", a literal star
  // extension.
  if (extensao == "*") return "*";
  std::string padrao = "*.";
  for (char c : extensao) {
    const char baixa = static_cast<char>(g_ascii_tolower(c));
    const char alta = static_cast<char>(g_ascii_toupper(c));
    // Only letters differ between cases and get a bracket pair, e.g. "Jp" gives "*.[jJ][pP]". Glob
    // characters are bracketed so each matches only itself, and bytes outside ASCII are copied as
    // they are.
    if (baixa != alta) {
      padrao += std::string("[") + baixa + alta + "]";
    } else if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\') {
      padrao += std::string("[") + c + "]";
    } else {
      padrao += c;
    }
  }
  return padrao;
}

// Carries the page's responder and whether an array of paths is expected, from the dialog's
// creation to its response handler.
struct Espera {
  Responder responder;
  bool varios;
};

// A chosen path as a JSON text; paths that are not UTF-8 cannot travel to the page.
std::optional<json> caminho_json(const char* caminho) {
  // A length of -1 makes g_utf8_validate scan up to the terminating NUL; a null name also yields
  // nullopt.
  if (!caminho || !g_utf8_validate(caminho, -1, nullptr)) return std::nullopt;
  return json(caminho);
}

// Answers null on cancel or any response other than accept, one path, or an array of paths. The
// Espera is owned and freed here, and the reference made by gtk_file_chooser_native_new is dropped
// at the end.
void ao_fechar(GtkNativeDialog* dialogo, gint resposta, gpointer dados) {
  std::unique_ptr<Espera> espera(static_cast<Espera*>(dados));
  GtkFileChooser* seletor = GTK_FILE_CHOOSER(dialogo);
  json valor = nullptr;
  bool valido = true;
  if (resposta == GTK_RESPONSE_ACCEPT && espera->varios) {
    valor = json::array();
    GSList* lista = gtk_file_chooser_get_filenames(seletor);
    for (GSList* i = lista; i; i = i->next) {
      auto c = caminho_json(static_cast<const char*>(i->data));
      // The loop keeps going after a bad path so the list is still freed. One bad path turns the
      // whole answer into a rejection.
      valido = valido && c;
      if (c) valor.push_back(std::move(*c));
    }
    g_slist_free_full(lista, g_free);
  } else if (resposta == GTK_RESPONSE_ACCEPT) {
    gchar* nome = gtk_file_chooser_get_filename(seletor);
    auto c = caminho_json(nome);
    // An accept with no filename gives a null name, which is rejected with the same message as a
    // non-UTF-8 path.
    valido = c.has_value();
    if (c) valor = std::move(*c);
    g_free(nome);
  }
  if (valido) {
    espera->responder({true, valor.dump()});
  } else {
    espera->responder({false, texto_json("the chosen path is not valid UTF-8")});
  }
  g_object_unref(dialogo);
}

}  // namespace

void abrir_dialogo(GtkWindow* pai, bool salvar, const json& args, Responder responder) {
  auto opcoes = ler_opcoes(args, salvar ? "save" : "open");
  // Bad options are answered at once, and no dialog is created.
  if (!opcoes) return responder({false, texto_json(opcoes.error())});

  // Save wins over `directory`, so a save dialog never picks a folder.
  const GtkFileChooserAction acao = salvar          ? GTK_FILE_CHOOSER_ACTION_SAVE
                                    : opcoes->pasta ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                                    : GTK_FILE_CHOOSER_ACTION_OPEN;
  GtkFileChooserNative* dialogo = gtk_file_chooser_native_new(
      opcoes->titulo.empty() ? nullptr : opcoes->titulo.c_str(), pai, acao, nullptr, nullptr);
  GtkFileChooser* seletor = GTK_FILE_CHOOSER(dialogo);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialogo), TRUE);
  // Multiple selection applies only to open. `varios` travels to the handler so the answer's shape
  // matches the chooser's mode.
  const bool varios = opcoes->varios && !salvar;
  gtk_file_chooser_set_select_multiple(seletor, varios);

  for (const auto& f : opcoes->filtros) {
    GtkFileFilter* filtro = gtk_file_filter_new();
    gtk_file_filter_set_name(filtro, f.nome.c_str());
    for (const auto& e : f.extensoes)
      gtk_file_filter_add_pattern(filtro, padrao_da_extensao(e).c_str());
    gtk_file_chooser_add_filter(seletor, filtro);
  }

  // For save, defaultPath splits into a start folder and a suggested name: "docs/a.json" opens
  // docs with a.json filled in. For open, a directory becomes the start folder, and anything else
  // is preselected as a file.
  const std::filesystem::path padrao(opcoes->caminho_padrao);
  if (salvar) {
    gtk_file_chooser_set_do_overwrite_confirmation(seletor, TRUE);
    if (padrao.has_parent_path()) {
      gtk_file_chooser_set_current_folder(seletor, padrao.parent_path().c_str());
    }
    if (padrao.has_filename()) {
      gtk_file_chooser_set_current_name(seletor, padrao.filename().c_str());
    }
  } else if (!padrao.empty()) {
    std::error_code erro;
    // With an error_code, is_directory reports false instead of throwing when the path is missing
    // or unreadable.
    if (std::filesystem::is_directory(padrao, erro)) {
      gtk_file_chooser_set_current_folder(seletor, padrao.c_str());
    } else {
      gtk_file_chooser_set_filename(seletor, padrao.c_str());
    }
  }

  // Allocated on the heap because the answer comes after this function returns; ao_fechar takes
  // ownership of it.
  auto* espera = new Espera{std::move(responder), varios};
  g_signal_connect(dialogo, "response", G_CALLBACK(ao_fechar), espera);
  // Returns at once; the page's call stays pending until the response signal runs ao_fechar.
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialogo));
}

}  // namespace app::shell
