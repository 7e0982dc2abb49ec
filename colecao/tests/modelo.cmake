# Test support of the model, also used by the commands' tests and the benchmarks: generated ONNX
# models and a local HTTP server. The model's tests also get the runtime library's path and a
# stand-in library that reports an old version.
add_library(apoio_modelo STATIC ${CMAKE_CURRENT_SOURCE_DIR}/tests/gerador_onnx.cpp
                                ${CMAKE_CURRENT_SOURCE_DIR}/tests/servidor_http.cpp)
orbisle_warnings(apoio_modelo)
target_link_libraries(apoio_modelo PUBLIC colecao_modelo Threads::Threads)

add_library(onnx_antigo MODULE ${CMAKE_CURRENT_SOURCE_DIR}/tests/onnx_antigo.c)
orbisle_warnings(onnx_antigo)

# gerar-modelo-onnx: writes the generated models to files (tools/gerar_modelo_onnx.cpp).
add_executable(gerar-modelo-onnx ${PROJECT_SOURCE_DIR}/tools/gerar_modelo_onnx.cpp)
orbisle_warnings(gerar-modelo-onnx)
target_link_libraries(gerar-modelo-onnx PRIVATE apoio_modelo)

foreach(tname IN LISTS module_tests)
  target_link_libraries(${tname} PRIVATE apoio_modelo)
  target_compile_definitions(${tname} PRIVATE
                             ORBISLE_ONNXRUNTIME="${ORBISLE_ONNXRUNTIME_BIBLIOTECA}"
                             ORBISLE_ONNX_ANTIGO="$<TARGET_FILE:onnx_antigo>")
  add_dependencies(${tname} onnx_antigo)
endforeach()
