#pragma once
// Shared fixtures of the command tests: a temporary profile, a recording event sink and
// launcher, and a call that waits for the command's answer; with those of every test program
// (temporary folders, environment changes, whole files).

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/aplicacao.hpp"
#include "app/despacho.hpp"
#include "app/eventos.hpp"
#include "app/lancador.hpp"
#include "colecao/tests/teste.hpp"

namespace teste {

namespace fs = std::filesystem;

// Settings, models and home folders inside one temporary folder, so nothing of the user's is
// read or written.
class PerfilTemporario {
 public:
  PerfilTemporario() {
    for (const char* v : {"APPDATA", "XDG_CONFIG_HOME", "USERPROFILE", "LOCALAPPDATA",
                          "TAMBERLY_MODELOS_PASTA", "ORT_DYLIB_PATH"}) {
      ambiente_.definir(v, std::nullopt);
    }
    ambiente_.definir("HOME", raiz_().string());
    ambiente_.definir("XDG_DATA_HOME", (raiz_() / "dados").string());
  }
  const fs::path& casa() const { return raiz_(); }
  fs::path app_json() const { return raiz_() / ".config" / "Tamberly" / "Orbisle" / "app.json"; }
  Ambiente& ambiente() { return ambiente_; }

 private:
  PastaTemporaria raiz_;
  Ambiente ambiente_;
};

class EventosGravados final : public app::Eventos {
 public:
  bool emitir(std::string_view nome, std::string dados) override {
    std::lock_guard lock(mutex_);
    lista_.emplace_back(std::string(nome), std::move(dados));
    return true;
  }
  std::vector<std::pair<std::string, std::string>> lista() {
    std::lock_guard lock(mutex_);
    return lista_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::pair<std::string, std::string>> lista_;
};

// Records what would have been opened instead of opening it.
class LancadorGravador final : public app::Lancador {
 public:
  struct Chamada {
    std::string como;  // "pasta", "arquivo" or "abrir"
    std::string alvo;
  };
  std::vector<Chamada>* chamadas;
  std::optional<std::string> falha;  // answered instead of success when set

  explicit LancadorGravador(std::vector<Chamada>* registro) : chamadas(registro) {}

  std::expected<void, std::string> abrir_pasta(const fs::path& pasta) override {
    return gravar("pasta", pasta.string());
  }
  std::expected<void, std::string> mostrar_arquivo(const fs::path& arquivo) override {
    return gravar("arquivo", arquivo.string());
  }
  std::expected<void, std::string> abrir(const std::string& alvo) override {
    return gravar("abrir", alvo);
  }

 private:
  std::expected<void, std::string> gravar(std::string como, std::string alvo) {
    chamadas->push_back({std::move(como), std::move(alvo)});
    if (falha) return std::unexpected(*falha);
    return {};
  }
};

// An application with a recording event sink and launcher.
struct Programa {
  EventosGravados eventos;
  std::vector<LancadorGravador::Chamada> lancamentos;
  app::Aplicacao aplicacao{eventos, std::make_unique<LancadorGravador>(&lancamentos)};
};

// The answer of one command, waited for; none when the dispatcher declined the name.
struct Chamado {
  bool tratado = false;
  app::Resposta resposta{false, ""};
  int respostas = 0;  // how many times the command answered
  nlohmann::json valor() const { return nlohmann::json::parse(resposta.json); }
};

inline Chamado chamar(app::Aplicacao& aplicacao, const std::string& comando,
                      nlohmann::json args = nlohmann::json::object(), bool bytes = false) {
  struct Estado {
    std::mutex mutex;
    std::vector<app::Resposta> respostas;
    std::promise<void> primeira;
  };
  auto estado = std::make_shared<Estado>();
  app::Invocacao invocacao{comando, std::move(args), bytes, [estado](app::Resposta r) {
                             std::lock_guard lock(estado->mutex);
                             estado->respostas.push_back(std::move(r));
                             if (estado->respostas.size() == 1) estado->primeira.set_value();
                           }};
  Chamado chamado;
  chamado.tratado = app::despachar(aplicacao, std::move(invocacao));
  if (!chamado.tratado) return chamado;
  estado->primeira.get_future().wait_for(std::chrono::seconds(30));
  // A second answer would be a fault; give one a moment to show up.
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::lock_guard lock(estado->mutex);
  chamado.respostas = static_cast<int>(estado->respostas.size());
  if (!estado->respostas.empty()) chamado.resposta = estado->respostas.front();
  return chamado;
}

}  // namespace teste
