# Writes a C++ source holding the message files as idioma::ARQUIVOS_FTL.
# cmake -DCODIGOS=pt-BR,en,... -DPASTA=<locales folder> -DSAIDA=<file.cpp> -P embed-ftl.cmake
string(REPLACE "," ";" codigos "${CODIGOS}")
list(LENGTH codigos total)

include(${CMAKE_CURRENT_LIST_DIR}/embed-comum.cmake)

set(corpo "")
set(linhas "")
set(i 0)
foreach(codigo IN LISTS codigos)
  set(arquivo "${PASTA}/${codigo}/colecao.ftl")
  if(NOT EXISTS "${arquivo}")
    message(FATAL_ERROR "missing message file ${arquivo}")
  endif()
  literal_do_arquivo("${arquivo}" literal bytes)
  string(APPEND corpo "constexpr char ftl_${i}[] =\n    ${literal};\n")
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
