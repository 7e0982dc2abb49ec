// The model download: one GET over libcurl, streamed into the partial file while hashed, and
// installed by renaming only when the file is the expected one.

#include <curl/curl.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <expected>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>

#include "colecao/acervo.hpp"
#include "colecao/descritor.hpp"
#include "colecao/idioma.hpp"
#include "colecao/json.hpp"
#include "colecao/modelo.hpp"

namespace fs = std::filesystem;

namespace modelo {
namespace {

using Relogio = std::chrono::steady_clock;

// One buffer of this size serves every read of the body.
constexpr long BUFFER = 1 << 20;
// Progress goes out at most once per this many bytes (and at the expected size).
constexpr std::uint64_t PASSO_DO_PROGRESSO = 0x80001;
constexpr long LIMITE_DE_CONEXAO_MS = 20'000;
// Counted from the arrival of the response head.
constexpr auto LIMITE_DO_CORPO = std::chrono::seconds(600);
constexpr long REDIRECIONAMENTOS = 10;
// Written bytes are handed to the disk in steps of this size while the transfer goes on, so the
// flush at the end waits only for the last of them.
constexpr std::uint64_t PASSO_DA_ESCRITA = 8 << 20;

using descritor::erro_do_sistema;

// libcurl is loaded at the first download, not linked: with the libraries it brings (TLS,
// LDAP, SSH, RTMP and more) it cost every start of the program some 15 ms of dynamic linking,
// for a download that happens once.
constexpr const char* BIBLIOTECA_CURL = "libcurl.so.4";

struct Curl {
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_perform) easy_perform = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
};

// Loaded and initialised once for the life of the process; the error says why it could not be.
std::expected<const Curl*, std::string> libcurl() {
  static std::once_flag uma_vez;
  static Curl c;
  static std::string falha;
  std::call_once(uma_vez, [] {
    ::dlerror();
    void* biblioteca = ::dlopen(BIBLIOTECA_CURL, RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) {
      const char* texto = ::dlerror();
      falha = texto ? texto : std::string("cannot load ") + BIBLIOTECA_CURL;
      return;
    }
    bool completa = true;
    auto ligar = [&](auto& funcao, const char* nome) {
      funcao =
          reinterpret_cast<std::remove_reference_t<decltype(funcao)>>(::dlsym(biblioteca, nome));
      completa = completa && funcao;
    };
    ligar(c.global_init, "curl_global_init");
    ligar(c.easy_init, "curl_easy_init");
    ligar(c.easy_cleanup, "curl_easy_cleanup");
    ligar(c.easy_setopt, "curl_easy_setopt");
    ligar(c.easy_getinfo, "curl_easy_getinfo");
    ligar(c.easy_perform, "curl_easy_perform");
    ligar(c.easy_strerror, "curl_easy_strerror");
    if (!completa) {
      falha = std::string(BIBLIOTECA_CURL) + " lacks a function of the easy interface";
      ::dlclose(biblioteca);
      return;
    }
    if (c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) falha = "libcurl failed to initialise";
  });
  if (!falha.empty()) return std::unexpected(falha);
  return &c;
}

// Why the transfer was stopped from this side.
enum class Parada {
  nenhuma,
  status_de_falha,
  cancelada,
  limite_do_corpo,
  tempo_do_corpo,
  criar_parcial,
  gravar
};

struct Transferencia {
  const Curl& api;
  const LocalModelo& local;
  std::atomic<bool>& cancelar;
  const AvisoDeProgresso& progresso;
  fs::path parcial;
  CURL* curl = nullptr;

  descritor::Descritor parcial_aberto{};
  bool corpo = false;             // the final response's head has arrived
  bool redirecionamento = false;  // the response being read names a Location
  long status = 0;                // of a final response that failed the request
  Relogio::time_point inicio_do_corpo{};
  std::uint64_t feitos = 0;
  std::uint64_t avisado = 0;
  std::uint64_t entregue = 0;  // bytes whose write-back has been started
  acervo::Sha256 resumo{};
  Parada parada = Parada::nenhuma;
  std::error_code erro{};

