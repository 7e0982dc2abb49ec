// gerar-modelo-onnx: writes a generated ONNX model to a file and prints its size and SHA-256.
//
//   gerar-modelo-onnx base ARQUIVO [--semente N]
//       the base-size vision transformer (about 86 million int8 parameters), for timings
//   gerar-modelo-onnx pequeno ARQUIVO [--saida NOME]... [--comprimento N] [--grade N]
//                     [--semente N] [--bytes N] [--sem-entrada]
//       the small test model: the image averaged per block, times a weight matrix per output

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "colecao/tests/gerador_onnx.hpp"

namespace {

int uso() {
  std::fputs(
      "usage: gerar-modelo-onnx base FILE [--semente N]\n"
      "       gerar-modelo-onnx pequeno FILE [--saida NAME]... [--comprimento N] [--grade N]\n"
      "                         [--semente N] [--bytes N] [--sem-entrada]\n",
      stderr);
  return 2;
}

bool numero(std::string_view texto, std::uint64_t& valor) {
  auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return erro == std::errc{} && fim == texto.data() + texto.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return uso();
  const std::string_view tipo = argv[1];
  const std::string arquivo = argv[2];
  gerador_onnx::Pequeno pequeno;
  bool saidas_dadas = false;
  for (int i = 3; i < argc; ++i) {
    const std::string_view opcao = argv[i];
    if (opcao == "--sem-entrada") {
      pequeno.sem_entrada = true;
      continue;
    }
    if (i + 1 >= argc) return uso();
    const std::string_view valor = argv[++i];
    std::uint64_t n = 0;
    if (opcao == "--saida") {
      if (!saidas_dadas) pequeno.saidas.clear();
      saidas_dadas = true;
      pequeno.saidas.emplace_back(valor);
    } else if (!numero(valor, n)) {
      return uso();
    } else if (opcao == "--comprimento") {
      pequeno.comprimento = n;
    } else if (opcao == "--grade") {
      pequeno.grade = n;
    } else if (opcao == "--semente") {
      pequeno.semente = static_cast<std::uint32_t>(n);
    } else if (opcao == "--bytes") {
      pequeno.bytes = n;
    } else {
      return uso();
    }
  }

  std::string bytes;
  if (tipo == "base") {
    bytes = gerador_onnx::modelo_base(pequeno.semente);
  } else if (tipo == "pequeno") {
    auto gerado = gerador_onnx::modelo_pequeno(pequeno);
    if (!gerado) {
      std::fprintf(stderr, "gerar-modelo-onnx: %s\n", gerado.error().c_str());
      return 1;
    }
    bytes = std::move(*gerado);
  } else {
    return uso();
  }
  if (auto gravado = gerador_onnx::gravar(arquivo, bytes); !gravado) {
    std::fprintf(stderr, "gerar-modelo-onnx: %s: %s\n", arquivo.c_str(), gravado.error().c_str());
    return 1;
  }
  std::printf("%zu %s\n", bytes.size(), gerador_onnx::sha256(bytes).c_str());
  return 0;
}
