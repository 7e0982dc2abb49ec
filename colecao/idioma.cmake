# The nine message files are compiled into the library, regenerated when any of them changes.
# The order is that of idioma::ARQUIVOS_FTL; pt-BR first (the fallback).
set(idioma_codigos pt-BR pt-PT en es fr de it ja ar)
set(idioma_ftl)
foreach(codigo IN LISTS idioma_codigos)
  list(APPEND idioma_ftl ${PROJECT_SOURCE_DIR}/locales/${codigo}/colecao.ftl)
endforeach()
list(JOIN idioma_codigos "," idioma_lista)
set(idioma_gerado ${CMAKE_CURRENT_BINARY_DIR}/idioma_arquivos.cpp)
add_custom_command(
  OUTPUT ${idioma_gerado}
  COMMAND ${CMAKE_COMMAND} -DCODIGOS=${idioma_lista} -DPASTA=${PROJECT_SOURCE_DIR}/locales
          -DSAIDA=${idioma_gerado} -P ${PROJECT_SOURCE_DIR}/tools/embed-ftl.cmake
  DEPENDS ${idioma_ftl} ${PROJECT_SOURCE_DIR}/tools/embed-ftl.cmake
          ${PROJECT_SOURCE_DIR}/tools/embed-comum.cmake
  COMMENT "Embedding the message files"
  VERBATIM)
target_sources(${lib} PRIVATE ${idioma_gerado})
