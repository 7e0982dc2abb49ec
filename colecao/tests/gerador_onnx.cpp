/*
 * Builds ONNX model files byte by byte for tests and benchmarks. Mensagem appends protobuf fields
 * to a string, and the free helpers wrap TensorProto and AttributeProto messages. Grafo collects
 * nodes, initializers, inputs and outputs into one GraphProto, then wraps it in a ModelProto.
 * modelo_pequeno emits an average-pool then matrix-product graph (or constant outputs), and
 * esperado recomputes its values on the processor from the same pesos. modelo_base lays out a
 * quantised transformer whose weights all come from one Sorteio stream, in call order. gravar and
 * sha256 pass the finished bytes to the acervo helpers.
 */
#include "colecao/tests/gerador_onnx.hpp"

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <system_error>

#include "colecao/acervo.hpp"
#include "colecao/modelo.hpp"

namespace gerador_onnx {
namespace {

// Mensagem::real and crus copy the host's bytes straight into the file. Protobuf fixed32 fields
// and ONNX raw tensor data are little-endian, so a big-endian host would write wrong numbers.
static_assert(std::endian::native == std::endian::little, "raw tensor data is little-endian");

// --- Protobuf wire format ---

class Mensagem {
 public:
  // Each call appends one field, key then payload, to b_ in call order. Protobuf readers accept
  // fields in any order and gather repeated ones, so builders may interleave fields. Wire type 0
  // is a varint.
  Mensagem& varint(int campo, std::uint64_t valor) {
    chave(campo, 0);
    numero(valor);
    return *this;
  }
  // Wire type 2 carries a varint length followed by the raw bytes. It serves strings, raw tensor
  // data and nested messages alike.
  Mensagem& bytes(int campo, std::string_view valor) {
    chave(campo, 2);
    numero(valor.size());
    b_.append(valor);
    return *this;
  }
  // Embeds m's bytes as encoded at this moment; later changes to m are not seen here.
  Mensagem& mensagem(int campo, const Mensagem& m) { return bytes(campo, m.b_); }
  // Wire type 5 is a fixed 32-bit value.
  Mensagem& real(int campo, float valor) {
    chave(campo, 5);
    char quatro[4];
    std::memcpy(quatro, &valor, 4);
    b_.append(quatro, 4);
    return *this;
  }
  const std::string& texto() const { return b_; }

  // Must match numero byte for byte, since the padding arithmetic depends on it: 127 takes 1 byte,
  // 128 takes 2 and 16384 takes 3.
  static std::size_t tamanho_do_numero(std::uint64_t v) {
    std::size_t n = 1;
    while (v >= 0x80) {
      v >>= 7;
      ++n;
    }
    return n;
  }

