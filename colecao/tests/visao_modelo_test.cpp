// Signatures, indexing and recognition with the real ONNX Runtime and small generated models.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "colecao/idioma.hpp"
#include "colecao/modelo.hpp"
#include "colecao/tests/foto_teste.hpp"
#include "colecao/tests/gerador_onnx.hpp"
#include "colecao/tests/teste.hpp"
#include "colecao/visao.hpp"

namespace {

namespace fs = std::filesystem;

// Each plane averaged over 4 x 4 blocks, 768 values out.
const gerador_onnx::Pequeno MODELO{.comprimento = 768, .grade = 4};

class ComModelo : public ::testing::Test {
 protected:
  // Sets pt-BR because error messages are compared as Portuguese text. Sets ORT_DYLIB_PATH before
  // modelo::ambiente_onnx() is called; if that call fails the test stops. Then builds an empty
  // collection over the temporary folder and opens the default model.
  void SetUp() override {
    idioma::IDIOMA_ATUAL.definir("pt-BR");
    ambiente.definir("ORT_DYLIB_PATH", ORBISLE_ONNXRUNTIME);
    const auto& iniciado = modelo::ambiente_onnx();
    ASSERT_TRUE(iniciado) << iniciado.error();
    colecao = Colecao{pasta(), "Teste", "BRL", 1, {}, {}};
    sessao = abrir(MODELO);
  }

  // Each model is written to a new numbered file, so files behind sessions already open are never
  // overwritten. A failure is recorded in the test, and nullptr is returned.
  std::shared_ptr<Sessao> abrir(const gerador_onnx::Pequeno& m) {
    auto bytes = gerador_onnx::modelo_pequeno(m);
    EXPECT_TRUE(bytes) << bytes.error();
    const fs::path arquivo = modelos() / ("modelo" + std::to_string(++modelos_abertos) + ".onnx");
    EXPECT_TRUE(gerador_onnx::gravar(arquivo, *bytes));
    auto aberta = modelo::abrir_sessao(arquivo);
    EXPECT_TRUE(aberta) << aberta.error();
    return aberta ? *aberta : nullptr;
  }

  // A uniform photo stored as fotos/<nome>; answers its `arquivo`.
  std::string foto(const std::string& nome, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // A uniform 64 × 48 JPEG.
    const auto bytes = foto_teste::jpeg(foto_teste::liso(64, 48, r, g, b));
    teste::escrever(pasta() / "fotos" / nome, foto_teste::texto(bytes));
    return "fotos/" + nome;
  }

  Item& peca(const std::string& id, std::initializer_list<std::string> arquivos) {
    Item item = Item::novo(Tipo::moeda, "Peça " + id);
    item.id = id;
    for (const auto& arquivo : arquivos) {
      // The miniature path drops the first six characters of `arquivo`, the "fotos/" prefix.
      item.fotos.push_back(Foto{arquivo, "miniaturas/" + arquivo.substr(6), "frente", 64, 48});
    }
    colecao.itens.push_back(std::move(item));
    // The reference points into colecao.itens, so it becomes invalid at the next push_back.
    return colecao.itens.back();
  }

  // What the signature of a stored photo must be: the model's vector at unit length.
  std::vector<double> esperada(const std::string& arquivo) {
    const auto entrada = visao::entrada_do_modelo(pasta() / arquivo);
    EXPECT_TRUE(entrada);
    const auto v = gerador_onnx::esperado(MODELO, 0, *entrada);
    double q = 0;
    for (float x : v) q += double(x) * x;
    std::vector<double> u;
    for (float x : v) u.push_back(x / std::sqrt(q));
    return u;
  }

