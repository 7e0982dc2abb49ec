# End-to-end tests of the window, labelled e2e (the sanitizer run leaves them out): the real
# program driven by WebKitWebDriver, and the bridge test with a stand-in handler, both under a
# virtual display.
find_program(XVFB_RUN xvfb-run)
find_program(WEBKIT_WEBDRIVER WebKitWebDriver)
if(NOT XVFB_RUN OR NOT WEBKIT_WEBDRIVER)
  message(WARNING "xvfb-run or WebKitWebDriver missing: the window's end-to-end tests are left out")
elseif(TARGET orbisle)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(tela ${XVFB_RUN} -a -s "-screen 0 1920x1080x24")
  add_test(NAME janela_e2e
           COMMAND ${tela} ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/janela.py
                   $<TARGET_FILE:orbisle>)
  # One virtual display at a time: `xvfb-run -a` started twice at once may pick the same one.
  set_tests_properties(janela_e2e PROPERTIES LABELS e2e TIMEOUT 300 RESOURCE_LOCK xvfb)
  # A piece's whole life through the screens and the native file dialogs, with the real runtime
  # and a generated model.
  if(TARGET gerar-modelo-onnx)
    add_test(NAME catalogo_e2e
             COMMAND ${tela} ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/catalogo.py
                     $<TARGET_FILE:orbisle> $<TARGET_FILE:gerar-modelo-onnx>)
    set_tests_properties(catalogo_e2e PROPERTIES LABELS e2e TIMEOUT 300 RESOURCE_LOCK xvfb
                         ENVIRONMENT "ORBISLE_ARTEFATOS=${CMAKE_BINARY_DIR}/artefatos/catalogo_e2e")
  endif()
  if(TARGET shell_ponte_test)
    add_test(NAME shell_ponte_e2e COMMAND ${tela} $<TARGET_FILE:shell_ponte_test>)
    set_tests_properties(shell_ponte_e2e PROPERTIES LABELS e2e TIMEOUT 120 RESOURCE_LOCK xvfb
                         ENVIRONMENT "ORBISLE_TESTE_COM_TELA=1")
  endif()
  # The start and collection screens in the program, with a collection made by orbisle-comandos.
  if(TARGET orbisle-comandos)
    add_test(NAME telas_e2e
             COMMAND ${tela} ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/telas.py
                     $<TARGET_FILE:orbisle> $<TARGET_FILE:orbisle-comandos>)
    set_tests_properties(telas_e2e PROPERTIES LABELS e2e TIMEOUT 600 RESOURCE_LOCK xvfb
                         ENVIRONMENT "ORBISLE_ARTEFATOS=${CMAKE_BINARY_DIR}/artefatos/telas_e2e")
  endif()
endif()