  std::uint64_t limite() const { return local.bytes + 1; }

  // Created, or emptied when a stale one is there.
  bool criar_parcial() {
    parcial_aberto.fd = ::open(parcial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (parcial_aberto.fd >= 0) return true;
    erro = erro_do_sistema();
    parada = Parada::criar_parcial;
    return false;
  }

  void apagar_parcial() {
    if (parcial_aberto.fd >= 0) {
      ::close(std::exchange(parcial_aberto.fd, -1));
      ::unlink(parcial.c_str());
    }
  }

  // One read of the body: hashed, written, counted and reported.
  bool ler(const char* dados, std::size_t n) {
    resumo.atualizar(std::string_view(dados, n));
    if (auto escrito = acervo::escrever_tudo(parcial_aberto.fd, std::string_view(dados, n));
        !escrito) {
      erro = escrito.error() ? escrito.error() : std::make_error_code(std::errc::io_error);
      parada = Parada::gravar;
      return false;
    }
    feitos += n;
    if (feitos - entregue >= PASSO_DA_ESCRITA) {
      ::sync_file_range(parcial_aberto.fd, static_cast<off_t>(entregue),
                        static_cast<off_t>(feitos - entregue), SYNC_FILE_RANGE_WRITE);
      entregue = feitos;
    }
    if (feitos == local.bytes || feitos - avisado >= PASSO_DO_PROGRESSO) {
      if (progresso) progresso(feitos, local.bytes);
      avisado = feitos;
    }
    return true;
  }
};

bool comeca_sem_caixa(std::string_view linha, std::string_view prefixo) {
  if (linha.size() < prefixo.size()) return false;
  for (std::size_t i = 0; i < prefixo.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(linha[i])) != prefixo[i]) return false;
  }
  return true;
}

// Header lines of every response, redirects included. The body of the final response begins
// after the empty line that ends its head.
std::size_t ao_cabecalho(char* dados, std::size_t tamanho, std::size_t n, void* contexto) {
  auto& t = *static_cast<Transferencia*>(contexto);
  const std::string_view linha(dados, tamanho * n);
  if (linha.starts_with("HTTP/")) {
    t.redirecionamento = false;
  } else if (comeca_sem_caixa(linha, "location:")) {
    t.redirecionamento = true;
  } else if (linha == "\r\n" || linha == "\n") {
    long status = 0;
    t.api.easy_getinfo(t.curl, CURLINFO_RESPONSE_CODE, &status);
    const bool provisoria = status < 200 || (status / 100 == 3 && t.redirecionamento);
    if (provisoria) return tamanho * n;
    // Only 400 to 599 fail the request; any other final status is read as the file.
    if (status >= 400 && status <= 599) {
      t.status = status;
      t.parada = Parada::status_de_falha;
      return 0;
    }
    if (!t.corpo) {
      t.corpo = true;
      t.inicio_do_corpo = Relogio::now();
      if (!t.criar_parcial()) return 0;
    }
  }
  return tamanho * n;
}

std::size_t ao_corpo(char* dados, std::size_t tamanho, std::size_t n, void* contexto) {
  auto& t = *static_cast<Transferencia*>(contexto);
  n *= tamanho;
  if (t.cancelar.load(std::memory_order_relaxed)) {
    t.parada = Parada::cancelada;
    return 0;
  }
  if (t.parcial_aberto.fd < 0 && !t.criar_parcial()) return 0;
  // The body is read through a reader capped at the expected size plus one byte: once that
  // many bytes came, the next read fails.
  const std::uint64_t resta = t.limite() - t.feitos;
  const std::size_t aceitos = static_cast<std::size_t>(std::min<std::uint64_t>(n, resta));
  if (aceitos > 0 && !t.ler(dados, aceitos)) return 0;
  if (aceitos < n) {
    t.parada = Parada::limite_do_corpo;
    return 0;
  }
  return n;
}

