#include "app/shell/remessa.hpp"

#include <cstring>
#include <unordered_map>

#include "colecao/paralelo.hpp"

namespace app::shell {
namespace {

constexpr auto NADA = std::string_view::npos;
// Within a string every quote is escaped, so a bare quote right after "{" or ":" opens a string:
// wherever the marks occur in valid JSON they stand outside strings, the first as the key
// "itens" with a list whose first element begins with an id, the second between two such
// elements (or between objects deeper inside one, which the structure check tells apart).
constexpr std::string_view LISTA = R"("itens":[{"id":")";
constexpr std::string_view ENTRE = R"(},{"id":")";
// How every piece begins, up to its id.
constexpr std::string_view PECA = R"({"id":")";

// The quote that closes the string opened at `aspas`, or NADA.
std::size_t fim_do_texto(std::string_view t, std::size_t aspas) {
  for (std::size_t i = aspas + 1; i < t.size();) {
    const void* achada = std::memchr(t.data() + i, '"', t.size() - i);
    if (!achada) return NADA;
    const std::size_t j = static_cast<std::size_t>(static_cast<const char*>(achada) - t.data());
    std::size_t barras = 0;
    while (t[j - 1 - barras] == '\\') ++barras;  // stops at the opening quote at the latest
    if (barras % 2 == 0) return j;
    i = j + 1;
  }
  return NADA;
}

// Where the object opened at `inicio` closes, before `limite`; NADA when it does not.
std::size_t fim_do_objeto(std::string_view t, std::size_t inicio, std::size_t limite) {
  const std::string_view ate = t.substr(0, limite);
  std::size_t profundidade = 0;
  for (std::size_t i = inicio; i < limite; ++i) {
    const char c = ate[i];
    if (c == '"') {
      i = fim_do_texto(ate, i);
      if (i == NADA) return NADA;
    } else if (c == '{' || c == '[') {
      ++profundidade;
    } else if ((c == '}' || c == ']') && --profundidade == 0) {
      return i;
    }
  }
  return NADA;
}

// The pieces' bounds: each piece must close right before the comma of the next mark, and the
// list ends after the first piece that "]" follows. Each piece is checked on its own, so the
// pieces are shared out among the processors.
bool limitar_pecas(std::string_view t, ListaDePecas& l) {
  std::vector<std::size_t> inicios{l.abre + 1};
  for (std::size_t i = t.find(ENTRE, l.abre); i != NADA; i = t.find(ENTRE, i + 1)) {
    inicios.push_back(i + 2);
  }
  std::vector<std::size_t> fins(inicios.size());
  paralelo::repartir(inicios.size(), 512, [&](std::size_t primeira, std::size_t fim) {
    for (std::size_t k = primeira; k < fim; ++k) {
      const std::size_t limite = k + 1 < inicios.size() ? inicios[k + 1] - 1 : t.size();
      fins[k] = fim_do_objeto(t, inicios[k], limite);
    }
  });
  for (std::size_t k = 0; k < inicios.size(); ++k) {
    if (fins[k] == NADA) return false;
    l.pecas.emplace_back(inicios[k], fins[k] + 1);
    if (fins[k] + 1 < t.size() && t[fins[k] + 1] == ']') {
      l.fecha = fins[k] + 1;
      return true;
    }
    if (k + 1 == inicios.size() || fins[k] + 2 != inicios[k + 1]) return false;
  }
  return false;
}

struct Nivel {
  bool objeto = false;
  bool espera_chave = false;
  std::string_view chave;
  std::size_t indice = 0;
  std::vector<std::string_view> chaves;
};

// The way from the envelope to the list, read from the text around it, which must be whole and
// hold each key once in every object with keys written plainly (a repeated key would make its
// value the later one); the list itself is taken as one value.
std::optional<std::string> caminho_ate(std::string_view t, const ListaDePecas& l) {
  std::vector<Nivel> pilha;
  std::optional<std::string> caminho;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (i == l.abre) {
      if (pilha.empty() || !pilha.back().objeto || pilha.back().chave != R"("itens")") return {};
      std::string s = "[";
      for (const Nivel& n : pilha) {
        if (s.size() > 1) s += ',';
        s += n.objeto ? std::string(n.chave) : std::to_string(n.indice);
      }
      caminho = s + ']';
      i = l.fecha;
    } else if (c == '"') {
      const std::size_t fim = fim_do_texto(t, i);
      if (fim == NADA) return {};
      if (!pilha.empty() && pilha.back().objeto && pilha.back().espera_chave) {
        const std::string_view chave = t.substr(i, fim + 1 - i);
        Nivel& n = pilha.back();
        if (chave.find('\\') != NADA) return {};
        for (std::string_view outra : n.chaves) {
          if (outra == chave) return {};
        }
        n.chaves.push_back(chave);
        n.chave = chave;
        n.espera_chave = false;
      }
      i = fim;
    } else if (c == '{' || c == '[') {
      Nivel& n = pilha.emplace_back();
      n.objeto = n.espera_chave = c == '{';
    } else if (c == '}' || c == ']') {
      if (pilha.empty() || pilha.back().objeto != (c == '}')) return {};
      pilha.pop_back();
    } else if (c == ',' && !pilha.empty()) {
      if (pilha.back().objeto) {
        pilha.back().espera_chave = true;
      } else {
        ++pilha.back().indice;
      }
    }
  }
  if (!pilha.empty()) return {};
  return caminho;
}