  teste::Ambiente ambiente;
  teste::PastaTemporaria pasta;
  teste::PastaTemporaria modelos;
  int modelos_abertos = 0;
  Colecao colecao;
  std::shared_ptr<Sessao> sessao;
};

TEST_F(ComModelo, ASignatureIsComputedStoredWrittenAndReadBack) {
  const std::string arquivo = foto("0123456789abcdef.jpg", 200, 100, 50);
  // Besides returning the vector, the call stores it under the photo's key and writes
  // assinaturas.json, as checked below.
  const auto v = visao::assinatura_da_foto(colecao, *sessao, arquivo);
  ASSERT_TRUE(v) << v.error().mensagem;
  const auto e = esperada(arquivo);
  ASSERT_EQ(v->size(), 768u);
  // Tolerance 1e-5 because the reference vector is scaled in double and the signature is float.
  for (std::size_t i = 0; i < v->size(); ++i) EXPECT_NEAR((*v)[i], e[i], 1e-5) << i;
  EXPECT_EQ(colecao.assinaturas.at("0123456789abcdef"), *v);

  // {"<16 characters>":"<4,096 characters>"}, and back to the same bits.
  const std::string texto = teste::ler(pasta() / "assinaturas.json");
  // 1 for "{", 18 for the quoted key, 1 for ":", 4,098 for the quoted 4,096 characters and 1 for
  // "}".
  EXPECT_EQ(texto.size(), 1 + 18 + 1 + 4098 + 1u);
  EXPECT_EQ(texto, visao::assinaturas_para_json(colecao.assinaturas));
  const auto lidas = visao::carregar_assinaturas(pasta());
  ASSERT_EQ(lidas.size(), 1u);
  EXPECT_EQ(std::memcmp(lidas.at("0123456789abcdef").data(), v->data(), 768 * 4), 0);
}

TEST_F(ComModelo, AStoredSignatureIsReusedWithoutTheModelOrTheFiles) {
  const std::string arquivo = foto("0123456789abcdef.jpg", 10, 20, 30);
  const auto v = visao::assinatura_da_foto(colecao, *sessao, arquivo);
  ASSERT_TRUE(v);
  fs::remove(pasta() / arquivo);
  fs::remove(pasta() / "assinaturas.json");
  // A model that cannot give a vector would fail if it ran.
  const auto sem_vetor = abrir({.saidas = {"last_hidden_state"}, .comprimento = 8});
  // The photo and the file are gone, and this model cannot give a vector, so the answer can only
  // come from colecao.assinaturas.
  const auto de_novo = visao::assinatura_da_foto(colecao, *sem_vetor, arquivo);
  ASSERT_TRUE(de_novo);
  EXPECT_EQ(*de_novo, *v);
  EXPECT_FALSE(fs::exists(pasta() / "assinaturas.json"));  // nothing written
}

TEST_F(ComModelo, FailuresNameThePhotoAndLeaveTheMapAsItWas) {
  teste::escrever(pasta() / "fotos" / "abc.gif",
                  foto_teste::texto(foto_teste::png({.amostras = {1, 2, 3}})));
  foto("0123456789abcdef.jpg", 1, 2, 3);
  const auto sem_vetor = abrir({.saidas = {"last_hidden_state"}, .comprimento = 8});
  struct Caso {
    std::string arquivo;
    Sessao* sessao;
    Erro esperado;
  };
  const std::string gif = (pasta() / "fotos" / "abc.gif").string();
  const Caso casos[] = {
      {"fotos/ffffffffffffffff.jpg", sessao.get(),
       Erro::leitura("fotos/ffffffffffffffff.jpg", "foto não encontrada na coleção")},
      {"../fora.jpg", sessao.get(), Erro::leitura("../fora.jpg", "foto não encontrada na coleção")},
      {"fotos/abc.gif", sessao.get(), Erro::foto_invalida(gif, "")},
      {"fotos/0123456789abcdef.jpg", sem_vetor.get(),
       Erro::reconhecimento("o modelo não devolveu o vetor esperado")},
  };
  for (const auto& c : casos) {
    const auto r = visao::assinatura_da_foto(colecao, *c.sessao, c.arquivo);
    ASSERT_FALSE(r) << c.arquivo;
    EXPECT_EQ(r.error().tipo, c.esperado.tipo) << c.arquivo;
    EXPECT_EQ(r.error().caminho, c.esperado.caminho) << c.arquivo;
    // Messages are compared only where one is given, so the foto_invalida text is not fixed by
    // this test.
    if (!c.esperado.mensagem.empty()) {
      EXPECT_EQ(r.error().mensagem, c.esperado.mensagem);
    }
  }
  // After all four failures nothing was stored and no file was written.
  EXPECT_TRUE(colecao.assinaturas.empty());
  EXPECT_FALSE(fs::exists(pasta() / "assinaturas.json"));
}

TEST_F(ComModelo, ZeroAndNotANumberOutputsAreStoredUnscaled) {
  // One weight for each pair of model feature and output value.
  const std::size_t n = gerador_onnx::caracteristicas(MODELO) * 768;
  std::vector<float> pesos(n, 0.0f);
  // All-zero weights give an all-zero output, which must be stored as it is rather than scaled.
  const auto zero = abrir({.comprimento = 768, .grade = 4, .pesos = {pesos}});
  pesos[5] = NAN;  // output 5 is not a number
  pesos[6] = 1.0f;
  // Copies `pesos` as it stands now, with the not-a-number value and the 1.0.
  const gerador_onnx::Pequeno com_nan{.comprimento = 768, .grade = 4, .pesos = {pesos}};
  const auto nan = abrir(com_nan);

  const auto z = visao::assinatura_da_foto(colecao, *zero, foto("aaaaaaaaaaaaaaaa.jpg", 9, 9, 9));
  ASSERT_TRUE(z);
  EXPECT_EQ(*z, std::vector<float>(768, 0.0f));
  const std::string b = foto("bbbbbbbbbbbbbbbb.jpg", 9, 9, 9);
  const auto q = visao::assinatura_da_foto(colecao, *nan, b);
  ASSERT_TRUE(q);
  EXPECT_TRUE(std::isnan((*q)[5]));
  const auto bruto = gerador_onnx::esperado(com_nan, 0, *visao::entrada_do_modelo(pasta() / b));
  // With a not-a-number value in the vector no scaling happens, so value 6 equals the model's raw
  // output.
  EXPECT_NEAR((*q)[6], bruto[6], 1e-4);  // the model's value (-0.93), not scaled to -1
  EXPECT_NE((*q)[6], 0.0f);
  const auto lidas = visao::carregar_assinaturas(pasta());
  EXPECT_EQ(lidas.at("aaaaaaaaaaaaaaaa"), *z);
  EXPECT_TRUE(std::isnan(lidas.at("bbbbbbbbbbbbbbbb")[5]));
}

TEST_F(ComModelo, IndexingReportsEachPhotoAndSharedFilesRunTheModelOnce) {
  const std::string a = foto("aaaaaaaaaaaaaaaa.jpg", 200, 0, 0);
  const std::string b = foto("bbbbbbbbbbbbbbbb.jpg", 0, 200, 0);
  peca("p1", {a});
  peca("p2", {b, a});
  std::vector<std::pair<std::uint64_t, std::uint64_t>> chamadas;
  const auto registrar = [&](std::uint64_t k, std::uint64_t n) { chamadas.emplace_back(k, n); };
  // Photo a is shared by p1 and p2, so there are three photo uses but only two files; the callback
  // reports each use as (done, total), while only two signatures are stored.
  const auto n = visao::indexar(colecao, *sessao, registrar);
  ASSERT_TRUE(n) << n.error().mensagem;
  EXPECT_EQ(*n, 3u);
  EXPECT_EQ(chamadas,
            (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{1, 3}, {2, 3}, {3, 3}}));
  EXPECT_EQ(colecao.assinaturas.size(), 2u);

