#pragma once
// The application context: the program's fixed configuration (name, version, the window, the
// content security policy, icons), the permission table of the shell's built-in commands, the
// table of embedded front-end files, and the start-up language. Built once at start-up; never
// changed afterwards.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

inline constexpr std::string_view NOME = "Orbisle";
// The project's version, as the build gives it.
inline constexpr std::string_view VERSAO = ORBISLE_VERSAO;
// Names the web view's data folder, so the page's stored language and theme live there.
inline constexpr std::string_view IDENTIFICADOR = "br.com.tamberly.orbisle.app";
inline constexpr std::string_view POLITICA =
    "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; "
    "font-src 'self' data:";
// The page's origin: the program's own scheme and host.
inline constexpr std::string_view ESQUEMA = "orbisle";
inline constexpr std::string_view ORIGEM = "orbisle://localhost";

// ---------------------------------------------------------------------------------------------
// Embedded files

// One file of a table: its key ("/index.html", "/assets/x-AbCd1234.js") and its Brotli stream.
struct Ativo {
  std::string_view chave;
  std::string_view comprimido;
};

// A source hash that an HTML answer adds to its policy: "'sha256-<Base64>'".
struct HashDeFonte {
  enum class Tipo : std::uint8_t { script, estilo };
  Tipo tipo;
  std::string_view valor;
};

struct HashesDaPagina {
  std::string_view chave;
  std::span<const HashDeFonte> hashes;
};

// A read-only map generated at build time for exactly its keys: the key's hash picks a bucket,
// the bucket's displacement picks the one slot where the key can be.
template <class T>
struct MapaPerfeito {
  std::span<const T> slots;
  std::span<const std::uint32_t> deslocamentos;
};

// The slot where `chave` would be stored, or none for an empty map.
std::optional<std::size_t> slot_da_chave(std::span<const std::uint32_t> deslocamentos,
                                         std::size_t slots, std::string_view chave);

template <class T>
const T* procurar(const MapaPerfeito<T>& mapa, std::string_view chave) {
  auto slot = slot_da_chave(mapa.deslocamentos, mapa.slots.size(), chave);
  if (!slot || mapa.slots[*slot].chave != chave) return nullptr;
  return &mapa.slots[*slot];
}

// A table of files compiled into the program.
struct Ativos {
  MapaPerfeito<Ativo> arquivos;
  std::span<const HashDeFonte> hashes_de_script;   // added to every HTML answer
  MapaPerfeito<HashesDaPagina> hashes_por_pagina;  // a page's own inline scripts and styles
};

// The front end: the screens' build, embedded when the program is built.
const Ativos& ativos();
// The program's icon in seven sizes, keyed "/16x16.png" ... "/256x256.png".
const Ativos& icones();

// The file's bytes, decompressed afresh; none when the key is absent or the stream is damaged.
std::optional<std::string> ler_ativo(const Ativos& ativos, std::string_view chave);

// The table's hashes followed by those of the page.
std::vector<HashDeFonte> hashes_da_pagina(const Ativos& ativos, std::string_view chave);

// The policy with "'self'" and the script hashes in "script-src" (created when missing) and the
// style hashes in "style-src".
std::string completar_politica(std::string_view politica, std::span<const HashDeFonte> hashes);

// The content type for a key, by its extension.
std::string_view tipo_do_arquivo(std::string_view chave);

struct RespostaDeAtivo {
  int status;
  std::string tipo;
  std::optional<std::string> politica;  // the Content-Security-Policy header of HTML answers
  std::string corpo;
};

// Answers a request of the page for the URL path `caminho` (still percent-encoded): the file,
// else the key + ".html", the key + "/index.html", then "/index.html"; 404 when none is there.
RespostaDeAtivo responder_ativo(const Ativos& ativos, std::string_view caminho,
                                std::string_view politica);

// ---------------------------------------------------------------------------------------------
// Permissions of the shell's built-in commands ("plugin:<group>|<command>")

struct Permissao {
  std::vector<std::string> permitidos;
  std::vector<std::string> negados;
};

