# The report the commands write, opened in Debian's chromium (no native code of the browser test
# itself, so the sanitizer build leaves it out).
if(TARGET orbisle-comandos AND DEFINED ORBISLE_UI AND NOT ORBISLE_SANITIZE)
  orbisle_playwright(relatorio_navegador ${CMAKE_CURRENT_SOURCE_DIR}/e2e/relatorio.mjs
                     $<TARGET_FILE:orbisle-comandos>)
endif()
