// The built-in label set and the zero-shot classification of a signature against it.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "colecao/visao.hpp"

namespace visao {

namespace {

// Collects the numbers of a JSON list in order; an empty list gives an empty vector, and the first
// element that fails to read as a 32-bit float ends the read with the reader's failure.
std::expected<std::vector<float>, json::Falha> ler_vetor(json::Leitor& leitor) {
  std::vector<float> vetor;
  if (auto r = leitor.abrir_lista(); !r) return std::unexpected(r.error());
  for (;;) {
    auto outro = leitor.outro_elemento();
    if (!outro) return std::unexpected(outro.error());
    // The reader answers false once the list closes, and that is where the values gathered so far
    // are returned.
    if (!*outro) return vetor;
    auto valor = leitor.f32();
    if (!valor) return std::unexpected(valor.error());
    vetor.push_back(*valor);
  }
}

// An object of named values, each read by `ler_valor`; a repeated name keeps its last value.
template <class T, class F>
std::expected<std::map<std::string, T>, json::Falha> ler_mapa(json::Leitor& leitor, F&& ler_valor) {
  std::map<std::string, T> mapa;
  if (auto r = leitor.abrir_objeto(); !r) return std::unexpected(r.error());
  for (;;) {
    auto chave = leitor.outra_chave();
    if (!chave) return std::unexpected(chave.error());
    if (!*chave) return mapa;
    std::string nome(**chave);
    auto valor = ler_valor(leitor);
    if (!valor) return std::unexpected(valor.error());
    mapa.insert_or_assign(std::move(nome), std::move(*valor));
  }
}

// What the recognition takes from the carried set: the first label of "tipo" names a type, and
// a card has a line.
bool serve_ao_reconhecimento(const Rotulos& rotulos) {
  // Both groups must exist and hold labels, and each label name in "tipo" must be accepted by
  // identificar_tipo_texto; "carta" is checked only for having labels. This is what lets
  // reconhecer take front() of either group's result.
  const auto tipo = rotulos.grupos.find("tipo");
  const auto carta = rotulos.grupos.find("carta");
  if (tipo == rotulos.grupos.end() || carta == rotulos.grupos.end()) return false;
  if (tipo->second.empty() || carta->second.empty()) return false;
  for (const auto& [nome, vetor] : tipo->second) {
    if (!item::identificar_tipo_texto(nome)) return false;
  }
  return true;
}

}  // namespace

// The object must name "escala" and "grupos" once each, in any order. A second copy of either
// fails with campo_repetido, and any other key is skipped. "grupos" maps a group name to label
// names, each with its vector.
std::expected<Rotulos, json::Falha> ler_rotulos(std::string_view texto) {
  json::Leitor leitor(texto);
  Rotulos rotulos;
  bool com_escala = false;
  bool com_grupos = false;
  if (auto r = leitor.abrir_objeto(); !r) return std::unexpected(r.error());
  for (;;) {
    auto chave = leitor.outra_chave();
    if (!chave) return std::unexpected(chave.error());
    if (!*chave) break;
    if (**chave == "escala") {
      if (com_escala) return std::unexpected(leitor.falha(json::campo_repetido("escala")));
      auto escala = leitor.f32();
      if (!escala) return std::unexpected(escala.error());
      rotulos.escala = *escala;
      com_escala = true;
    } else if (**chave == "grupos") {
      if (com_grupos) return std::unexpected(leitor.falha(json::campo_repetido("grupos")));
      auto grupos = ler_mapa<std::map<std::string, std::vector<float>>>(leitor, [](auto& l) {
        return ler_mapa<std::vector<float>>(l, [](auto& l2) { return ler_vetor(l2); });
      });
      if (!grupos) return std::unexpected(grupos.error());
      rotulos.grupos = std::move(*grupos);
      com_grupos = true;
    } else if (auto r = leitor.pular(); !r) {
      return std::unexpected(r.error());
    }
  }
  if (!com_escala) return std::unexpected(leitor.falha(json::campo_ausente("escala")));
  if (!com_grupos) return std::unexpected(leitor.falha(json::campo_ausente("grupos")));
  // The check on the text after the object comes only after both fields are known to be present,
  // so a missing field is reported before any trailing text.
  if (auto r = leitor.fim(); !r) return std::unexpected(r.error());
  return rotulos;
}

// Reads the built-in text and checks it for recognition. Any failure is printed to stderr and
// aborts, so a returned set has always passed serve_ao_reconhecimento.
Rotulos carregar_rotulos() {
  auto rotulos = ler_rotulos(TEXTO_ROTULOS);
  std::string falha;
  if (!rotulos) {
    falha = json::descrever(rotulos.error());
  } else if (!serve_ao_reconhecimento(*rotulos)) {
    falha = "the groups \"tipo\" (type names) and \"carta\" must have labels";
  }
  if (!falha.empty()) {
    std::fprintf(stderr, "rotulos.json válido: %s\n", falha.c_str());
    std::fflush(stderr);
    std::abort();
  }
  return std::move(*rotulos);
}

const Rotulos& RotulosDoPrograma::operator*() const {
  // A function-local static, so the set is read and checked on the first dereference only; the
  // language makes that first initialization run once even under concurrent callers.
  static const Rotulos rotulos = carregar_rotulos();
  return rotulos;
}

// A group not in the set gives an empty list. Each score is the similarity times escala, and the
// largest score is subtracted before exp so that exp stays in range. For example, scores 3 and 1
// become exp(0) = 1 and exp(-2) ≈ 0.135, giving probabilities ≈ 0.881 and 0.119.
Classificacao classificar(const Rotulos& rotulos, std::span<const float> vetor,
                          std::string_view grupo) {
  const auto achado = rotulos.grupos.find(std::string(grupo));
  if (achado == rotulos.grupos.end()) return {};
  const auto& rotulos_do_grupo = achado->second;

  std::vector<float> notas;
  notas.reserve(rotulos_do_grupo.size());
  float maior = std::numeric_limits<float>::lowest();
  for (const auto& [nome, rotulo] : rotulos_do_grupo) {
    const float nota = semelhanca(vetor, rotulo) * rotulos.escala;
    if (nota > maior) maior = nota;  // NaN never compares greater
    notas.push_back(nota);
  }
  float soma = -0.0f;
  for (float& nota : notas) {
    nota = std::exp(nota - maior);
    soma += nota;
  }

  Classificacao pares;
  pares.reserve(notas.size());
  std::size_t i = 0;
  // The map is walked in the same order as when the scores were filled, so notas[i] belongs to
  // this label. The stable sort puts the most probable first and keeps name order between equal
  // values.
  for (const auto& [nome, rotulo] : rotulos_do_grupo) pares.emplace_back(nome, notas[i++] / soma);
  std::stable_sort(pares.begin(), pares.end(), [](const auto& a, const auto& b) {
    return mais_semelhante(a.second, b.second);
  });
  return pares;
}

// The same classification against the program's built-in set, reached through ROTULOS.
Classificacao classificar(std::span<const float> vetor, std::string_view grupo) {
  return classificar(*ROTULOS, vetor, grupo);
}

}  // namespace visao
