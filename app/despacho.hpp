#pragma once
// The command dispatcher: the one entry from the page's named commands into the program.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace app {

// One answer to the page: `ok` resolves, otherwise rejects; `json` is compact JSON text
// (the resolved value, or the rejection value).
struct Resposta {
  bool ok;
  std::string json;
};

struct Invocacao {
  std::string comando;  // the name exactly as the page sent it
  nlohmann::json args;  // the parsed argument object; on a repeated key the last value is kept
  bool bytes = false;   // true when the page sent a raw-bytes payload instead of JSON
  std::function<void(Resposta)> responder;  // must be called exactly once, from any thread
};

class Aplicacao;

// Runs one of the 26 commands. Returns false (without answering) for any other name; the shell
// then rejects with the text "Command <name> not found". Synchronous bodies answer before
// returning; the four background commands answer later from a worker thread.
bool despachar(Aplicacao& app, Invocacao invocacao);

}  // namespace app
