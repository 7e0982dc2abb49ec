# The model's benchmark generates its model and serves the download with the model's test
# support; ONNX Runtime sits beside the program, where it is looked for.
target_link_libraries(${nome} PRIVATE apoio_modelo)
orbisle_onnxruntime_ao_lado(${nome})
