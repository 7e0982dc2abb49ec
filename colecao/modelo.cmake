# The download runs on libcurl. ONNX Runtime is loaded at run time: the module compiles against
# its C API headers and links only the loader.
target_link_libraries(${lib} PUBLIC CURL::libcurl ${CMAKE_DL_LIBS} PRIVATE onnxruntime_cabecalhos)
