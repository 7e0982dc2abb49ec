# The photo tests build their fixtures with the encoders: libpng, libjpeg, libwebp and its muxer
# (animations), zlib for hand-made PNG chunks. Fixtures are designated initializers that name
# only the fields they change.
pkg_check_modules(FOTO_TESTES REQUIRED IMPORTED_TARGET libwebpmux zlib)
foreach(t IN LISTS module_tests)
  target_link_libraries(${t} PRIVATE PkgConfig::FOTO_TESTES)
  target_compile_options(${t} PRIVATE -Wno-missing-field-initializers)
endforeach()
