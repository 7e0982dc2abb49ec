# ONNX Runtime: the program loads the shared library at run time and compiles only against the C
# API headers. tools/onnxruntime.sh fetches both (checked by SHA-256) at configure time.
set(ORBISLE_ONNXRUNTIME ${PROJECT_SOURCE_DIR}/third_party/onnxruntime)
execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/tools/onnxruntime.sh ${ORBISLE_ONNXRUNTIME}
                RESULT_VARIABLE onnxruntime_resultado)
if(NOT onnxruntime_resultado EQUAL 0)
  message(FATAL_ERROR "could not fetch ONNX Runtime (tools/onnxruntime.sh)")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/onnxruntime.sh)

# The library, by the name the program looks for beside itself.
set(ORBISLE_ONNXRUNTIME_BIBLIOTECA ${ORBISLE_ONNXRUNTIME}/lib/libonnxruntime.so.1)

add_library(onnxruntime_cabecalhos INTERFACE)
target_include_directories(onnxruntime_cabecalhos SYSTEM INTERFACE ${ORBISLE_ONNXRUNTIME}/include)

# orbisle_onnxruntime_ao_lado(<target>): copies the library beside the target's executable after
# every build of it, so the program finds the runtime in its own folder.
function(orbisle_onnxruntime_ao_lado alvo)
  add_custom_command(TARGET ${alvo} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ORBISLE_ONNXRUNTIME_BIBLIOTECA}
                             $<TARGET_FILE_DIR:${alvo}>
                     VERBATIM)
endfunction()
