#pragma once
// ONNX model files for tests and benchmarks, written by a small protobuf writer for fixed graphs.
//
// The small model: the image [1,3,224,224] averaged over `grade` x `grade` blocks of each plane
// (3 x grade x grade features, plane-major), times a weight matrix per output, gives each
// output [1, comprimento]. `esperado` computes the same values on the processor, so a test knows
// what the runtime must answer.
//
// The base model: a vision transformer the size of the catalogue's model (patch 16, 224 px,
// 12 layers of width 768 and MLP 3072; about 86 million parameters, int8 weights behind dynamic
// quantisation), with output "pooler_output" [1,768]. Its weights are pseudo-random: it is for
// timing, its values mean nothing.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace gerador_onnx {

struct Pequeno {
  // One output per name, each with its own weights, in this order.
  std::vector<std::string> saidas{"image_embeds"};
  // Values per output.
  std::size_t comprimento = 768;
  // Blocks per side over which each plane is averaged: 1, 2, 4, 7, 8, 14, 16, 28, 32, 56, ...
  std::size_t grade = 1;
  // Weights of each output, features x comprimento, row-major; the ones missing are drawn from
  // `semente`.
  std::vector<std::vector<float>> pesos{};
  std::uint32_t semente = 1;
  // No input at all: the outputs are constants.
  bool sem_entrada = false;
  // When not 0, the file is padded to exactly this many bytes.
  std::uint64_t bytes = 0;
};

// The features of the small model: 3 x grade x grade.
std::size_t caracteristicas(const Pequeno& modelo);

// The weights of output `saida` (given or drawn), features x comprimento, row-major.
std::vector<float> pesos(const Pequeno& modelo, std::size_t saida);

// What output `saida` holds for `entrada` (150,528 floats, planes red, green, blue), summed in
// double precision.
std::vector<float> esperado(const Pequeno& modelo, std::size_t saida,
                            const std::vector<float>& entrada);

// The file's bytes; fails when the padding asked for is smaller than the model.
std::expected<std::string, std::string> modelo_pequeno(const Pequeno& modelo);

// The file's bytes of the base-size model.
std::string modelo_base(std::uint32_t semente = 1);

// Writes `bytes` to `arquivo`, creating its folders.
std::expected<void, std::string> gravar(const std::filesystem::path& arquivo,
                                        const std::string& bytes);

// The SHA-256 of `bytes`, in lower-case hexadecimal.
std::string sha256(const std::string& bytes);

}  // namespace gerador_onnx