 private:
  // The key is the field number shifted left three bits, ORed with the wire type. For example,
  // field 20 as a varint gives 160, which itself takes two bytes.
  void chave(int campo, int tipo) { numero(static_cast<std::uint64_t>(campo) << 3 | tipo); }
  // Base-128 varint, low 7 bits first, with the high bit set while more bytes follow: 300 becomes
  // 0xAC 0x02. Negative int64 values cast to uint64 take ten bytes, which is how protobuf writes
  // an int64 such as axis -1.
  void numero(std::uint64_t v) {
    while (v >= 0x80) {
      b_.push_back(static_cast<char>(v | 0x80));
      v >>= 7;
    }
    b_.push_back(static_cast<char>(v));
  }
  std::string b_;
};

// ONNX's element types.
enum Elemento : int { FLOAT = 1, UINT8 = 2, INT8 = 3, INT64 = 7 };

// A byte view over the vector's storage, with no copy. It is valid only while the vector lives
// unchanged.
template <class T>
std::string_view crus(const std::vector<T>& valores) {
  return {reinterpret_cast<const char*>(valores.data()), valores.size() * sizeof(T)};
}

// TensorProto fields: dims (1, one entry per dimension, none for a scalar), data_type (2), name
// (8) and raw_data (9).
Mensagem tensor(std::string_view nome, Elemento tipo, std::initializer_list<std::int64_t> dims,
                std::string_view dados) {
  Mensagem t;
  for (auto d : dims) t.varint(1, static_cast<std::uint64_t>(d));
  t.varint(2, tipo).bytes(8, nome).bytes(9, dados);
  return t;
}

// AttributeProto fields: name (1), i (3) and type (20), where 2 marks INT.
Mensagem atributo_inteiro(std::string_view nome, std::int64_t valor) {
  Mensagem a;
  a.bytes(1, nome).varint(3, static_cast<std::uint64_t>(valor)).varint(20, 2);
  return a;
}

// Each value goes in ints (8); type 7 marks INTS.
Mensagem atributo_inteiros(std::string_view nome, std::initializer_list<std::int64_t> valores) {
  Mensagem a;
  a.bytes(1, nome);
  for (auto v : valores) a.varint(8, static_cast<std::uint64_t>(v));
  a.varint(20, 7);
  return a;
}

// f (2) is a fixed32 float; type 1 marks FLOAT.
Mensagem atributo_real(std::string_view nome, float valor) {
  Mensagem a;
  a.bytes(1, nome).real(2, valor).varint(20, 1);
  return a;
}

// t (5) holds a whole TensorProto; type 4 marks TENSOR.
Mensagem atributo_tensor(std::string_view nome, const Mensagem& t) {
  Mensagem a;
  a.bytes(1, nome).mensagem(5, t).varint(20, 4);
  return a;
}

// A graph under construction: every value gets a fresh name.
class Grafo {
 public:
  std::string no(std::string_view op, std::initializer_list<std::string_view> entradas,
                 std::initializer_list<Mensagem> atributos = {}, std::string saida = {}) {
    return nos(op, entradas, atributos, 1, std::move(saida)).front();
  }

  // Writes a NodeProto with inputs (1), outputs (2), name (3), op_type (4) and attributes (5) into
  // the graph's node field (1). Nodes land in call order, so inputs must come from earlier nodes,
  // initializers or graph inputs. Only the first output can take the caller's name. The node's own
  // name also consumes a counter value.
  std::vector<std::string> nos(std::string_view op,
                               std::initializer_list<std::string_view> entradas,
                               std::initializer_list<Mensagem> atributos, int quantas,
                               std::string primeira = {}) {
    Mensagem n;
    for (auto e : entradas) n.bytes(1, e);
    std::vector<std::string> saidas;
    for (int i = 0; i < quantas; ++i) {
      saidas.push_back(i == 0 && !primeira.empty() ? primeira : novo_nome());
      n.bytes(2, saidas.back());
    }
    n.bytes(3, novo_nome()).bytes(4, op);
    for (const auto& a : atributos) n.mensagem(5, a);
    g_.mensagem(1, n);
    return saidas;
  }

  // Stores the tensor as an initializer (5) under a fresh name, which callers then use as a node
  // input.
  std::string constante(Elemento tipo, std::initializer_list<std::int64_t> dims,
                        std::string_view dados) {
    std::string nome = novo_nome();
    g_.mensagem(5, tensor(nome, tipo, dims, dados));
    return nome;
  }
  template <class T>
  std::string constante(Elemento tipo, std::initializer_list<std::int64_t> dims,
                        const std::vector<T>& valores) {
    return constante(tipo, dims, crus(valores));
  }

  // Graph inputs (11) and outputs (12) are declared by valor, always with element type FLOAT.
  void entrada(std::string_view nome, std::initializer_list<std::int64_t> dims) {
    g_.mensagem(11, valor(nome, dims));
  }
  void saida(std::string_view nome, std::initializer_list<std::int64_t> dims) {
    g_.mensagem(12, valor(nome, dims));
  }

  // Call once per Grafo, because each call appends the graph name again. Writes ir_version 8 (1),
  // producer_name (2), the graph (7) and one opset import (8) with the given version.
  std::string modelo(int opset) {
    g_.bytes(2, "orbisle");
    Mensagem versao;
    versao.bytes(1, "").varint(2, static_cast<std::uint64_t>(opset));
    Mensagem m;
    m.varint(1, 8).bytes(2, "orbisle-testes").mensagem(7, g_).mensagem(8, versao);
    return m.texto();
  }