  chamadas.clear();
  // Every photo now has a signature, so a second pass counts none and never calls the callback.
  EXPECT_EQ(visao::indexar(colecao, *sessao, registrar), 0u);
  EXPECT_TRUE(chamadas.empty());
}

TEST_F(ComModelo, IndexingStopsAtTheFirstFailureAndKeepsWhatItDid) {
  peca("p1", {foto("aaaaaaaaaaaaaaaa.jpg", 200, 0, 0)});
  peca("p2", {"fotos/ffffffffffffffff.jpg"});
  peca("p3", {foto("cccccccccccccccc.jpg", 0, 0, 200)});
  std::vector<std::uint64_t> feitos;
  // p2's photo file does not exist, so indexing stops there: only the first photo is reported, a's
  // signature is already in the file, and p3 is never reached.
  const auto n = visao::indexar(colecao, *sessao, [&](auto k, auto) { feitos.push_back(k); });
  ASSERT_FALSE(n);
  EXPECT_EQ(n.error(),
            Erro::leitura("fotos/ffffffffffffffff.jpg", "foto não encontrada na coleção"));
  EXPECT_EQ(feitos, std::vector<std::uint64_t>{1});
  EXPECT_TRUE(visao::carregar_assinaturas(pasta()).contains("aaaaaaaaaaaaaaaa"));
  EXPECT_FALSE(colecao.assinaturas.contains("cccccccccccccccc"));
}

