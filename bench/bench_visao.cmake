# The duplicate search is compared with OpenBLAS's sgemm (Debian's libopenblas-dev, bench only).
pkg_check_modules(OPENBLAS REQUIRED IMPORTED_TARGET openblas)
target_link_libraries(${nome} PRIVATE PkgConfig::OPENBLAS)