 private:
  // Nests a Dimension with dim_value per entry into a TensorShapeProto, then into TypeProto.Tensor
  // with elem_type, then TypeProto, then ValueInfoProto with the name.
  static Mensagem valor(std::string_view nome, std::initializer_list<std::int64_t> dims) {
    Mensagem forma;
    for (auto d : dims) {
      Mensagem dim;
      dim.varint(1, static_cast<std::uint64_t>(d));
      forma.mensagem(1, dim);
    }
    Mensagem tensor_tipo;
    tensor_tipo.varint(1, FLOAT).mensagem(2, forma);
    Mensagem tipo;
    tipo.mensagem(1, tensor_tipo);
    Mensagem v;
    v.bytes(1, nome).mensagem(2, tipo);
    return v;
  }
  // Values and node names share one counter (v0, v1, ...), so no two names collide.
  std::string novo_nome() { return "v" + std::to_string(contador_++); }

  Mensagem g_;
  int contador_ = 0;
};

// A small deterministic generator: the same seed gives the same weights everywhere.
class Sorteio {
 public:
  explicit Sorteio(std::uint32_t semente) : estado_(semente * 2654435761u + 1) {}
  // A xorshift step with shifts 13, 17 and 5; every draw advances the state. real keeps the top 24
  // bits, divides by 2^23 to land in [0, 2), then subtracts 1.
  std::uint32_t proximo() {
    estado_ ^= estado_ << 13;
    estado_ ^= estado_ >> 17;
    estado_ ^= estado_ << 5;
    return estado_;
  }
  // Uniform in [-1, 1).
  float real() { return static_cast<float>(proximo() >> 8) / 8388608.0f - 1.0f; }

