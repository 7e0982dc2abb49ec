# orbisle-comandos: the commands without the window, one JSON invocation per line. Built with
# the tests, not installed; the scenario test drives it. ONNX Runtime sits beside it, where the
# program looks for it.
if(TARGET app_core)
  add_executable(orbisle-comandos ${CMAKE_CURRENT_SOURCE_DIR}/orbisle_comandos.cpp)
  orbisle_warnings(orbisle-comandos)
  target_link_libraries(orbisle-comandos PRIVATE app_core Threads::Threads)
  orbisle_onnxruntime_ao_lado(orbisle-comandos)
endif()

# The scenario test runs the tool.
if(TARGET cenario_test AND TARGET orbisle-comandos)
  target_compile_definitions(cenario_test PRIVATE ORBISLE_COMANDOS="$<TARGET_FILE:orbisle-comandos>")
  add_dependencies(cenario_test orbisle-comandos)
endif()
