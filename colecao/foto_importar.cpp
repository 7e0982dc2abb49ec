// The photo import: one image file becomes a stored photo and thumbnail of a piece.

#include <algorithm>
#include <functional>

#include "colecao/foto.hpp"
#include "colecao/idioma.hpp"
#include "colecao/modelo.hpp"
#include "colecao/paralelo.hpp"

namespace fs = std::filesystem;

namespace acervo {

namespace {

// Below these sizes the steps that could run side by side cost less than starting a thread:
// the digest beside the decoding, and the photo's write beside the thumbnail and warnings.
constexpr std::size_t BYTES_EM_PARALELO = 1 << 17;
constexpr std::size_t PIXELS_EM_PARALELO = 1 << 20;

// The photo's name: the first 8 bytes of the SHA-256 of its file, in lower-case hexadecimal.
std::string nome_da_foto(std::span<const std::uint8_t> conteudo) {
  Sha256 resumo;
  resumo.atualizar({reinterpret_cast<const char*>(conteudo.data()), conteudo.size()});
  const auto digest = resumo.finalizar();
  return modelo::hex_minusculo(std::span(digest).first(8));
}

// What the pixels give, apart from the files: the stored picture and whether it was cropped.
struct Quadro {
  foto::ImagemRGB imagem;
  bool recortada = false;
};

// Decodes and prepares the picture (steps that need nothing of the collection), the digest
// being computed meanwhile.
std::expected<Quadro, std::string> preparar(std::span<const std::uint8_t> conteudo,
                                            foto::Formato formato, bool recortar,
                                            std::string& nome) {
  std::expected<foto::Imagem, std::string> decodificada;
  const std::function<void()> tarefas[] = {
      [&] { decodificada = foto::decodificar(formato, conteudo, foto::LIMITES_DA_IMPORTACAO); },
      [&] { nome = nome_da_foto(conteudo); },
  };
  paralelo::juntos(tarefas, conteudo.size() >= BYTES_EM_PARALELO);
  if (!decodificada) return std::unexpected(std::move(decodificada.error()));
  // Only a JPEG is turned: a PNG or WebP is taken as it is, whatever metadata it carries.
  const std::uint32_t orientacao =
      formato == foto::Formato::jpeg ? foto::orientacao_exif(conteudo) : 1;
  Quadro q;
  q.imagem = foto::para_rgb(foto::aplicar_orientacao(std::move(*decodificada), orientacao));
  if (recortar) {
    if (const auto r = foto::detectar_recorte(q.imagem)) {
      q.imagem = foto::recortar(q.imagem, *r);
      q.recortada = true;
    }
  }
  q.imagem = foto::limitar_lado(std::move(q.imagem));
  return q;
}

// Writes the photo and its thumbnail where they are missing; the warnings are measured and the
// thumbnail made while the photo is encoded and written.
std::expected<void, Erro> guardar(const Colecao& colecao, const foto::ImagemRGB& imagem,
                                  const std::string& nome, std::vector<std::string>& avisos) {
  const std::string arquivo = nome + ".jpg";
  const fs::path alvo_foto = colecao.pasta / "fotos" / arquivo;
  const fs::path alvo_miniatura = colecao.pasta / "miniaturas" / arquivo;
  // A link standing at either place counts as no file: the write replaces the link itself.
  const bool ha_foto = arquivo_da_foto(colecao.pasta, "fotos/" + arquivo).has_value();
  const bool ha_miniatura = arquivo_da_foto(colecao.pasta, "miniaturas/" + arquivo).has_value();

  std::expected<void, Erro> foto_gravada;
  std::expected<std::string, std::string> miniatura;
  const std::function<void()> tarefas[] = {
      [&] {
        if (!ha_foto) foto_gravada = foto::gravar_jpeg(imagem, alvo_foto, foto::QUALIDADE_DA_FOTO);
      },
      [&] {
        if (ha_miniatura) return;
        miniatura = foto::com_lado_limitado(imagem, foto::LADO_DA_MINIATURA, [](const auto& m) {
          return foto::codificar_jpeg(m, foto::QUALIDADE_DA_MINIATURA);
        });
      },
      [&] { avisos = foto::avisos_da_foto(imagem); },
  };
  paralelo::juntos(tarefas, std::size_t{imagem.largura} * imagem.altura >= PIXELS_EM_PARALELO);
  if (!foto_gravada) return foto_gravada;
  if (ha_miniatura) return {};
  if (!miniatura) {
    return std::unexpected(Erro::gravacao(texto_do_caminho(alvo_miniatura), miniatura.error()));
  }
  return gravar_seguro(alvo_miniatura, *miniatura);
}

}  // namespace

std::expected<ResultadoFoto, Erro> importar_foto(Colecao& colecao, std::string_view id,
                                                 std::string_view caminho, std::string_view lado,
                                                 bool recortar) {
  const auto peca = std::ranges::find_if(colecao.itens, [&](const Item& i) { return i.id == id; });
  if (peca == colecao.itens.end())
    return std::unexpected(Erro::item_nao_encontrado(std::string(id)));

  const fs::path fonte{std::string(caminho)};
  const auto invalida = [&](std::string mensagem) {
    return std::unexpected(Erro::foto_invalida(texto_do_caminho(fonte), std::move(mensagem)));
  };
  auto lido = ler_arquivo_ate(fonte, MAIOR_FOTO);
  if (!lido) return std::unexpected(erro_de_leitura(fonte, lido.error()));
  if (!*lido) return invalida(idioma::frase("msg-foto-grande-demais"));
  const std::string& bytes = **lido;
  const std::span<const std::uint8_t> conteudo(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                               bytes.size());

  const auto formato = foto::detectar_formato(conteudo);
  if (!formato) return invalida(idioma::frase("msg-foto-formato-desconhecido"));
  if (!foto::decodificavel(*formato))
    return invalida(idioma::frase("msg-foto-formato-nao-suportado"));

  ResultadoFoto resultado;
  try {
    std::string nome;
    auto quadro = preparar(conteudo, *formato, recortar, nome);
    if (!quadro) return invalida(std::move(quadro.error()));
    resultado.recortada = quadro->recortada;
    if (auto r = guardar(colecao, quadro->imagem, nome, resultado.avisos); !r) {
      return std::unexpected(r.error());
    }
    resultado.foto =
        Foto{"fotos/" + nome + ".jpg", "miniaturas/" + nome + ".jpg",
             std::string(idioma::aparar(lado)), quadro->imagem.largura, quadro->imagem.altura};
  } catch (const std::bad_alloc&) {
    return invalida(std::string(foto::LIMITE_DE_MEMORIA));
  }

  // The same photo twice on a piece is kept once, and the piece is left as it was.
  if (std::ranges::any_of(peca->fotos,
                          [&](const Foto& f) { return f.arquivo == resultado.foto.arquivo; })) {
    return resultado;
  }
  peca->fotos.push_back(resultado.foto);
  peca->alterado = item::agora();
  if (auto r = gravar_colecao(colecao); !r) return std::unexpected(r.error());
  return resultado;
}

}  // namespace acervo
