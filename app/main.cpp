// Start-up: the language, the application and its commands, the context built on a thread of
// its own, then the window's event loop on the main thread until the window closes.

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "app/aplicacao.hpp"
#include "app/contexto.hpp"
#include "app/despacho.hpp"
#include "app/lancador.hpp"
#include "app/memoria.hpp"
#include "app/shell/shell.hpp"
#include "colecao/idioma.hpp"

namespace {

constexpr std::size_t PILHA_DO_CONTEXTO = 8 * 1024 * 1024;

[[noreturn]] void parar(const char* texto, const std::string& detalhe) {
  std::fprintf(stderr, "%s: %s\n", texto, detalhe.c_str());
  std::exit(101);
}

struct Construcao {
  const app::Ativos* ativos;
  std::expected<app::Contexto, std::string> contexto = std::unexpected(std::string());
};

void* construir(void* dados) {
  auto* c = static_cast<Construcao*>(dados);
  pthread_setname_np(pthread_self(), "contexto");
  try {
    c->contexto = app::contexto(*c->ativos);
  } catch (const std::exception& e) {
    c->contexto = std::unexpected(std::string(e.what()));
  }
  return nullptr;
}

// The context is large; it is built on a thread with a stack of its own, never on the main
// thread's, while the main thread waits for it.
app::Contexto contexto_em_thread(const app::Ativos& ativos) {
  Construcao construcao{&ativos};
  pthread_attr_t atributos;
  pthread_attr_init(&atributos);
  pthread_attr_setstacksize(&atributos, PILHA_DO_CONTEXTO);
  pthread_t thread;
  const int erro = pthread_create(&thread, &atributos, construir, &construcao);
  pthread_attr_destroy(&atributos);
  if (erro != 0) parar("unable to create thread with 8MiB stack", std::strerror(erro));
  pthread_join(thread, nullptr);
  if (!construcao.contexto) {
    parar("the generated application context failed during its creation",
          construcao.contexto.error());
  }
  return std::move(*construcao.contexto);
}

}  // namespace

int main() {
  app::preparar_memoria();
  idioma::IDIOMA_ATUAL.definir(app::idioma_de_partida(app::ambiente_do_processo()));

  app::shell::Shell shell;
  app::Aplicacao aplicacao(shell, app::lancador_do_sistema());
  shell.atender([&aplicacao](app::Invocacao invocacao) {
    return app::despachar(aplicacao, std::move(invocacao));
  });

  const app::Contexto contexto = contexto_em_thread(app::ativos());

  if (auto construida = shell.construir(contexto); !construida) {
    parar("erro ao iniciar o Orbisle", construida.error());
  }
  shell.executar();
  // The window is gone: a model download stops instead of holding the exit back.
  aplicacao.estado().cancelar = true;
  return 0;
}
