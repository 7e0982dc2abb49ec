# Test support of the model, also used by the commands' tests and the benchmarks: generated ONNX
# models and a local HTTP server. The model's tests also get the runtime library's path and two
# stand-in libraries that must be refused: one reports an old version, one serves no interface.
add_library(apoio_modelo STATIC ${CMAKE_CURRENT_SOURCE_DIR}/tests/gerador_onnx.cpp
                                ${CMAKE_CURRENT_SOURCE_DIR}/tests/servidor_http.cpp)
orbisle_warnings(apoio_modelo)
target_link_libraries(apoio_modelo PUBLIC colecao_modelo Threads::Threads)

add_library(onnx_antigo MODULE ${CMAKE_CURRENT_SOURCE_DIR}/tests/onnx_antigo.c)
orbisle_warnings(onnx_antigo)
# The same stand-in reporting a version new enough, still without the interface table.
add_library(onnx_sem_api MODULE ${CMAKE_CURRENT_SOURCE_DIR}/tests/onnx_antigo.c)
orbisle_warnings(onnx_sem_api)
target_compile_definitions(onnx_sem_api PRIVATE VERSAO_ORT="1.22.0")

# gerar-modelo-onnx: writes the generated models to files (tools/gerar_modelo_onnx.cpp).
add_executable(gerar-modelo-onnx ${PROJECT_SOURCE_DIR}/tools/gerar_modelo_onnx.cpp)
orbisle_warnings(gerar-modelo-onnx)
target_link_libraries(gerar-modelo-onnx PRIVATE apoio_modelo)

foreach(tname IN LISTS module_tests)
  target_link_libraries(${tname} PRIVATE apoio_modelo)
  target_compile_definitions(${tname} PRIVATE
                             ORBISLE_ONNXRUNTIME="${ORBISLE_ONNXRUNTIME_BIBLIOTECA}"
                             ORBISLE_ONNX_ANTIGO="$<TARGET_FILE:onnx_antigo>"
                             ORBISLE_ONNX_SEM_API="$<TARGET_FILE:onnx_sem_api>")
  add_dependencies(${tname} onnx_antigo onnx_sem_api)
endforeach()