// Called about once a second even while no data comes: a cancel and the body's time limit take
// effect while a read waits.
int ao_andamento(void* contexto, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& t = *static_cast<Transferencia*>(contexto);
  if (t.cancelar.load(std::memory_order_relaxed)) {
    t.parada = Parada::cancelada;
    return 1;
  }
  if (t.corpo && Relogio::now() - t.inicio_do_corpo > LIMITE_DO_CORPO) {
    t.parada = Parada::tempo_do_corpo;
    return 1;
  }
  return 0;
}

// The client's description of a failed request or read.
std::string descrever(const Curl& api, CURLcode codigo, const char* detalhe) {
  switch (codigo) {
    case CURLE_OPERATION_TIMEDOUT:
      return "timeout: connect";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return "host not found";
    case CURLE_COULDNT_CONNECT:
      return "connection failed";
    case CURLE_TOO_MANY_REDIRECTS:
      return "too many redirects";
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "invalid address: " + std::string(*detalhe ? detalhe : api.easy_strerror(codigo));
    default:
      return "io: " + std::string(*detalhe ? detalhe : api.easy_strerror(codigo));
  }
}

std::optional<std::string> variavel(const char* nome) {
  const char* valor = std::getenv(nome);
  if (!valor) return std::nullopt;
  return std::string(valor);
}

}  // namespace

std::string endereco_do_modelo() {
  auto base = variavel("TAMBERLY_MODELOS_URL");
  if (!base || !json::utf8_valido(*base)) base = std::string(ENDERECO_PADRAO);
  while (!base->empty() && base->back() == '/') base->pop_back();
  return *base + "/" + std::string(MODELO.id) + "/" + std::string(MODELO.arquivo);
}

Proxy escolher_proxy(const std::function<std::optional<std::string>(const char*)>& ler) {
  Proxy proxy;
  for (const char* nome :
       {"ALL_PROXY", "all_proxy", "HTTPS_PROXY", "https_proxy", "HTTP_PROXY", "http_proxy"}) {
    if ((proxy.endereco = ler(nome))) break;
  }
  proxy.excecoes = ler("NO_PROXY");
  if (!proxy.excecoes) proxy.excecoes = ler("no_proxy");
  return proxy;
}

