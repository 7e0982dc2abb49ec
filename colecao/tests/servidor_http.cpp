#include "colecao/tests/servidor_http.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace teste {

namespace {

// Sends everything; false when the peer went away.
bool enviar(int conexao, const char* dados, std::size_t n) {
  // Retries partial sends and EINTR. MSG_NOSIGNAL turns a closed peer into an error return instead
  // of SIGPIPE.
  while (n > 0) {
    const ssize_t enviado = ::send(conexao, dados, n, MSG_NOSIGNAL);
    if (enviado < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    dados += enviado;
    n -= static_cast<std::size_t>(enviado);
  }
  return true;
}

const char* motivo(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    // Any status not listed gets the reason "Status".
    default:
      return "Status";
  }
}

}  // namespace

ServidorHttp::ServidorHttp(Rotas rotas, std::chrono::seconds limite, int conexoes)
    : rotas_(std::move(rotas)),
      fim_(std::chrono::steady_clock::now() + limite),
      conexoes_(conexoes) {
  ouvinte_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in endereco{};
  endereco.sin_family = AF_INET;
  endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose. getsockname below reads the chosen port back.
  endereco.sin_port = 0;
  socklen_t tamanho = sizeof endereco;
  if (ouvinte_ < 0 ||
      ::bind(ouvinte_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 ||
      ::listen(ouvinte_, 16) != 0 ||
      ::getsockname(ouvinte_, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0) {
    // On any setup failure no thread is started, so the destructor skips the join.
    std::perror("test HTTP server");
    return;
  }
  porta_ = ntohs(endereco.sin_port);
  thread_ = std::thread([this] { laco(); });
}

ServidorHttp::~ServidorHttp() {
  {
    std::lock_guard lock(mutex_);
    // The flag is set under the lock before notifying, so a body paused in `servir` wakes and
    // returns. The join comes before closing the listener that `laco` polls.
    parar_ = true;
  }
  aviso_.notify_all();
  if (thread_.joinable()) thread_.join();
  if (ouvinte_ >= 0) ::close(ouvinte_);
}

std::string ServidorHttp::base() const {
  return "http://127.0.0.1:" + std::to_string(porta_);
}

std::vector<std::string> ServidorHttp::pedidos() {
  std::lock_guard lock(mutex_);
  return pedidos_;
}

bool ServidorHttp::esperar_pausa(std::chrono::milliseconds espera) {
  std::unique_lock lock(mutex_);
  // Returns false when the wait runs out before the body reaches its pause.
  return aviso_.wait_for(lock, espera, [this] { return pausado_; });
}

void ServidorHttp::soltar() {
  {
    std::lock_guard lock(mutex_);
    solto_ = true;
  }
  aviso_.notify_all();
}

void ServidorHttp::laco() {
  for (int atendidas = 0; atendidas < conexoes_;) {
    {
      std::lock_guard lock(mutex_);
      if (parar_) return;
    }
    if (std::chrono::steady_clock::now() >= fim_) return;
    pollfd p{ouvinte_, POLLIN, 0};
    // The 50 ms poll timeout lets the stop flag and the deadline be checked between connections.
    // Only accepted connections count toward `conexoes_`.
    if (::poll(&p, 1, 50) <= 0) continue;
    const int conexao = ::accept4(ouvinte_, nullptr, nullptr, SOCK_CLOEXEC);
    if (conexao < 0) continue;
    ++atendidas;
    servir(conexao);
    ::close(conexao);
  }
}

void ServidorHttp::servir(int conexao) {
  // The request head, read within a few seconds at most.
  std::string pedido;
  char bloco[4096];
  // Reads until a blank line or 100 empty 50 ms polls (about 5 s). A request body is not read, and
  // an incomplete head is still parsed.
  for (int esperas = 0; pedido.find("\r\n\r\n") == std::string::npos && esperas < 100;) {
    pollfd p{conexao, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) {
      ++esperas;
      continue;
    }
    const ssize_t n = ::recv(conexao, bloco, sizeof bloco, 0);
    if (n <= 0) return;
    pedido.append(bloco, static_cast<std::size_t>(n));
  }
  // The path lies between the first two spaces, e.g. "GET /a HTTP/1.1" gives "/a".
  const auto primeiro = pedido.find(' ');
  const auto segundo = pedido.find(' ', primeiro + 1);
  if (primeiro == std::string::npos || segundo == std::string::npos) return;
  const std::string caminho = pedido.substr(primeiro + 1, segundo - primeiro - 1);
  {
    std::lock_guard lock(mutex_);
    pedidos_.push_back(caminho);
  }

  const Resposta r = rotas_(caminho);
  // A null body is sent as Content-Length 0.
  const std::size_t tamanho = r.corpo ? r.corpo->size() : 0;
  std::string cabeca = "HTTP/1.1 " + std::to_string(r.status) + " " + motivo(r.status) + "\r\n";
  for (const auto& [nome, valor] : r.cabecalhos) cabeca += nome + ": " + valor + "\r\n";
  cabeca += "Content-Length: " + std::to_string(tamanho) + "\r\nConnection: close\r\n\r\n";
  if (!enviar(conexao, cabeca.data(), cabeca.size())) return;

  constexpr std::size_t BLOCO = 1 << 20;
  for (std::size_t feito = 0; feito < tamanho;) {
    // Chunks are capped to end exactly at the pause, so this equality is reached. A pause at 0
    // holds before the first byte. A pause at or past the body's size never triggers.
    if (r.pausa && feito == *r.pausa) {
      std::unique_lock lock(mutex_);
      pausado_ = true;
      aviso_.notify_all();
      // Until let go, stopped, or the client hangs up.
      while (!aviso_.wait_for(lock, std::chrono::milliseconds(20),
                              [this] { return solto_ || parar_; })) {
        pollfd p{conexao, POLLRDHUP, 0};
        if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR))) return;
      }
      // Once stopped, the rest of the body is not sent.
      if (parar_) return;
    }
    std::size_t n = std::min(BLOCO, tamanho - feito);
    // Keeps a chunk from crossing the pause point.
    if (r.pausa && feito < *r.pausa) n = std::min(n, *r.pausa - feito);
    if (!enviar(conexao, r.corpo->data() + feito, n)) return;
    feito += n;
  }
}

}  // namespace teste
