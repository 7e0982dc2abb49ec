// The command form: typed reads over a value already parsed by nlohmann::json.

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "colecao/json.hpp"

namespace json {

namespace {

// A value that is already parsed has no text position, so both position fields are 0.
Falha sem_posicao(std::string mensagem) {
  return Falha{std::move(mensagem), 0, 0};
}

// The nearest 32-bit float to a double; none beyond the 32-bit range.
std::optional<float> para_f32(double d) {
  // Halfway between the largest float and 2^128: from there on the rounding overflows.
  constexpr double limite = 0x1.ffffffp+127;
  // Written as a negated comparison so that NaN is refused too.
  if (!(std::fabs(d) < limite)) return std::nullopt;
  constexpr float maior = std::numeric_limits<float>::max();
  // Values between the largest float and limite would round to infinity, so they are held at the
  // largest float.
  if (d > maior) return maior;
  if (d < -maior) return -maior;
  return static_cast<float>(d);
}

}  // namespace

// Describes a value for error messages. Strings are quoted and escaped the way the writer does it.
std::string descrever_valor(const nlohmann::json& v) {
  switch (v.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return v.get<bool>() ? "boolean `true`" : "boolean `false`";
    case nlohmann::json::value_t::string: {
      std::string s = "string ";
      escrever_texto(s, v.get_ref<const std::string&>());
      return s;
    }
    case nlohmann::json::value_t::array:
      return "sequence";
    case nlohmann::json::value_t::object:
      return "map";
    case nlohmann::json::value_t::binary:
      return "byte array";
    case nlohmann::json::value_t::discarded:
      return "discarded value";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      break;
  }
  // This point is reached only for the three number types, so numero cannot fail here.
  return descrever_numero(*Cursor(v).numero());
}

Genero Cursor::genero() const {
  switch (valor_->type()) {
    case nlohmann::json::value_t::null:
      return Genero::nulo;
    case nlohmann::json::value_t::boolean:
      return Genero::booleano;
    case nlohmann::json::value_t::string:
      return Genero::texto;
    case nlohmann::json::value_t::object:
      return Genero::objeto;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return Genero::numero;
    case nlohmann::json::value_t::array:
    case nlohmann::json::value_t::binary:
    case nlohmann::json::value_t::discarded:
      break;
  }
  // Arrays, binary and discarded values all count as lista.
  return Genero::lista;
}

Falha Cursor::tipo_invalido(std::string_view esperado) const {
  return sem_posicao(
      fmt::format("invalid type: {}, expected {}", descrever_valor(*valor_), esperado));
}

Falha Cursor::valor_invalido(std::string_view esperado) const {
  // A number is reported as a wrong value; anything else is reported as a wrong type.
  if (!valor_->is_number()) return tipo_invalido(esperado);
  return sem_posicao(
      fmt::format("invalid value: {}, expected {}", descrever_valor(*valor_), esperado));
}

std::expected<std::string, Falha> Cursor::texto(std::string_view esperado) const {
  if (!valor_->is_string()) return std::unexpected(tipo_invalido(esperado));
  return valor_->get_ref<const std::string&>();
}

std::expected<std::optional<std::string>, Falha> Cursor::texto_opcional(
    std::string_view esperado) const {
  // null gives an absent text; any other value must be a string.
  if (valor_->is_null()) return std::nullopt;
  return texto(esperado);
}

// Never fails; it answers whether the value is null.
std::expected<bool, Falha> Cursor::nulo() const {
  return valor_->is_null();
}

std::expected<Numero, Falha> Cursor::numero(std::string_view esperado) const {
  Numero n;
  switch (valor_->type()) {
    case nlohmann::json::value_t::number_unsigned:
      n.forma = Numero::Forma::inteiro;
      n.inteiro = valor_->get<std::uint64_t>();
      return n;
    case nlohmann::json::value_t::number_integer: {
      const auto i = valor_->get<std::int64_t>();
      // A positive signed integer takes the same form as an unsigned one, so equal values read the
      // same whichever type nlohmann gave them.
      if (i > 0) {
        n.forma = Numero::Forma::inteiro;
        n.inteiro = static_cast<std::uint64_t>(i);
      } else if (i < 0) {
        n.forma = Numero::Forma::negativo;
        n.negativo = i;
      } else {
        // Parsed text gives a signed 0 only for "-0", which is the float -0.0.
        n.forma = Numero::Forma::decimal;
        n.decimal = -0.0;
      }
      return n;
    }
    case nlohmann::json::value_t::number_float:
      n.forma = Numero::Forma::decimal;
      n.decimal = valor_->get<double>();
      return n;
    default:
      return std::unexpected(tipo_invalido(esperado));
  }
}

std::expected<double, Falha> Cursor::f64() const {
  auto n = numero("f64");
  if (!n) return std::unexpected(n.error());
  // When inteiro_como gives a value for the number, that value is used; otherwise the decimal
  // field is.
  if (auto v = inteiro_como<double>(*n)) return *v;
  return n->decimal;
}

std::expected<float, Falha> Cursor::f32() const {
  auto n = numero("f32");
  if (!n) return std::unexpected(n.error());
  if (auto v = inteiro_como<float>(*n)) return *v;
  auto f = para_f32(n->decimal);
  // Decimals beyond the 32-bit range are invalid values, not invalid types.
  if (!f) return std::unexpected(valor_invalido("f32"));
  return *f;
}

std::expected<std::uint32_t, Falha> Cursor::u32() const {
  auto n = numero("u32");
  if (!n) return std::unexpected(n.error());
  // Example: 4294967296 and -1 are reported as invalid values, while 1.0 is an invalid type.
  switch (n->forma) {
    case Numero::Forma::inteiro:
      if (n->inteiro <= UINT32_MAX) return static_cast<std::uint32_t>(n->inteiro);
      return std::unexpected(valor_invalido("u32"));
    case Numero::Forma::negativo:
      return std::unexpected(valor_invalido("u32"));
    case Numero::Forma::decimal:
      break;
  }
  return std::unexpected(tipo_invalido("u32"));
}

std::expected<bool, Falha> Cursor::booleano() const {
  if (!valor_->is_boolean()) return std::unexpected(tipo_invalido("a boolean"));
  return valor_->get<bool>();
}

}  // namespace json
