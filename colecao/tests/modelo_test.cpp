/*
 * Checks the model's catalogue entry and the helpers around it without loading the runtime. It
 * covers where the models folder comes from in the environment, the rule that decides whether a
 * model counts as installed, lowercase hex and Base64 encoding, and where the runtime library is
 * looked for. Each test sets its environment variables through teste::Ambiente and writes its
 * files inside a PastaTemporaria, so every case works on a throwaway folder.
 */
#include "colecao/modelo.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "colecao/tests/teste.hpp"

namespace fs = std::filesystem;
using teste::Ambiente;
using teste::escrever;
using teste::PastaTemporaria;

TEST(Modelo, CatalogueEntry) {
  // The id also names the subfolder that holds the model under the models folder, as the paths
  // checked in the next test show.
  EXPECT_EQ(modelo::MODELO.id, "siglip-base-patch16-224-q8");
  EXPECT_EQ(modelo::MODELO.nome, "SigLIP base (patch 16, 224 px)");
  EXPECT_EQ(modelo::MODELO.licenca, "Apache-2.0");
  EXPECT_EQ(modelo::MODELO.arquivo, "vision_model_quantized.onnx");
  EXPECT_EQ(modelo::MODELO.bytes, 99'499'129u);
  EXPECT_EQ(modelo::MODELO.origem.size(), 146u);
  // The digest must be exactly 64 characters of lowercase hexadecimal. The installed check
  // compares against it case by case, so an uppercase copy is refused further down.
  ASSERT_EQ(modelo::MODELO.sha256.size(), 64u);
  EXPECT_EQ(modelo::MODELO.sha256.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(Modelo, ModelsFolderFromTheEnvironment) {
  struct Caso {
    std::optional<std::string> pasta, local, xdg, home;
    fs::path esperado;
  };
  // One case per step of the precedence. The explicit variable wins outright, even when it is
  // empty, and nothing is appended to it. After it come LOCALAPPDATA, then XDG_DATA_HOME, then
  // HOME with .local/share, and last a relative folder. Each fallback gets the same three
  // subfolders appended.
  const Caso casos[] = {
      {"/F", "/L", "/D", "/H", "/F"},
      {"", "/L", "/D", "/H", ""},
      {std::nullopt, "/L", "/D", "/H", "/L/Tamberly/Orbisle/modelos"},
      {std::nullopt, std::nullopt, "/D", "/H", "/D/Tamberly/Orbisle/modelos"},
      {std::nullopt, std::nullopt, std::nullopt, "/H", "/H/.local/share/Tamberly/Orbisle/modelos"},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "./Tamberly/Orbisle/modelos"},
  };
  for (const auto& c : casos) {
    Ambiente ambiente;
    ambiente.definir("TAMBERLY_MODELOS_PASTA", c.pasta);
    ambiente.definir("LOCALAPPDATA", c.local);
    ambiente.definir("XDG_DATA_HOME", c.xdg);
    ambiente.definir("HOME", c.home);
    auto local = modelo::pasta_dos_modelos();
    EXPECT_EQ(local.pasta, c.esperado);
    // Whatever folder is chosen, the expected digest and size always come from the catalogue.
    EXPECT_EQ(local.sha256, modelo::MODELO.sha256);
    EXPECT_EQ(local.bytes, modelo::MODELO.bytes);
  }
  Ambiente ambiente;
  ambiente.definir("TAMBERLY_MODELOS_PASTA", "/F");
  // The model file sits in a subfolder named by the catalogue id. The digest file beside it
  // carries the same name plus .sha256.
  EXPECT_EQ(modelo::caminho_do_modelo(modelo::pasta_dos_modelos().pasta),
            fs::path("/F/siglip-base-patch16-224-q8/vision_model_quantized.onnx"));
  EXPECT_EQ(modelo::caminho_do_resumo("/F"),
            fs::path("/F/siglip-base-patch16-224-q8/vision_model_quantized.onnx.sha256"));
}

TEST(Modelo, InstalledDependsOnSizeAndDigestFile) {
  PastaTemporaria pasta;
  // A small expected size keeps the fixture cheap; the rule is the same for the real one.
  const LocalModelo local{pasta(), std::string(modelo::MODELO.sha256), 10};
  const auto arquivo = modelo::caminho_do_modelo(pasta());
  const auto resumo = modelo::caminho_do_resumo(pasta());
  const std::string certo(modelo::MODELO.sha256);
  std::string maiusculo = certo;
  for (char& c : maiusculo) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

  struct Caso {
    std::optional<std::string> modelo;  // content of the model file
    std::optional<std::string> digest;  // content of the digest file
    bool esperado;
  };
  // The digest file is trimmed of surrounding whitespace, including no-break and ideographic
  // spaces, and must then equal the expected digest exactly. The model only has to have the exact
  // size, 10 here: 9 or 11 bytes fail, while different bytes of the right size pass. A leading
  // 0xFF byte is not trimmed, so that case fails.
  const Caso casos[] = {
      {"0123456789", certo, true},
      {"0123456789", certo + "\n", true},
      {"0123456789", "  " + certo + " \r\n", true},
      {"0123456789", "\u00a0" + certo + "\u3000", true},
      {"damaged!!!", certo, true},  // the content is not hashed
      {"0123456789", maiusculo, false},
      {"012345678", certo, false},
      {"0123456789a", certo, false},
      {"0123456789", std::nullopt, false},
      {std::nullopt, certo, false},
      {"0123456789", certo.substr(1), false},
      {"0123456789", "\xff" + certo, false},
  };
  for (const auto& c : casos) {
    // Each case starts from an empty model folder, so a file left by the previous case never
    // counts.
    fs::remove_all(modelo::pasta_do_modelo(pasta()));
    if (c.modelo) escrever(arquivo, *c.modelo);
    if (c.digest) escrever(resumo, *c.digest);
    EXPECT_EQ(modelo::instalado(local), c.esperado)
        << (c.modelo ? *c.modelo : "<none>") << " / " << (c.digest ? *c.digest : "<none>");
  }
  // A folder where the model file should be is not a model.
  fs::remove_all(modelo::pasta_do_modelo(pasta()));
  // This makes a folder at the model file's own path.
  fs::create_directories(arquivo);
  escrever(resumo, certo);
  EXPECT_FALSE(modelo::instalado(local));
}

TEST(Modelo, InstalledWithTheCatalogueSize) {
  PastaTemporaria pasta;
  const auto arquivo = modelo::caminho_do_modelo(pasta());
  escrever(arquivo, "");
  fs::resize_file(arquivo, modelo::MODELO.bytes);  // sparse: costs no disk
  escrever(modelo::caminho_do_resumo(pasta()), std::string(modelo::MODELO.sha256));
  LocalModelo local{pasta(), std::string(modelo::MODELO.sha256), modelo::MODELO.bytes};
  EXPECT_TRUE(modelo::instalado(local));
  // One byte short of the catalogue size is enough to fail.
  fs::resize_file(arquivo, modelo::MODELO.bytes - 1);
  EXPECT_FALSE(modelo::instalado(local));
}

TEST(Modelo, LowerCaseHex) {
  // Each byte gives two zero-padded digits: 0 becomes 00, 255 becomes ff, 10 becomes 0a.
  const std::array<unsigned char, 3> bytes{0, 255, 10};
  EXPECT_EQ(modelo::hex_minusculo(bytes), "00ff0a");
  EXPECT_EQ(modelo::hex_minusculo({}), "");
}

TEST(Modelo, Base64AppendsTheStandardEncoding) {
  // RFC 4648's vectors, then every byte value.
  const std::pair<std::string_view, std::string_view> casos[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string_view("\xff\xd8\xff\xe0", 4), "/9j/4A=="},
  };
  // Appended after a short text and after one that already lives on the heap.
  for (const std::string inicio : {"data:", "data:image/jpeg;base64,"}) {
    for (const auto& [bytes, texto] : casos) {
      std::string saida = inicio;
      // base64 appends to what the string already holds; it does not replace it.
      modelo::base64(saida, bytes);
      EXPECT_EQ(saida, inicio + std::string(texto));
    }
  }
  std::string todos;
  // Holds all 256 byte values: 85 full groups of three plus one leftover byte. That makes 86
  // groups of four, 344 characters, and the leftover ends in ==.
  for (int i = 0; i < 256; ++i) todos.push_back(static_cast<char>(i));
  std::string saida;
  modelo::base64(saida, todos);
  EXPECT_EQ(saida.substr(0, 12), "AAECAwQFBgcI");
  EXPECT_EQ(saida.substr(saida.size() - 12), "+fr7/P3+/w==");
  EXPECT_EQ(saida.size(), 344u);
}

TEST(Modelo, RuntimeLibraryPath) {
  {
    Ambiente ambiente;
    // A set value is taken as it stands, even when empty, with no fallback.
    ambiente.definir("ORT_DYLIB_PATH", "/opt/ort/lib.so");
    EXPECT_EQ(modelo::caminho_onnxruntime(), fs::path("/opt/ort/lib.so"));
    ambiente.definir("ORT_DYLIB_PATH", "");
    EXPECT_EQ(modelo::caminho_onnxruntime(), fs::path(""));
  }
  Ambiente ambiente;
  ambiente.definir("ORT_DYLIB_PATH", std::nullopt);
  // With the variable unset, the default file name is placed in the folder of the running
  // executable, read through /proc/self/exe.
  const auto caminho = modelo::caminho_onnxruntime();
  EXPECT_EQ(caminho.filename(), "libonnxruntime.so.1");
  EXPECT_EQ(caminho.parent_path(), fs::read_symlink("/proc/self/exe").parent_path());
}
