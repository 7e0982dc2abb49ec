// One set of rules for reading a record, from text and from a parsed value.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "colecao/json.hpp"

namespace json {

namespace {

// inicio is the state before the container is opened, and fechado the state after its closing
// checks.
enum Estado : std::uint8_t { inicio, objeto, lista, fechado };

std::optional<std::size_t> indice_da_chave(const Registro& r, std::string_view chave) {
  // A linear search that returns the first field with that key.
  for (std::size_t i = 0; i < r.chaves.size(); ++i)
    if (r.chaves[i] == chave) return i;
  return std::nullopt;
}

bool obrigatorio(const Registro& r, std::size_t i) {
  // Bit i of obrigatorios marks field i as required.
  return (r.obrigatorios >> i) & 1U;
}

// The first required field not met, in field order.
std::optional<std::size_t> primeiro_ausente(const Registro& r, std::uint64_t vistos) {
  for (std::size_t i = 0; i < r.chaves.size(); ++i)
    if (obrigatorio(r, i) && !((vistos >> i) & 1U)) return i;
  return std::nullopt;
}

std::string esperado_tamanho(const Registro& r) {
  // Used as the expected description when an array is too short.
  return fmt::format("{} with {} elements", r.nome, r.chaves.size());
}

}  // namespace

// Answers the next field's index, nullopt once the record is complete, or a failure. The first
// call opens the object or array.
std::expected<std::optional<std::size_t>, Falha> Campos::proximo() {
  if (estado_ == inicio) {
    auto g = leitor_.espiar();
    if (!g) return std::unexpected(g.error());
    if (*g == Genero::objeto) {
      if (auto r = leitor_.abrir_objeto(); !r) return std::unexpected(r.error());
      estado_ = objeto;
    } else if (*g == Genero::lista) {
      if (auto r = leitor_.abrir_lista(); !r) return std::unexpected(r.error());
      estado_ = lista;
    } else {
      return std::unexpected(leitor_.tipo_invalido(registro_.nome));
    }
  }

  if (estado_ == objeto) {
    for (;;) {
      // Files this program wrote hold the keys in field order: the next field is the likely key.
      const std::string_view provavel =
          indice_ < registro_.chaves.size() ? registro_.chaves[indice_] : std::string_view();
      // If the key returned shares its data pointer with provavel, it is taken as that field
      // without a search.
      auto chave = leitor_.outra_chave(provavel);
      if (!chave) return std::unexpected(chave.error());
      // No keys remain, so the required fields are checked once and the state becomes fechado.
      if (!*chave) {
        estado_ = fechado;
        if (auto falta = primeiro_ausente(registro_, vistos_))
          return std::unexpected(leitor_.falha(campo_ausente(registro_.chaves[*falta])));
        return std::nullopt;
      }
      std::optional<std::size_t> i;
      if (!provavel.empty() && (*chave)->data() == provavel.data())
        i = indice_;
      else
        i = indice_da_chave(registro_, **chave);
      if (!i) {
        // An unknown key's value is skipped, and the loop goes on to the next key.
        if (auto r = leitor_.pular(); !r) return std::unexpected(r.error());
        continue;
      }
      const std::uint64_t bit = std::uint64_t{1} << *i;
      // Each field has one bit in vistos_, so a key met twice fails.
      if (vistos_ & bit) return std::unexpected(leitor_.falha(campo_repetido(**chave)));
      vistos_ |= bit;
      // The field after this one becomes the next likely key.
      indice_ = *i + 1;
      return i;
    }
  }

  // In an array, each element is the field at its position.
  if (estado_ == lista) {
    auto mais = leitor_.outro_elemento();
    if (!mais) return std::unexpected(mais.error());
    if (*mais) {
      // More elements than fields is reported as trailing characters.
      if (indice_ == registro_.chaves.size())
        return std::unexpected(leitor_.falha("trailing characters"));
      vistos_ |= std::uint64_t{1} << indice_;
      return indice_++;
    }
    estado_ = fechado;
    // The array ended: the first required field past its end is missing, and the count is
    // that field's position.
    for (std::size_t i = indice_; i < registro_.chaves.size(); ++i)
      if (obrigatorio(registro_, i))
        return std::unexpected(leitor_.falha(tamanho_invalido(i, esperado_tamanho(registro_))));
    return std::nullopt;
  }
  // Once fechado, every further call answers nullopt.
  return std::nullopt;
}

// Gathers all fields up front. Object members with unknown keys are dropped, and array elements
// past the last field are left for proximo to report.
CamposValor::CamposValor(const nlohmann::json& valor, const Registro& registro)
    : valor_(valor), registro_(registro) {
  if (valor.is_object()) {
    // nlohmann keeps the members sorted by key: that is the order they are met in.
    for (const auto& [chave, v] : valor.items())
      if (auto i = indice_da_chave(registro, chave)) campos_.push_back({*i, Cursor(v)});
  } else if (valor.is_array()) {
    const std::size_t n = std::min(valor.size(), registro.chaves.size());
    for (std::size_t i = 0; i < n; ++i) campos_.push_back({i, Cursor(valor[i])});
  }
}

std::expected<std::optional<CamposValor::Campo>, Falha> CamposValor::proximo() {
  if (!valor_.is_object() && !valor_.is_array())
    return std::unexpected(Cursor(valor_).tipo_invalido(registro_.nome));
  // Hands out the gathered fields in order; the closing checks follow once they are used up.
  if (proximo_ < campos_.size()) return campos_[proximo_++];
  if (proximo_ > campos_.size()) return std::nullopt;
  ++proximo_;  // the closing checks run once

  if (valor_.is_object()) {
    std::uint64_t vistos = 0;
    // A parsed object cannot hold a key twice, so vistos is rebuilt from the gathered fields.
    for (const auto& c : campos_) vistos |= std::uint64_t{1} << c.indice;
    if (auto falta = primeiro_ausente(registro_, vistos))
      return std::unexpected(Falha{campo_ausente(registro_.chaves[*falta]), 0, 0});
    return std::nullopt;
  }
  // Example: four elements for a three-field record fail, reporting length 4.
  if (valor_.size() > registro_.chaves.size())
    return std::unexpected(Falha{tamanho_invalido(valor_.size(), "fewer elements in array"), 0, 0});
  // A short array fails at the first required field past its end.
  for (std::size_t i = valor_.size(); i < registro_.chaves.size(); ++i)
    if (obrigatorio(registro_, i))
      return std::unexpected(Falha{tamanho_invalido(i, esperado_tamanho(registro_)), 0, 0});
  return std::nullopt;
}

}  // namespace json
