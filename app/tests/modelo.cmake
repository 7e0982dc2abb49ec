# The model's command tests run the real ONNX Runtime on generated models and download from a
# local HTTP server: they link the model's test support and get the runtime library's path.
foreach(t abrir_modelo_test motor_ausente_test comandos_modelo_test cenario_test)
  if(TARGET ${t})
    target_link_libraries(${t} PRIVATE apoio_modelo)
    target_compile_definitions(${t} PRIVATE
                               ORBISLE_ONNXRUNTIME="${ORBISLE_ONNXRUNTIME_BIBLIOTECA}")
  endif()
endforeach()
