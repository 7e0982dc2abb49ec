# app_core's generated sources: the embedded front end and the program's icons, each a table of
# Brotli streams compiled into the program (tools/embed_ativos.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(BROTLI_PROGRAMA brotli REQUIRED)
pkg_check_modules(BROTLIDEC REQUIRED IMPORTED_TARGET libbrotlidec)

# orbisle_embutir(<target> <namespace::function> <folder> [GERADOS <files...>]): compiles the
# folder's files into <target> as the table that the function returns. A source folder is globbed
# at configure time and again before every build, so added or removed files regenerate the table;
# a folder that the build writes names its files with GERADOS.
function(orbisle_embutir alvo funcao raiz)
  cmake_parse_arguments(E "" "" "GERADOS" ${ARGN})
  string(REPLACE "::" "_" nome ${funcao})
  set(cpp ${CMAKE_CURRENT_BINARY_DIR}/embutido_${nome}.cpp)
  set(bin ${CMAKE_CURRENT_BINARY_DIR}/embutido_${nome}.bin)
  if(E_GERADOS)
    set(arquivos ${E_GERADOS})
  else()
    file(GLOB_RECURSE arquivos CONFIGURE_DEPENDS ${raiz}/*)
  endif()
  add_custom_command(
    OUTPUT ${cpp} ${bin}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/embed_ativos.py --raiz ${raiz}
            --funcao ${funcao} --saida ${cpp} --dados ${bin}
    DEPENDS ${arquivos} ${PROJECT_SOURCE_DIR}/tools/embed_ativos.py
    COMMENT "Embedding ${raiz}"
    VERBATIM)
  # The data file enters the object through .incbin, which the compiler's scan does not see.
  set_source_files_properties(${cpp} PROPERTIES OBJECT_DEPENDS ${bin})
  target_sources(${alvo} PRIVATE ${cpp})
endfunction()

# The screens' build when there is one, else the stand-in page of the end-to-end tests.
set(ORBISLE_UI_DIST ${CMAKE_CURRENT_SOURCE_DIR}/ui/dist)
file(GLOB_RECURSE ui_dist CONFIGURE_DEPENDS ${ORBISLE_UI_DIST}/*)
if(EXISTS ${ORBISLE_UI_DIST}/index.html)
  set(ORBISLE_PAGINAS ${ORBISLE_UI_DIST})
else()
  set(ORBISLE_PAGINAS ${CMAKE_CURRENT_SOURCE_DIR}/tests/e2e/pagina)
endif()
orbisle_embutir(app_core app::ativos ${ORBISLE_PAGINAS})

set(ORBISLE_ICONES ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(tamanhos 16 24 32 48 64 128 256)
set(icones)
foreach(t IN LISTS tamanhos)
  list(APPEND icones ${ORBISLE_ICONES}/${t}x${t}.png)
endforeach()
add_custom_command(
  OUTPUT ${icones}
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/icons/desenhar.py ${ORBISLE_ICONES}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/icons/desenhar.py
  COMMENT "Drawing the icon"
  VERBATIM)
orbisle_embutir(app_core app::icones ${ORBISLE_ICONES} GERADOS ${icones})

target_link_libraries(app_core PUBLIC PkgConfig::BROTLIDEC)
target_compile_definitions(app_core PUBLIC ORBISLE_VERSAO="${PROJECT_VERSION}")
