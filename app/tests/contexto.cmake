# The file-table tests read the stand-in page through a table of their own, so they keep their
# fixture whether or not the screens are built; they compress damaged and odd files themselves.
if(TARGET contexto_ativos_test)
  orbisle_embutir(contexto_ativos_test app::pagina_de_teste ${CMAKE_CURRENT_SOURCE_DIR}/e2e/pagina)
  pkg_check_modules(BROTLIENC REQUIRED IMPORTED_TARGET libbrotlienc)
  target_link_libraries(contexto_ativos_test PRIVATE PkgConfig::BROTLIENC)
endif()