std::string_view id_da_peca(std::string_view peca) {
  return peca.substr(PECA.size(), peca.find('"', PECA.size()) - PECA.size());
}

// The reply as what changed since the list the page holds, or nothing where a line would break
// (the text has line breaks between its values).
std::optional<std::string> diferenca(std::string_view novo, const ListaDePecas& lista,
                                     std::string_view antigo, const ListaDePecas& anterior,
                                     std::string_view cabecalho) {
  const auto texto = [](std::string_view t, std::pair<std::size_t, std::size_t> p) {
    return t.substr(p.first, p.second - p.first);
  };
  const auto& velhas = anterior.pecas;
  // Pieces keep their order between views, so each is looked for where the one before was
  // found; after a piece added, changed or gone, by its id.
  std::vector<std::size_t> de_antes(lista.pecas.size(), NADA);
  std::unordered_map<std::string_view, std::size_t> por_id;
  std::size_t seguinte = 0;
  for (std::size_t j = 0; j < lista.pecas.size(); ++j) {
    const std::string_view peca = texto(novo, lista.pecas[j]);
    std::size_t k = seguinte;
    if (k >= velhas.size() || texto(antigo, velhas[k]) != peca) {
      if (por_id.empty()) {
        for (std::size_t v = velhas.size(); v-- > 0;) {
          por_id.emplace(id_da_peca(texto(antigo, velhas[v])), v);
        }
      }
      const auto achada = por_id.find(id_da_peca(peca));
      k = achada == por_id.end() ? NADA : achada->second;
    }
    if (k == NADA) continue;
    seguinte = k + 1;
    if (texto(antigo, velhas[k]) == peca) de_antes[j] = k;
  }

  std::string saida(cabecalho);
  const std::size_t envelope = novo.find_first_not_of(' ');
  const std::string_view comeco = novo.substr(envelope, lista.abre + 1 - envelope);
  const std::string_view resto = novo.substr(lista.fecha);
  if (comeco.find('\n') != NADA || resto.find('\n') != NADA) return {};
  saida.append(comeco).append(resto);
  for (std::size_t j = 0; j < lista.pecas.size();) {
    saida += '\n';
    if (de_antes[j] == NADA) {
      const std::string_view peca = texto(novo, lista.pecas[j]);
      if (peca.find('\n') != NADA) return {};
      saida.append(peca);
      ++j;
      continue;
    }
    std::size_t n = 1;
    while (j + n < lista.pecas.size() && de_antes[j + n] == de_antes[j] + n) ++n;
    saida.append("=").append(std::to_string(de_antes[j])).append(",").append(std::to_string(n));
    j += n;
  }
  return saida;
}

}  // namespace

std::optional<ListaDePecas> achar_lista(std::string_view envelope) {
  const std::size_t chave = envelope.find(LISTA);
  if (chave == NADA) return {};
  ListaDePecas l;
  l.abre = chave + LISTA.find('[');
  if (!limitar_pecas(envelope, l)) return {};
  auto caminho = caminho_ate(envelope, l);
  if (!caminho) return {};
  l.caminho = std::move(*caminho);
  return l;
}

std::shared_ptr<const std::string> remessa(std::string envelope, std::uint64_t na_pagina,
                                           ListaEnviada& enviada) {
  auto lista = achar_lista(envelope);
  if (!lista) return std::make_shared<const std::string>(std::move(envelope));
  const std::uint64_t geracao = enviada.geracao + 1;
  const auto cabecalho = [&](std::uint64_t base) {
    return "#" + std::to_string(geracao) + "," + std::to_string(base) + "," +
           std::to_string(lista->pecas.size()) + "," + lista->caminho + "\n";
  };
  std::optional<std::string> saida;
  if (na_pagina != 0 && na_pagina == enviada.geracao) {
    saida = diferenca(envelope, *lista, *enviada.texto, enviada.lista, cabecalho(na_pagina));
  }
  enviada.geracao = geracao;
  if (saida) {
    enviada.texto = std::make_shared<const std::string>(std::move(envelope));
    enviada.lista = std::move(*lista);
    return std::make_shared<const std::string>(std::move(*saida));
  }
  // The envelope goes whole, its first line written over the blanks it begins with when there
  // is room (the pieces keep their places), and is also what the page's list is kept as.
  const std::string linha = cabecalho(0);
  if (envelope.find_first_not_of(' ') >= linha.size()) {
    envelope.replace(0, linha.size(), linha);
  } else {
    envelope.insert(0, linha);
    for (auto& [inicio, fim] : lista->pecas) {
      inicio += linha.size();
      fim += linha.size();
    }
    lista->abre += linha.size();
    lista->fecha += linha.size();
  }
  enviada.texto = std::make_shared<const std::string>(std::move(envelope));
  enviada.lista = std::move(*lista);
  return enviada.texto;
}

}  // namespace app::shell