 private:
  std::uint32_t estado_;
};

// Uses a fresh generator per call, so the same seed and n give the same vector.
std::vector<float> sorteados(std::uint32_t semente, std::size_t n) {
  Sorteio s(semente);
  std::vector<float> v(n);
  for (auto& x : v) x = s.real();
  return v;
}

// Image side in pixels; grade must divide it.
constexpr std::int64_t LADO = 224;

}  // namespace

// Three planes of grade x grade blocks: grade 2 gives 12 features.
std::size_t caracteristicas(const Pequeno& modelo) {
  return 3 * modelo.grade * modelo.grade;
}

// Given weights win when present and non-empty. Otherwise each output draws from its own seed,
// semente + saida * 7919, so outputs differ, with f * comprimento values. The size of given
// weights is not checked here.
std::vector<float> pesos(const Pequeno& modelo, std::size_t saida) {
  if (saida < modelo.pesos.size() && !modelo.pesos[saida].empty()) return modelo.pesos[saida];
  return sorteados(modelo.semente + static_cast<std::uint32_t>(saida) * 7919u,
                   caracteristicas(modelo) * modelo.comprimento);
}

// Mirrors the graph in double precision. Block sums divided by k² stand for AveragePool, and the
// sum over i stands for MatMul with row-major w. For example, grade 2 gives k = 112, and pixel
// (c=1, y=150, x=10) adds to feature 4 + 2 + 0 = 6. entrada needs 3 * 224 * 224 values in plane
// order.
std::vector<float> esperado(const Pequeno& modelo, std::size_t saida,
                            const std::vector<float>& entrada) {
  const std::size_t g = modelo.grade;
  const std::size_t k = static_cast<std::size_t>(LADO) / g;
  const std::size_t f = caracteristicas(modelo);
  std::vector<double> medias(f, 0.0);
  // With sem_entrada, medias stay zero and entrada is never read.
  if (!modelo.sem_entrada) {
    for (std::size_t c = 0; c < 3; ++c) {
      for (std::size_t y = 0; y < static_cast<std::size_t>(LADO); ++y) {
        for (std::size_t x = 0; x < static_cast<std::size_t>(LADO); ++x) {
          medias[c * g * g + (y / k) * g + x / k] += entrada[(c * LADO + y) * LADO + x];
        }
      }
    }
    // Divides by the k * k pixels of each block: grade 4 gives k = 56, so 3136.
    for (auto& m : medias) m /= static_cast<double>(k * k);
  }
  const auto w = pesos(modelo, saida);
  std::vector<float> resultado(modelo.comprimento);
  for (std::size_t j = 0; j < modelo.comprimento; ++j) {
    double soma = 0;
    if (modelo.sem_entrada) {
      // Matches the Constant node, which holds the first comprimento weights.
      soma = w[j];
    } else {
      for (std::size_t i = 0; i < f; ++i) soma += medias[i] * w[i * modelo.comprimento + j];
    }
    resultado[j] = static_cast<float>(soma);
  }
  return resultado;
}

std::expected<std::string, std::string> modelo_pequeno(const Pequeno& modelo) {
  // grade 3 is rejected because 224 % 3 = 2; grade 0 is tested first, before the modulo.
  if (modelo.grade == 0 || LADO % static_cast<std::int64_t>(modelo.grade) != 0) {
    return std::unexpected("the grid must divide 224");
  }
  const auto n = static_cast<std::int64_t>(modelo.comprimento);
  const auto f = static_cast<std::int64_t>(caracteristicas(modelo));
  Grafo grafo;
  if (modelo.sem_entrada) {
    // The first row of each output's weights, as a constant.
    for (std::size_t i = 0; i < modelo.saidas.size(); ++i) {
      auto w = pesos(modelo, i);
      // Keeps the first comprimento values, which form row 0 of the row-major matrix.
      w.resize(modelo.comprimento);
      // The tensor's own name "c" is not a graph value; the node's output carries the output name.
      grafo.no("Constant", {}, {atributo_tensor("value", tensor("c", FLOAT, {1, n}, crus(w)))},
               modelo.saidas[i]);
      grafo.saida(modelo.saidas[i], {1, n});
    }
  } else {
    // Kernel and stride are both k, so pooling tiles the image without overlap into [1,3,g,g].
    const std::int64_t k = LADO / static_cast<std::int64_t>(modelo.grade);
    grafo.entrada("pixel_values", {1, 3, LADO, LADO});
    const auto media =
        grafo.no("AveragePool", {"pixel_values"},
                 {atributo_inteiros("kernel_shape", {k, k}), atributo_inteiros("strides", {k, k})});
    // Reshape to [1,f] flattens plane-major, the same order esperado indexes.
    const auto forma = grafo.constante(INT64, {2}, std::vector<std::int64_t>{1, f});
    const auto plano = grafo.no("Reshape", {media, forma});
    for (std::size_t i = 0; i < modelo.saidas.size(); ++i) {
      // Each output gets its own [f,n] initializer; MatMul of [1,f] by [f,n] gives [1,n].
      const auto w = grafo.constante(FLOAT, {f, n}, pesos(modelo, i));
      grafo.no("MatMul", {plano, w}, {}, modelo.saidas[i]);
      grafo.saida(modelo.saidas[i], {1, n});
    }
  }
  std::string bytes = grafo.modelo(17);
  if (modelo.bytes == 0) return bytes;

  // The padding is the model's doc_string: key, length, then that many spaces. Where the
  // length's own size would jump past the target, an empty producer_version takes two bytes.
  if (modelo.bytes < bytes.size() + 2) {
    // The smallest padding is 2 bytes: a key and a zero length.
    return std::unexpected("the model takes " + std::to_string(bytes.size()) +
                           " bytes without padding");
  }
  // Searches down from falta - 1 for a length whose varint size plus itself equals falta. At falta
  // 129, 128 needs 2 bytes (130) and 127 needs 1 (128), so no length fits.
  auto preencher = [](std::uint64_t falta) -> std::optional<Mensagem> {
    std::uint64_t comprimento = falta - 1;
    while (comprimento + Mensagem::tamanho_do_numero(comprimento) > falta) --comprimento;
    if (comprimento + Mensagem::tamanho_do_numero(comprimento) != falta) return std::nullopt;
    Mensagem m;
    m.bytes(6, std::string(comprimento, ' '));
    return m;
  };
  // The 1 is the doc_string key byte: field 6 with wire type 2 is 50, a single byte.
  const std::uint64_t falta = modelo.bytes - bytes.size() - 1;
  if (auto m = preencher(falta)) return bytes + m->texto();
  // The empty producer_version (key plus zero length) absorbs 2 bytes. Falta 129 then becomes 127,
  // which 126 spaces plus a 1-byte length fill.
  Mensagem vazio;
  vazio.bytes(3, "");
  auto m = preencher(falta - 2);
  return bytes + vazio.texto() + m->texto();
}

// All weights come from s in call order, so the same seed gives identical bytes. T is 14 * 14 =
// 196 patches.
std::string modelo_base(std::uint32_t semente) {
  constexpr std::int64_t D = 768, M = 3072, CAMADAS = 12, CABECAS = 12, P = 16;
  constexpr std::int64_t T = (LADO / P) * (LADO / P);
  Sorteio s(semente);
  auto reais = [&](std::size_t n, float escala) {
    std::vector<float> v(n);
    for (auto& x : v) x = s.real() * escala;
    return v;
  };
  auto int8 = [&](std::size_t n) {
    std::vector<std::int8_t> v(n);
    // proximo() % 255 - 127 spans -127 to 127.
    for (auto& x : v) x = static_cast<std::int8_t>(static_cast<int>(s.proximo() % 255) - 127);
    return v;
  };

  Grafo g;
  // Empty dims make a rank-0 tensor.
  auto escalar = [&](float x) { return g.constante(FLOAT, {}, std::vector<float>{x}); };
  auto formato = [&](std::initializer_list<std::int64_t> dims) {
    return g.constante(INT64, {static_cast<std::int64_t>(dims.size())},
                       std::vector<std::int64_t>(dims));
  };
  // One zero point of 0 serves every MatMulInteger weight.
  const auto zero_int8 = g.constante(INT8, {}, std::vector<std::int8_t>{0});
  // A linear layer as dynamic quantisation writes it: the activations quantised to uint8 at run
  // time, int8 weights, an int32 product scaled back to float, then the bias.
  auto linear = [&](const std::string& x, std::int64_t entrada, std::int64_t saida) {
    const auto w =
        g.constante(INT8, {entrada, saida}, int8(static_cast<std::size_t>(entrada * saida)));
    // Weights stay within 127 in magnitude, so each scaled weight is at most 1/sqrt(entrada):
    // about 0.036 for 768.
    const auto escala_w = escalar(1.0f / (127.0f * std::sqrt(static_cast<float>(entrada))));
    const auto b = g.constante(FLOAT, {saida}, reais(static_cast<std::size_t>(saida), 0.02f));
    // Three outputs: x quantised to uint8, its scale and its zero point.
    const auto q = g.nos("DynamicQuantizeLinear", {x}, {}, 3);
    // Inputs are A, B, a_zero_point and b_zero_point; the product is int32.
    const auto produto = g.no("MatMulInteger", {q[0], w, q[2], zero_int8});
    const auto real = g.no("Cast", {produto}, {atributo_inteiro("to", FLOAT)});
    const auto escala = g.no("Mul", {q[1], escala_w});
    // The result is float(product) * (x scale * w scale) + bias.
    return g.no("Add", {g.no("Mul", {real, escala}), b});
  };
  auto normalizar = [&](const std::string& x) {
    // gamma 1 and beta 0 leave a plain standardisation over the last axis.
    const auto gama = g.constante(FLOAT, {D}, std::vector<float>(D, 1.0f));
    const auto beta = g.constante(FLOAT, {D}, std::vector<float>(D, 0.0f));
    return g.no("LayerNormalization", {x, gama, beta},
                {atributo_inteiro("axis", -1), atributo_real("epsilon", 1e-6f)});
  };

  g.entrada("pixel_values", {1, 3, LADO, LADO});
  const auto filtro =
      g.constante(FLOAT, {D, 3, P, P}, reais(static_cast<std::size_t>(D * 3 * P * P), 0.03f));
  const auto vies = g.constante(FLOAT, {D}, reais(D, 0.02f));
  // Convolution with kernel and stride 16 embeds patches into [1,768,14,14].
  const auto pedacos =
      g.no("Conv", {"pixel_values", filtro, vies},
           {atributo_inteiros("kernel_shape", {P, P}), atributo_inteiros("strides", {P, P})});
  // Flattening to [1,768,196] and swapping axes gives tokens first, [1,196,768]; the next line
  // adds a learned position table.
  const auto sequencia = g.no("Transpose", {g.no("Reshape", {pedacos, formato({1, D, T})})},
                              {atributo_inteiros("perm", {0, 2, 1})});
  std::string x = g.no("Add", {sequencia, g.constante(FLOAT, {1, T, D}, reais(T * D, 0.02f))});

  const auto em_cabecas = formato({1, T, CABECAS, D / CABECAS});
  const auto junto = formato({1, T, D});
  // With 64 features per head this is 1/8.
  const auto escala_atencao = escalar(1.0f / std::sqrt(static_cast<float>(D / CABECAS)));
  const auto meio = escalar(0.5f), um = escalar(1.0f), raiz_de_dois = escalar(std::sqrt(2.0f));
  for (int camada = 0; camada < CAMADAS; ++camada) {
    const auto h = normalizar(x);
    auto cabecas = [&](const std::string& v, std::initializer_list<std::int64_t> perm) {
      return g.no("Transpose", {g.no("Reshape", {v, em_cabecas})},
                  {atributo_inteiros("perm", perm)});
    };
    // q and v become [1,12,196,64]. k's permutation puts features before tokens, [1,12,64,196], so
    // MatMul yields [1,12,196,196] scores directly.
    const auto q = cabecas(linear(h, D, D), {0, 2, 1, 3});
    const auto k = cabecas(linear(h, D, D), {0, 2, 3, 1});
    const auto v = cabecas(linear(h, D, D), {0, 2, 1, 3});
    const auto pesos_atencao =
        g.no("Softmax", {g.no("Mul", {g.no("MatMul", {q, k}), escala_atencao})},
             {atributo_inteiro("axis", -1)});
    // Attention output [1,12,196,64] goes back to [1,196,12,64] and then [1,196,768].
    const auto atencao = g.no("Reshape", {g.no("Transpose", {g.no("MatMul", {pesos_atencao, v})},
                                               {atributo_inteiros("perm", {0, 2, 1, 3})}),
                                          junto});
    x = g.no("Add", {x, linear(atencao, D, D)});
    const auto f = linear(normalizar(x), D, M);
    // Exact GELU: 0.5 f (1 + erf(f / sqrt 2)).
    const auto gelu = g.no(
        "Mul",
        {g.no("Mul", {f, meio}), g.no("Add", {g.no("Erf", {g.no("Div", {f, raiz_de_dois})}), um})});
    x = g.no("Add", {x, linear(gelu, M, D)});
  }
  // Mean over the 196 tokens (axis 1) without keepdims gives [1,768].
  const auto media = g.no("ReduceMean", {normalizar(x)},
                          {atributo_inteiros("axes", {1}), atributo_inteiro("keepdims", 0)});
  const auto saida = linear(media, D, D);
  // Identity only gives the last value the fixed name that the graph output declares.
  g.no("Identity", {saida}, {}, "pooler_output");
  g.saida("pooler_output", {1, D});
  return g.modelo(17);
}

std::expected<void, std::string> gravar(const std::filesystem::path& arquivo,
                                        const std::string& bytes) {
  std::error_code erro;
  // A bare file name has no parent path, so no folder is created.
  if (arquivo.has_parent_path()) std::filesystem::create_directories(arquivo.parent_path(), erro);
  if (erro) return std::unexpected(acervo::texto_do_sistema(erro));
  if (auto r = acervo::escrever_arquivo(arquivo, bytes); !r) {
    return std::unexpected(acervo::texto_do_sistema(r.error()));
  }
  return {};
}

std::string sha256(const std::string& bytes) {
  acervo::Sha256 resumo;
  resumo.atualizar(bytes);
  return modelo::hex_minusculo(resumo.finalizar());
}

}  // namespace gerador_onnx
