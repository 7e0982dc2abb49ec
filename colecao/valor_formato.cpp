// Money, count and date texts. The separators and symbols are this program's own
// table, not the platform's locale data, so the report reads the same everywhere.

#include <charconv>
#include <cmath>
#include <ctime>

#include "colecao/valor.hpp"

namespace valor {
namespace {

constexpr std::string_view ESPACO_FINO = "\u202F";  // narrow no-break space
constexpr std::string_view ESPACO_FIXO = "\u00A0";  // no-break space

struct Convencao {
  std::string_view grupo;
  std::string_view decimal;
  bool simbolo_antes;
};

std::string_view separador_de_inteiros(std::string_view idioma) {
  if (idioma == "en" || idioma == "ja" || idioma == "ar") return ",";
  if (idioma == "fr") return ESPACO_FINO;
  return ".";
}

Convencao convencao_de_dinheiro(std::string_view idioma) {
  if (idioma == "pt-BR") return {".", ",", true};
  if (idioma == "pt-PT") return {ESPACO_FIXO, ",", false};
  if (idioma == "es" || idioma == "de" || idioma == "it") return {".", ",", false};
  if (idioma == "fr") return {ESPACO_FINO, ",", false};
  return {",", ".", true};
}

std::string_view simbolo_proprio(std::string_view moeda) {
  if (moeda == "BRL") return "R$";
  if (moeda == "USD") return "US$";
  if (moeda == "EUR") return "€";
  if (moeda == "GBP") return "£";
  return {};
}

// Puts the separator before every digit that has a multiple of three digits at or
// after it, except the first.
std::string agrupar(std::string_view digitos, std::string_view separador) {
  std::string texto;
  texto.reserve(digitos.size() + digitos.size() / 3 * separador.size());
  for (std::size_t i = 0; i < digitos.size(); ++i) {
    if (i > 0 && (digitos.size() - i) % 3 == 0) texto += separador;
    texto += digitos[i];
  }
  return texto;
}

// The decimal digits of a non-negative whole-valued double, exact for any magnitude.
std::string digitos_inteiros(double inteiro) {
  char buffer[400];
  auto [fim, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, inteiro, std::chars_format::fixed, 0);
  return std::string(buffer, ec == std::errc{} ? fim : buffer);
}

std::string numero_em_dinheiro(double valor, const Convencao& c) {
  // Amounts come from validated records and their sums; anything else is shown as it is
  // rather than as a made-up number.
  if (std::isnan(valor)) return "NaN";
  if (std::isinf(valor)) return valor < 0 ? "-∞" : "∞";
  const double magnitude = std::fabs(valor);
  double inteiro = std::trunc(magnitude);
  // The cents come from the fraction alone; a fraction that rounds to a whole
  // hundred carries into the integer part.
  auto centavos = static_cast<unsigned>(std::round((magnitude - inteiro) * 100));
  if (centavos == 100) {
    centavos = 0;
    inteiro += 1;
  }
  std::string texto = valor < 0 ? "-" : "";
  texto += agrupar(digitos_inteiros(inteiro), c.grupo);
  texto += c.decimal;
  texto += static_cast<char>('0' + centavos / 10);
  texto += static_cast<char>('0' + centavos % 10);
  return texto;
}

}  // namespace

std::string hoje() {
  const std::time_t agora = std::time(nullptr);
  std::tm local{};
  localtime_r(&agora, &local);
  char texto[32];
  const std::size_t n = std::strftime(texto, sizeof texto, "%Y-%m-%d", &local);
  return std::string(texto, n);
}

std::string formatar_inteiro(std::string_view idioma, std::uint64_t n) {
  char buffer[24];
  const char* fim = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
  return agrupar(std::string_view(buffer, fim), separador_de_inteiros(idioma));
}

std::string formatar_dinheiro(std::string_view idioma, double valor, std::string_view moeda) {
  const Convencao c = convencao_de_dinheiro(idioma);
  const std::string numero = numero_em_dinheiro(valor, c);
  const std::string_view simbolo = simbolo_proprio(moeda);
  if (!simbolo.empty() && c.simbolo_antes) return std::string(simbolo) + " " + numero;
  return numero + " " + std::string(simbolo.empty() ? moeda : simbolo);
}

}  // namespace valor