struct GrupoDePermissoes {
  std::string curto;                // the group's name inside command names ("window")
  std::vector<std::string> padrao;  // the default set, in its order
  std::map<std::string, Permissao> permissoes;
};

// Every permission the shell defines for its core groups and the dialog group, by group name.
using CatalogoDePermissoes = std::map<std::string, GrupoDePermissoes>;

// What one window is granted: (group, permission) pairs, "default" naming the default set.
struct Capacidade {
  std::vector<std::string> janelas;
  std::vector<std::pair<std::string, std::string>> permissoes;
};

struct Concessao {
  bool paginas_proprias;              // only the application's own pages
  std::vector<std::string> janelas;   // window label patterns
  std::vector<std::string> webviews;  // webview label patterns
};

// The resolved table: full command name to its grants, in name order.
struct Permissoes {
  std::map<std::string, std::vector<Concessao>> permitidos;
};

const CatalogoDePermissoes& catalogo_de_permissoes();
// The one grant of the program, to window "main".
Capacidade capacidade_principal();
Permissoes resolver_permissoes(const CatalogoDePermissoes& catalogo, const Capacidade& capacidade);
const Permissoes& permissoes();

// None when the table lets window `janela` run the built-in command `nome`, else the refusal
// "Command <nome> not allowed by ACL".
std::optional<std::string> recusa_de_comando(const Permissoes& permissoes, std::string_view nome,
                                             std::string_view janela, bool pagina_propria);

// ---------------------------------------------------------------------------------------------
// Configuration

struct Versao {
  std::uint64_t maior = 0;
  std::uint64_t menor = 0;
  std::uint64_t correcao = 0;
  std::string pre;
  std::string build;
  bool operator==(const Versao&) const = default;
};

// A semantic version "MAJOR.MINOR.PATCH[-pre][+build]".
std::expected<Versao, std::string> ler_versao(std::string_view texto);

struct ConfigJanela {
  std::string_view rotulo = "main";
  std::string_view url = "index.html";
  std::string_view titulo = NOME;
  int largura = 1280;
  int altura = 800;
  int largura_minima = 1024;
  int altura_minima = 560;
  bool centralizada = true;
  bool decoracoes = false;  // the page draws its own title bar
  bool sombra = true;       // the system's shadow stays where the desktop draws one
  bool redimensionavel = true;
};

struct Contexto {
  std::string_view nome = NOME;
  Versao versao;
  std::string_view identificador = IDENTIFICADOR;
  ConfigJanela janela;
  std::string_view politica = POLITICA;
  const Ativos* ativos = nullptr;
  const Ativos* icones = nullptr;
  const Permissoes* permissoes = nullptr;
};

// Builds the context around the embedded files. Fails only when the version does not parse.
std::expected<Contexto, std::string> contexto(const Ativos& ativos);

// Reads an environment variable; null when unset.
using Ambiente = std::function<const char*(const char*)>;
Ambiente ambiente_do_processo();

// Where the web view keeps its data (the page's storage among it): the user's data folder
// (XDG_DATA_HOME, else HOME/.local/share) followed by the identifier.
std::filesystem::path pasta_de_dados(const Ambiente& ambiente);
// Its cache: XDG_CACHE_HOME, else HOME/.cache, followed by the identifier.
std::filesystem::path pasta_de_cache(const Ambiente& ambiente);

// ---------------------------------------------------------------------------------------------
// Start-up language

// The user's first preferred interface language: LANGUAGE's first entry, LC_ALL, LC_MESSAGES,
// LANG; codeset and modifier removed; "C" and "POSIX" name none; else the empty text. It is also
// the web view's preferred language, which the page reads as its browser language.
std::string idioma_do_sistema(const Ambiente& ambiente);

// ORBISLE_IDIOMA as read when it is valid UTF-8 and not blank; else `idioma_do_sistema`.
std::string etiqueta_de_partida(const Ambiente& ambiente);

// The start-up tag normalised to one of the nine language codes.
std::string_view idioma_de_partida(const Ambiente& ambiente);

}  // namespace app
