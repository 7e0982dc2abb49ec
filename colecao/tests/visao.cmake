# The recognition tests make their photo fixtures as the photo tests do.
include(${CMAKE_CURRENT_LIST_DIR}/foto.cmake)

# The signature tests run the real ONNX Runtime on the models the model's tests generate.
foreach(tname IN LISTS module_tests)
  target_link_libraries(${tname} PRIVATE apoio_modelo)
  target_compile_definitions(${tname} PRIVATE
                             ORBISLE_ONNXRUNTIME="${ORBISLE_ONNXRUNTIME_BIBLIOTECA}")
endforeach()