std::expected<void, std::string> baixar(const LocalModelo& local, std::atomic<bool>& cancelar,
                                        const AvisoDeProgresso& progresso) {
  cancelar.store(false, std::memory_order_relaxed);
  if (instalado(local)) return {};

  const fs::path pasta = pasta_do_modelo(local.pasta);
  std::error_code erro;
  fs::create_directories(pasta, erro);
  if (erro) {
    return std::unexpected(
        idioma::frase("msg-modelo-criar-pasta", {{"caminho", acervo::texto_do_caminho(pasta)},
                                                 {"mensagem", acervo::texto_do_sistema(erro)}}));
  }
  const fs::path destino = caminho_do_modelo(local.pasta);
  fs::path parcial = destino;
  parcial.replace_extension("parcial");

  const auto api = libcurl();
  if (!api) {
    return std::unexpected(
        idioma::frase("msg-modelo-baixar", {{"mensagem", "io: no HTTP client: " + api.error()}}));
  }
  const Curl& http = **api;
  std::unique_ptr<CURL, void (*)(CURL*)> curl(http.easy_init(), http.easy_cleanup);
  if (!curl) {
    return std::unexpected(
        idioma::frase("msg-modelo-baixar", {{"mensagem", "io: no HTTP client"}}));
  }
  Transferencia t{.api = http,
                  .local = local,
                  .cancelar = cancelar,
                  .progresso = progresso,
                  .parcial = parcial,
                  .curl = curl.get()};
  const std::string endereco = endereco_do_modelo();
  // The proxy is always set explicitly, "" meaning none, so libcurl never picks one itself.
  const Proxy proxy = escolher_proxy(variavel);
  const std::string usar_proxy = proxy.endereco.value_or("");
  const std::string sem_proxy = proxy.excecoes.value_or("");
  char detalhe[CURL_ERROR_SIZE] = {};

  CURL* c = curl.get();
  http.easy_setopt(c, CURLOPT_URL, endereco.c_str());
  http.easy_setopt(c, CURLOPT_HTTPGET, 1L);
  http.easy_setopt(c, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
  http.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  http.easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  http.easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  http.easy_setopt(c, CURLOPT_MAXREDIRS, REDIRECIONAMENTOS);
  http.easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, LIMITE_DE_CONEXAO_MS);
  http.easy_setopt(c, CURLOPT_PROXY, usar_proxy.c_str());
  http.easy_setopt(c, CURLOPT_NOPROXY, sem_proxy.c_str());
  // A proxy's answer to CONNECT is not the server's response head.
  http.easy_setopt(c, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  http.easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  http.easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  http.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  http.easy_setopt(c, CURLOPT_BUFFERSIZE, BUFFER);
  http.easy_setopt(c, CURLOPT_ERRORBUFFER, detalhe);
  http.easy_setopt(c, CURLOPT_HEADERFUNCTION, ao_cabecalho);
  http.easy_setopt(c, CURLOPT_HEADERDATA, &t);
  http.easy_setopt(c, CURLOPT_WRITEFUNCTION, ao_corpo);
  http.easy_setopt(c, CURLOPT_WRITEDATA, &t);
  http.easy_setopt(c, CURLOPT_XFERINFOFUNCTION, ao_andamento);
  http.easy_setopt(c, CURLOPT_XFERINFODATA, &t);
  http.easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

  const CURLcode codigo = http.easy_perform(c);
  const std::string limite =
      "the response body is larger than request limit: " + std::to_string(t.limite());
  switch (t.parada) {
    case Parada::status_de_falha:
      return std::unexpected(idioma::frase(
          "msg-modelo-baixar", {{"mensagem", "http status: " + std::to_string(t.status)}}));
    case Parada::cancelada:
      t.apagar_parcial();
      return std::unexpected("cancelado");
    case Parada::criar_parcial:
      return std::unexpected(acervo::texto_do_sistema(t.erro));
    case Parada::gravar:
      return std::unexpected(erro_gravar(parcial, t.erro));
    case Parada::limite_do_corpo:
      return std::unexpected(erro_parou(limite));
    case Parada::tempo_do_corpo:
      return std::unexpected(erro_parou("timeout: receive body"));
    case Parada::nenhuma:
      break;
  }
  if (codigo != CURLE_OK) {
    const std::string descricao = descrever(http, codigo, detalhe);
    if (t.parcial_aberto.fd >= 0) return std::unexpected(erro_parou(descricao));
    return std::unexpected(idioma::frase("msg-modelo-baixar", {{"mensagem", descricao}}));
  }

  // The read that finds the end of the body: the cancel is looked at first, and a body that
  // already filled the cap fails it.
  if (t.parcial_aberto.fd < 0 && !t.criar_parcial())
    return std::unexpected(acervo::texto_do_sistema(t.erro));
  if (cancelar.load(std::memory_order_relaxed)) {
    t.apagar_parcial();
    return std::unexpected("cancelado");
  }
  if (t.feitos >= t.limite()) return std::unexpected(erro_parou(limite));

  if (::fsync(t.parcial_aberto.fd) != 0)
    return std::unexpected(acervo::texto_do_sistema(erro_do_sistema()));
  ::close(std::exchange(t.parcial_aberto.fd, -1));
  const std::string sha256 = hex_minusculo(t.resumo.finalizar());
  if (sha256 != local.sha256 || t.feitos != local.bytes) {
    ::unlink(parcial.c_str());
    return std::unexpected(idioma::frase("msg-modelo-diferente"));
  }
  if (::rename(parcial.c_str(), destino.c_str()) != 0) {
    return std::unexpected(acervo::texto_do_sistema(erro_do_sistema()));
  }
  if (auto r = acervo::escrever_arquivo(caminho_do_resumo(local.pasta), sha256); !r) {
    return std::unexpected(acervo::texto_do_sistema(r.error()));
  }
  return {};
}

}  // namespace modelo
