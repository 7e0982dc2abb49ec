# The signature of a photo with a model of the catalogue's size: the model's generator, the
# runtime library, and libjpeg-turbo to write the photo.
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
target_link_libraries(${nome} PRIVATE apoio_modelo PkgConfig::TURBOJPEG)
target_compile_definitions(${nome} PRIVATE ORBISLE_ONNXRUNTIME="${ORBISLE_ONNXRUNTIME_BIBLIOTECA}")
