// The commands on the open collection: each holds the collection slot for its whole body,
// saves included.

#include <algorithm>

#include "app/comandos.hpp"
#include "colecao/acervo.hpp"
#include "colecao/idioma.hpp"
#include "colecao/modelo.hpp"

namespace app {

// The buffer is reserved for the view alone (`mais` is 0), so the answer is the bare view with
// nothing wrapped around it.
RespostaJson visao_json(const Colecao& colecao) {
  return resposta_com_visao(colecao, 0, [&](json::Escritor& e) {
    visao::visao_para_json(visao::montar_visao(colecao), e);
  });
}

namespace {

// Runs `mudar(ao_gravar)`, a change of the collection whose save runs `ao_gravar` beside it:
// the view of the changed collection is written while the save waits for the disk, and is the
// answer once the change succeeded.
template <class F>
std::expected<RespostaJson, Erro> mudar_e_ver(const Colecao& colecao, F&& mudar) {
  // `mudar` receives the callback that fills this answer, so the view is written from the
  // collection as changed; when `mudar` fails, whatever the callback wrote is dropped and only the
  // error goes back.
  RespostaJson visao;
  if (auto r = mudar([&] { visao = visao_json(colecao); }); !r) return std::unexpected(r.error());
  return visao;
}

}  // namespace

std::expected<RespostaJson, Erro> ver_colecao(Estado& estado) {
  // Nothing changes here: the slot is held only while the view is written, so no other command can
  // alter the collection halfway through it.
  return com_colecao(estado, [](Colecao& colecao) -> std::expected<RespostaJson, Erro> {
    return visao_json(colecao);
  });
}

std::expected<RespostaJson, Erro> salvar_item(Estado& estado, Item peca) {
  return com_colecao(estado, [&](Colecao& colecao) -> std::expected<RespostaJson, Erro> {
    // A matching id takes the update path through acervo::salvar_item; any other id, including an
    // empty one that matches no stored piece, makes the piece a new one.
    const bool existe = std::any_of(colecao.itens.begin(), colecao.itens.end(),
                                    [&](const Item& i) { return i.id == peca.id; });
    // Only a new piece passes through these checks here; an update goes straight to
    // acervo::salvar_item.
    if (!existe) {
      // Every check comes before any change, so a refused piece changes nothing.
      if (auto r = item::validar_item(peca); !r) return std::unexpected(r.error());
      if (auto r = acervo::conferir_fotos(colecao.pasta, peca.fotos); !r) {
        return std::unexpected(r.error());
      }
      // Both stamps get the same instant and override whatever the page sent.
      if (peca.id.empty()) peca.id = item::novo_id();
      peca.criado = item::agora();
      peca.alterado = peca.criado;
    }
    const std::string id = peca.id;
    RespostaJson resposta;
    // The room past the view is for the id and the list around it; for the id "abc" that is 7
    // bytes.
    const auto escrever = [&] {
      resposta = resposta_com_visao(colecao, id.size() + 4, [&](json::Escritor& e) {
        e.abrir_lista();
        e.texto(id);
        visao::visao_para_json(visao::montar_visao(colecao), e);
        e.fechar_lista();
      });
    };
    if (existe) {
      if (auto r = acervo::salvar_item(colecao, std::move(peca), escrever); !r) {
        return std::unexpected(r.error());
      }
    } else {
      // The new piece is appended before the save, so the file and the view both hold it; a failed
      // save pops it off, leaving the list in memory as it was.
      colecao.itens.push_back(std::move(peca));
      if (auto r = acervo::gravar_colecao(colecao, escrever); !r) {
        colecao.itens.pop_back();
        return std::unexpected(r.error());
      }
    }
    return resposta;
  });
}

std::expected<RespostaJson, Erro> remover_item(Estado& estado, const std::string& id) {
  return com_colecao(estado, [&](Colecao& colecao) {
    return mudar_e_ver(colecao, [&](const auto& ao_gravar) {
      return acervo::remover_item(colecao, id, ao_gravar);
    });
  });
}

// The removed pieces come from the collection's folder, not from the list in memory, but the slot
// is still held while they are read.
std::expected<std::vector<Item>, Erro> removidos(Estado& estado) {
  return com_colecao(estado, [](Colecao& colecao) { return acervo::removidos(colecao.pasta); });
}

std::expected<RespostaJson, Erro> restaurar_item(Estado& estado, const std::string& id) {
  return com_colecao(estado, [&](Colecao& colecao) {
    return mudar_e_ver(colecao, [&](const auto& ao_gravar) {
      return acervo::restaurar_item(colecao, id, ao_gravar);
    });
  });
}

std::expected<RespostaJson, Erro> tirar_foto(Estado& estado, const std::string& id,
                                             const std::string& arquivo) {
  return com_colecao(estado, [&](Colecao& colecao) {
    return mudar_e_ver(colecao, [&](const auto& ao_gravar) {
      return acervo::tirar_foto(colecao, id, arquivo, ao_gravar);
    });
  });
}

std::expected<std::string, Erro> foto(Estado& estado, const std::string& arquivo) {
  return com_colecao(estado, [&](Colecao& colecao) -> std::expected<std::string, Erro> {
    // The name is resolved inside the collection's folder; when no path comes back, the error
    // names `arquivo` as the page sent it.
    auto caminho = acervo::arquivo_da_foto(colecao.pasta, arquivo);
    if (!caminho) {
      return std::unexpected(Erro::leitura(arquivo, idioma::frase("msg-foto-nao-encontrada")));
    }
    auto bytes = acervo::ler_arquivo(*caminho);
    if (!bytes) return std::unexpected(acervo::erro_de_leitura(arquivo, bytes.error()));
    // The prefix always says JPEG, whatever the bytes hold; the encoded bytes follow it in the
    // same string.
    std::string endereco = "data:image/jpeg;base64,";
    modelo::base64(endereco, *bytes);
    return endereco;
  });
}

}  // namespace app
