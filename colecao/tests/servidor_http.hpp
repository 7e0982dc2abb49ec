#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the tests and benchmarks of the model download. One
// thread answers one connection at a time from a table of routes and closes it after the answer.
// It stops by itself after a time limit or a number of connections, whichever comes first.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "colecao/tests/teste.hpp"

namespace teste {

// Removes the proxy variables for the scope of `ambiente`, so requests go straight to the
// local server.
inline void sem_proxy(Ambiente& ambiente) {
  for (const char* v : {"ALL_PROXY", "all_proxy", "HTTPS_PROXY", "https_proxy", "HTTP_PROXY",
                        "http_proxy", "NO_PROXY", "no_proxy"}) {
    ambiente.definir(v, std::nullopt);
  }
}

class ServidorHttp {
 public:
  struct Resposta {
    int status = 200;
    // Sent as given; Content-Length (the body's size) and "Connection: close" are added.
    std::vector<std::pair<std::string, std::string>> cabecalhos{};
    std::shared_ptr<const std::string> corpo{};
    // After this many bytes of the body the answer waits until `soltar` (or the server stops).
    std::optional<std::size_t> pausa{};
  };
  using Rotas = std::function<Resposta(const std::string& caminho)>;

  explicit ServidorHttp(Rotas rotas, std::chrono::seconds limite = std::chrono::seconds(120),
                        int conexoes = 64);
  ~ServidorHttp();
  ServidorHttp(const ServidorHttp&) = delete;
  ServidorHttp& operator=(const ServidorHttp&) = delete;

  // "http://127.0.0.1:<port>"
  std::string base() const;
  // The paths of the requests so far, in order.
  std::vector<std::string> pedidos();
  // Waits until an answer has reached its pause; false after `espera` without one.
  bool esperar_pausa(std::chrono::milliseconds espera);
  // Lets a paused answer go on.
  void soltar();

 private:
  void servir(int conexao);
  void laco();

  Rotas rotas_;
  std::chrono::steady_clock::time_point fim_;
  int conexoes_;
  int ouvinte_ = -1;
  int porta_ = 0;
  std::mutex mutex_;
  std::condition_variable aviso_;
  bool parar_ = false;
  bool pausado_ = false;
  bool solto_ = false;
  std::vector<std::string> pedidos_;
  std::thread thread_;
};

}  // namespace teste