TEST_F(ComModelo, AFailedWriteKeepsTheSignatureForTheNextWrite) {
  peca("p1", {foto("aaaaaaaaaaaaaaaa.jpg", 200, 0, 0)});
  const fs::path obstaculo = pasta() / ".assinaturas.json.gravando";
  // A folder under the temporary write name makes the file write fail.
  fs::create_directories(obstaculo / "x");
  const auto falhou = visao::indexar(colecao, *sessao, [](auto, auto) {});
  ASSERT_FALSE(falhou);
  EXPECT_EQ(falhou.error().tipo, Erro::Tipo::gravacao);
  EXPECT_TRUE(colecao.assinaturas.contains("aaaaaaaaaaaaaaaa"));

  fs::remove_all(obstaculo);
  peca("p2", {foto("bbbbbbbbbbbbbbbb.jpg", 0, 200, 0)});
  // Only the new photo counts, yet the written file holds both signatures, including the one kept
  // in memory from the failed write.
  ASSERT_EQ(visao::indexar(colecao, *sessao, [](auto, auto) {}), 1u);
  const auto lidas = visao::carregar_assinaturas(pasta());
  EXPECT_TRUE(lidas.contains("aaaaaaaaaaaaaaaa") && lidas.contains("bbbbbbbbbbbbbbbb"));
}

// The collection as its file reads back.
acervo::Dados relida(const fs::path& pasta) {
  // On a parse failure this records a test failure and returns empty Dados, so the checks that
  // follow fail instead of crashing.
  auto dados = acervo::dados_de_json(teste::ler(pasta / "colecao.json"));
  EXPECT_TRUE(dados) << (dados ? "" : json::descrever(dados.error()));
  return dados ? *dados : acervo::Dados{};
}

TEST_F(ComModelo, RecognitionStoresTheSuggestionAndListsThePiecesThatLookAlike) {
  const std::string a = foto("aaaaaaaaaaaaaaaa.jpg", 200, 100, 50);
  const std::string b = foto("bbbbbbbbbbbbbbbb.jpg", 20, 100, 250);
  peca("eu", {a, b});
  peca("outra", {b, a});  // the same file as the first photo, second in its list
  peca("sem", {});
  // Kept to show that recognition does not change the item's modification time.
  const std::string alterado = colecao.itens[0].alterado;

  const auto r = visao::reconhecer(colecao, *sessao, "eu");
  ASSERT_TRUE(r) << r.error().mensagem;
  // Six type scores; the suggestion is the type and score of the first entry.
  ASSERT_EQ(r->tipos.size(), 6u);
  EXPECT_EQ(item::codigo_do_tipo(r->sugestao.tipo), r->tipos[0].first);
  EXPECT_EQ(r->sugestao.confianca, r->tipos[0].second);
  EXPECT_EQ(r->sugestao.linha.has_value(), r->sugestao.tipo == Tipo::carta);
  EXPECT_EQ(r->segura, r->sugestao.confianca >= 0.55f);
  // Of the two photos of "outra", the one reported is the same file as the first photo of "eu", so
  // similarity is about 1 and it is flagged as a possible repeat.
  ASSERT_EQ(r->parecidas.size(), 1u);  // never itself
  EXPECT_EQ(r->parecidas[0].item, "outra");
  EXPECT_EQ(r->parecidas[0].miniatura, "miniaturas/aaaaaaaaaaaaaaaa.jpg");
  EXPECT_NEAR(r->parecidas[0].semelhanca, 1.0f, 1e-5f);
  EXPECT_TRUE(r->parecidas[0].possivel_repetida);

  // The suggestion is stored in memory and in colecao.json, while `alterado` stays the same.
  EXPECT_EQ(colecao.itens[0].sugestao, r->sugestao);
  EXPECT_EQ(colecao.itens[0].alterado, alterado);
  EXPECT_EQ(relida(pasta()).itens.at(0).sugestao, r->sugestao);

  // An unknown id and an item with no photo are errors of their own kinds.
  EXPECT_EQ(visao::reconhecer(colecao, *sessao, "nada").error(), Erro::item_nao_encontrado("nada"));
  EXPECT_EQ(visao::reconhecer(colecao, *sessao, "sem").error(),
            Erro::invalido("fotos", "o item ainda não tem foto"));
}

