# The page's tests: Vitest for its rules and components, and the built page in Debian's chromium
# (demonstration mode). Neither runs native code, so the sanitizer build leaves them out.
if(TARGET app_core AND DEFINED ORBISLE_UI AND NOT ORBISLE_SANITIZE)
  # Two workers: ctest runs the other tests beside it.
  add_test(NAME pagina_vitest COMMAND ${NPM} test --silent -- --maxWorkers=2 WORKING_DIRECTORY ${ORBISLE_UI})
  set_tests_properties(pagina_vitest PROPERTIES LABELS pagina TIMEOUT 300)
  orbisle_playwright(pagina_navegador ${ORBISLE_UI}/tests/e2e/pagina.mjs ${ORBISLE_UI_DIST})
  orbisle_playwright(pagina_telas ${ORBISLE_UI}/tests/e2e/telas.mjs ${ORBISLE_UI_DIST})
  orbisle_playwright(pagina_editor ${ORBISLE_UI}/tests/e2e/editor.mjs ${ORBISLE_UI_DIST})
endif()
