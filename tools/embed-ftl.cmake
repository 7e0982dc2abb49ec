# Writes a C++ source holding the message files as idioma::ARQUIVOS_FTL.
# cmake -DCODIGOS=pt-BR,en,... -DPASTA=<locales folder> -DSAIDA=<file.cpp> -P embed-ftl.cmake
string(REPLACE "," ";" codigos "${CODIGOS}")
list(LENGTH codigos total)

# CMake regular expressions have no {n}: spell out one line's worth of escapes.
string(REPEAT "\\\\x[0-9a-f][0-9a-f]" 32 linha_cheia)

set(corpo "")
set(linhas "")
set(i 0)
foreach(codigo IN LISTS codigos)
  set(arquivo "${PASTA}/${codigo}/colecao.ftl")
  if(NOT EXISTS "${arquivo}")
    message(FATAL_ERROR "missing message file ${arquivo}")
  endif()
  file(READ "${arquivo}" hex HEX)
  string(LENGTH "${hex}" n)
  math(EXPR bytes "${n} / 2")
  # 32 bytes per line of adjacent string literals, every byte as a hex escape.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" esc "${hex}")
  string(REGEX REPLACE "(${linha_cheia})" "\\1\"\n    \"" esc "${esc}")
  string(APPEND corpo "constexpr char ftl_${i}[] =\n    \"${esc}\";\n")
  string(APPEND linhas "    ArquivoFtl{\"${codigo}\", std::string_view(ftl_${i}, ${bytes})},\n")
  math(EXPR i "${i} + 1")
endforeach()

set(fonte "// Generated from locales/*/colecao.ftl by tools/embed-ftl.cmake. Do not edit.
#include \"colecao/idioma.hpp\"

namespace idioma {
namespace {
${corpo}}  // namespace

constinit const std::array<ArquivoFtl, ${total}> ARQUIVOS_FTL = {
${linhas}};

}  // namespace idioma
")
file(WRITE "${SAIDA}" "${fonte}")
