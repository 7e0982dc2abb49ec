# The label set of the recognition is compiled into the library, regenerated when it changes.
set(rotulos_gerado ${CMAKE_CURRENT_BINARY_DIR}/visao_rotulos_texto.cpp)
add_custom_command(
  OUTPUT ${rotulos_gerado}
  COMMAND ${CMAKE_COMMAND} -DARQUIVO=${CMAKE_CURRENT_SOURCE_DIR}/rotulos.json
          -DCABECALHO=colecao/visao.hpp -DNOME=visao::TEXTO_ROTULOS -DSAIDA=${rotulos_gerado}
          -P ${PROJECT_SOURCE_DIR}/tools/embed-texto.cmake
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/rotulos.json ${PROJECT_SOURCE_DIR}/tools/embed-texto.cmake
          ${PROJECT_SOURCE_DIR}/tools/embed-comum.cmake
  COMMENT "Embedding the label set"
  VERBATIM)
target_sources(${lib} PRIVATE ${rotulos_gerado})

# The shipped label file is exactly what its documented generator writes.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME rotulos_gerados
         COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/gerar_rotulos.py --conferir
                 ${CMAKE_CURRENT_SOURCE_DIR}/rotulos.json)
set_tests_properties(rotulos_gerados PROPERTIES LABELS engine)
