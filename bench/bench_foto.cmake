# The sample photo is written with the photo tests' JPEG maker; the comparison runs Debian's
# vipsthumbnail (libvips-tools, bench only). Fixtures name only the fields they change.
target_compile_options(${nome} PRIVATE -Wno-missing-field-initializers)
