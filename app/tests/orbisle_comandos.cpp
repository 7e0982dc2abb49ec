// orbisle-comandos: runs the program's commands without the window. Reads one invocation per
// line from standard input, {"comando": NAME, "args": {...}} (add "bytes": true to send a
// raw-bytes payload instead), and writes one line per answer, {"ok": VALUE} or {"erro": VALUE},
// and {"evento": NAME, "dados": PAYLOAD} for every event, in the order they happen.
// Synchronous commands are answered before the next line is read; background commands answer
// when they finish, and the tool waits for all of them at the end of its input.
// ORBISLE_TESTE_MODELO_SHA256 and ORBISLE_TESTE_MODELO_BYTES, when both are set, replace the
// model file's expected digest and size, so that a small generated model counts as installed.

#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "app/aplicacao.hpp"
#include "app/contexto.hpp"
#include "app/despacho.hpp"
#include "app/memoria.hpp"
#include "colecao/idioma.hpp"
#include "colecao/modelo.hpp"

namespace {

class Saida {
 public:
  void linha(std::string_view texto) { linha("", texto, ""); }
  // A line written in pieces: an answer of tens of megabytes is not copied to frame it.
  void linha(std::string_view antes, std::string_view texto, std::string_view depois) {
    std::lock_guard lock(mutex_);
    std::cout << antes << texto << depois << '\n' << std::flush;
  }

 private:
  std::mutex mutex_;
};

class EventosNaSaida final : public app::Eventos {
 public:
  explicit EventosNaSaida(Saida& saida) : saida_(saida) {}
  bool emitir(std::string_view nome, std::string dados) override {
    std::string texto = "{\"evento\":" + nlohmann::json(std::string(nome)).dump() +
                        ",\"dados\":" + (dados.empty() ? "null" : dados) + "}";
    saida_.linha(texto);
    return true;
  }

 private:
  Saida& saida_;
};

// Counts the answers still owed.
class Pendentes {
 public:
  void mais() {
    std::lock_guard lock(mutex_);
    ++n_;
  }
  void menos() {
    {
      std::lock_guard lock(mutex_);
      --n_;
    }
    aviso_.notify_all();
  }
  void esperar_ate(int limite) {
    std::unique_lock lock(mutex_);
    aviso_.wait(lock, [&] { return n_ <= limite; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable aviso_;
  int n_ = 0;
};

std::string texto_json(const std::string& texto) {
  return nlohmann::json(texto).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void substituir_modelo_esperado() {
  const char* sha256 = std::getenv("ORBISLE_TESTE_MODELO_SHA256");
  const char* bytes = std::getenv("ORBISLE_TESTE_MODELO_BYTES");
  if (!sha256 || !bytes) return;
  std::uint64_t n = 0;
  const std::string_view texto = bytes;
  auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
  if (erro != std::errc{} || fim != texto.data() + texto.size()) return;
  modelo::substituir_esperado(sha256, n);
}

}  // namespace

int main() {
  app::preparar_memoria();
  substituir_modelo_esperado();
  idioma::IDIOMA_ATUAL.definir(app::etiqueta_de_partida(app::ambiente_do_processo()));

  Saida saida;
  EventosNaSaida eventos(saida);
  Pendentes pendentes;
  {
    app::Aplicacao aplicacao(eventos, app::lancador_do_sistema());
    std::string linha;
    while (std::getline(std::cin, linha)) {
      if (linha.find_first_not_of(" \t\r") == std::string::npos) continue;
      auto pedido = nlohmann::json::parse(linha, nullptr, false);
      if (!pedido.is_object() || !pedido.contains("comando") || !pedido["comando"].is_string()) {
        saida.linha("{\"erro\":" + texto_json("invalid invocation: " + linha) + "}");
        continue;
      }
      app::Invocacao invocacao;
      invocacao.comando = pedido["comando"].get<std::string>();
      invocacao.args = pedido.value("args", nlohmann::json::object());
      invocacao.bytes = pedido.value("bytes", false);
      invocacao.responder = [&](app::Resposta r) {
        saida.linha(r.ok ? "{\"ok\":" : "{\"erro\":", r.json, "}");
        pendentes.menos();
      };
      const std::string nome = invocacao.comando;
      pendentes.mais();
      if (!app::despachar(aplicacao, std::move(invocacao))) {
        saida.linha("{\"erro\":" + texto_json("Command " + nome + " not found") + "}");
        pendentes.menos();
      }
    }
    pendentes.esperar_ate(0);
  }
  return 0;
}
