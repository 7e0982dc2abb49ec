// Condition scales per type and their grades in each language.

#include <fmt/format.h>

#include "colecao/idioma.hpp"
#include "colecao/item.hpp"

namespace item {

namespace {

// "–" in the international labels is an en dash.
constexpr GrauFixo kMoedas[] = {
    {"ut", "AG/G (3–6)"},  {"r", "VG (8–10)"},       {"bc", "F (12–15)"},
    {"mbc", "VF (20–35)"}, {"sob", "XF/AU (40–58)"}, {"fc", "UNC/MS (60–70)"},
};
constexpr GrauFixo kCedulas[] = {
    {"ut", "G/VG (4–10)"}, {"bc", "F (12–15)"},   {"mbc", "VF (20–35)"},
    {"sob", "XF (40–45)"}, {"fe", "UNC (60–70)"},
};
// Stamp codes hold "_" ("sem_goma", "com_charneira"); texto_do_grau turns those into "-" only when
// forming message ids, while the stored code keeps "_".
constexpr GrauFixo kSelos[] = {
    {"danificado", "Damaged / faulty"},
    {"usado", "Used"},
    {"sem_goma", "MNG / No gum"},
    {"com_charneira", "MH / Mint hinged"},
    {"perfeito", "MNH / Mint never hinged"},
};
constexpr GrauFixo kCartas[] = {
    {"ruim", "Poor (1)"},         {"jogada", "Played / Good (2–4)"}, {"leve", "Excellent (5–6)"},
    {"quase", "Near Mint (7–8)"}, {"nova", "Mint (9–10)"},
};
constexpr GrauFixo kOutros[] = {
    {"ruim", "Poor"},
    {"usada", "Used"},
    {"boa", "Fine"},
    {"nova", "Mint"},
};

}  // namespace

// Indexed by the Tipo's value, so the entries must stay in the enum's order (and TIPOS'); the
// fifth entry, medalha, reuses the coins' group and grades, so a medal's grades are translated
// from the same "grau-moedas-..." messages.
const std::array<Escala, 6> ESCALAS = {{
    {"moedas", kMoedas},
    {"cedulas", kCedulas},
    {"selos", kSelos},
    {"cartas", kCartas},
    {"moedas", kMoedas},
    {"outros", kOutros},
}};

// The cast takes the enumerator's value 0..5 straight as the position in ESCALAS, so it depends on
// the array order above.
const Escala& escala_de(Tipo tipo) {
  return ESCALAS[static_cast<std::size_t>(tipo)];
}

std::string texto_do_grau(std::string_view idioma, std::string_view grupo, std::string_view codigo,
                          std::string_view parte) {
  // Worked example: grupo "selos", codigo "sem_goma", parte "nome" give
  // "grau-selos-sem_goma-nome"; the loop starts past "grau-" (5 bytes), the group and its "-",
  // ends after the code, and yields "grau-selos-sem-goma-nome", leaving group and parte untouched.
  std::string id = fmt::format("grau-{}-{}-{}", grupo, codigo, parte);
  // Message ids join words with "-" where codes use "_".
  for (std::size_t i = 5 + grupo.size() + 1; i < 5 + grupo.size() + 1 + codigo.size(); ++i)
    if (id[i] == '_') id[i] = '-';
  return idioma::traduzir(idioma, id);
}

// codigo and internacional stay views into the fixed tables of static storage, so a Grau never
// outlives them; only the three translated texts are copies in the chosen language.
Grau montar_grau(std::string_view idioma, std::string_view grupo, const GrauFixo& grau) {
  Grau g;
  g.codigo = grau.codigo;
  g.internacional = grau.internacional;
  g.sigla = texto_do_grau(idioma, grupo, grau.codigo, "sigla");
  g.nome = texto_do_grau(idioma, grupo, grau.codigo, "nome");
  g.desc = texto_do_grau(idioma, grupo, grau.codigo, "desc");
  return g;
}

std::vector<Grau> escala_do_tipo(std::string_view idioma, Tipo tipo) {
  const Escala& escala = escala_de(tipo);
  std::vector<Grau> graus;
  graus.reserve(escala.graus.size());
  // The grades keep the scale's worst-first order.
  for (const auto& g : escala.graus) graus.push_back(montar_grau(idioma, escala.grupo, g));
  return graus;
}

// The current language is read on each call, so a language change shows in the next scale built.
std::vector<Grau> estados(Tipo tipo) {
  return escala_do_tipo(idioma::IDIOMA_ATUAL.ler(), tipo);
}

// The field desc goes out under the key "descricao"; every grade writes the same five keys in this
// order, and an empty span gives an empty list.
void graus_para_json(std::span<const Grau> graus, json::Escritor& e) {
  e.abrir_lista();
  for (const auto& g : graus) {
    e.abrir_objeto();
    e.chave("codigo");
    e.texto(g.codigo);
    e.chave("sigla");
    e.texto(g.sigla);
    e.chave("nome");
    e.texto(g.nome);
    e.chave("internacional");
    e.texto(g.internacional);
    e.chave("descricao");
    e.texto(g.desc);
    e.fechar_objeto();
  }
  e.fechar_lista();
}

}  // namespace item