TEST_F(ComModelo, AnAllZeroSignatureIsACardOfTheFirstLineByName) {
  const auto zero =
      abrir({.comprimento = 768,
             .grade = 4,
             .pesos = {std::vector<float>(gerador_onnx::caracteristicas(MODELO) * 768, 0.0f)}});
  peca("z", {foto("aaaaaaaaaaaaaaaa.jpg", 1, 2, 3)});
  const auto r = visao::reconhecer(colecao, *zero, "z");
  ASSERT_TRUE(r) << r.error().mensagem;
  // With equal scores each of the six types gets 1 / 6 ≈ 0.16666667; the tie goes to carta with
  // line "esporte", below 0.55 and so not segura.
  EXPECT_EQ(r->sugestao, (Sugestao{Tipo::carta, 0.16666667f, "esporte"}));
  EXPECT_FALSE(r->segura);
  EXPECT_EQ(r->tipos.front(), (std::pair<std::string, float>{"carta", 0.16666667f}));
}

TEST_F(ComModelo, AStoredSignatureServesWhenThePhotoFileIsGone) {
  peca("p", {"fotos/0123456789abcdef.jpg"});
  // The photo file is never created; the stored signature is the label vector of "selo" itself.
  colecao.assinaturas["0123456789abcdef"] = visao::ROTULOS->grupos.at("tipo").at("selo");
  const auto r = visao::reconhecer(colecao, *sessao, "p");
  ASSERT_TRUE(r) << r.error().mensagem;
  EXPECT_EQ(r->sugestao.tipo, Tipo::selo);
  EXPECT_FALSE(r->sugestao.linha);
}

TEST_F(ComModelo, ADamagedSignatureNeitherFailsNorBlocksTheSave) {
  // assinaturas.json as a damaged file could leave it: values that are not numbers.
  peca("p", {"fotos/0123456789abcdef.jpg"});
  peca("q", {"fotos/1111111111111111.jpg"});
  // Vectors made only of not-a-number values, as a damaged file could hold.
  colecao.assinaturas["0123456789abcdef"] = std::vector<float>(768, NAN);
  colecao.assinaturas["1111111111111111"] = std::vector<float>(768, NAN);
  const auto r = visao::reconhecer(colecao, *sessao, "p");
  ASSERT_TRUE(r) << r.error().mensagem;
  // Recognition still succeeds with confidence 0, no similar pieces and a not-a-number score for
  // every type; the item saves normally, and repetidas finds nothing.
  EXPECT_EQ(r->sugestao.confianca, 0.0f);
  EXPECT_FALSE(r->segura);
  EXPECT_TRUE(r->parecidas.empty());
  for (const auto& [rotulo, p] : r->tipos) EXPECT_TRUE(std::isnan(p)) << rotulo;
  EXPECT_EQ(relida(pasta()).itens.at(0).sugestao, r->sugestao);
  EXPECT_TRUE(visao::repetidas(colecao).empty());
}

TEST_F(ComModelo, AFailedSaveIsTheAnswerAndTheSuggestionStaysInMemory) {
  peca("p", {foto("aaaaaaaaaaaaaaaa.jpg", 5, 5, 5)});
  // A folder under colecao.json's temporary write name makes the save fail; the error is the
  // answer, but the suggestion is already set on the item in memory.
  fs::create_directories(pasta() / ".colecao.json.gravando" / "x");
  const auto r = visao::reconhecer(colecao, *sessao, "p");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().tipo, Erro::Tipo::gravacao);
  EXPECT_TRUE(colecao.itens[0].sugestao);
}

}  // namespace
