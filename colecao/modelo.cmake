# The download's libcurl and ONNX Runtime are both loaded at run time: the module compiles
# against their headers and links only the loader.
target_include_directories(${lib}
                           PRIVATE $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(${lib} PUBLIC ${CMAKE_DL_LIBS} PRIVATE onnxruntime_cabecalhos)
