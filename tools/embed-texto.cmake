# Writes a C++ source defining one text constant holding a file's bytes.
# cmake -DARQUIVO=<file> -DCABECALHO=<header to include> -DNOME=<namespace::NAME> -DSAIDA=<file.cpp>
#       -P embed-texto.cmake
include(${CMAKE_CURRENT_LIST_DIR}/embed-comum.cmake)

literal_do_arquivo("${ARQUIVO}" literal bytes)
get_filename_component(origem "${ARQUIVO}" NAME)
set(fonte "// Generated from ${origem} by tools/embed-texto.cmake. Do not edit.
#include \"${CABECALHO}\"

namespace {
constexpr char texto[] =
    ${literal};
}  // namespace

constinit const std::string_view ${NOME}(texto, ${bytes});
")
file(WRITE "${SAIDA}" "${fonte}")
