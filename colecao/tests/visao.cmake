# The recognition tests make their photo fixtures as the photo tests do.
include(${CMAKE_CURRENT_LIST_DIR}/foto.cmake)
