# Image codecs from the system: libpng, libjpeg-turbo (libjpeg API), libwebp with its demuxer
# for animations; SHA-256 names stored photos.
pkg_check_modules(FOTO_CODECS REQUIRED IMPORTED_TARGET libpng libjpeg libwebp libwebpdemux)
find_package(OpenSSL REQUIRED)
target_link_libraries(${lib} PUBLIC PkgConfig::FOTO_CODECS OpenSSL::Crypto)
# The resampler's and the crop's pixel loops are written for the vectoriser.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/foto_redimensionar.cpp
                            ${CMAKE_CURRENT_SOURCE_DIR}/foto_recorte.cpp
                            PROPERTIES COMPILE_OPTIONS "-O3")
