# app_core's generated sources: the embedded front end and the program's icons, each a table of
# Brotli streams compiled into the program (tools/embed_ativos.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(BROTLI_PROGRAMA brotli REQUIRED)
pkg_check_modules(BROTLIDEC REQUIRED IMPORTED_TARGET libbrotlidec)

# orbisle_embutir(<target> <namespace::function> <folder> [GERADOS <files...>] [DEPENDE <files...>]):
# compiles the folder's files into <target> as the table that the function returns. A source
# folder is globbed at configure time and again before every build, so added or removed files
# regenerate the table; a folder that the build writes names its files with GERADOS, or, when
# their names are only known once it is written, the files whose change rewrites it with DEPENDE.
function(orbisle_embutir alvo funcao raiz)
  cmake_parse_arguments(E "" "" "GERADOS;DEPENDE" ${ARGN})
  string(REPLACE "::" "_" nome ${funcao})
  set(cpp ${CMAKE_CURRENT_BINARY_DIR}/embutido_${nome}.cpp)
  set(bin ${CMAKE_CURRENT_BINARY_DIR}/embutido_${nome}.bin)
  if(E_GERADOS OR E_DEPENDE)
    set(arquivos ${E_GERADOS} ${E_DEPENDE})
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

# The page: its npm packages, installed as the lock names them, then the Vite build into the
# build folder, which the program embeds. The table is made again whenever the page is rebuilt.
find_program(NPM npm REQUIRED)
set(ORBISLE_UI ${CMAKE_CURRENT_SOURCE_DIR}/ui)
set(ORBISLE_UI_DIST ${CMAKE_CURRENT_BINARY_DIR}/ui/dist)
set(ORBISLE_UI_PACOTES ${ORBISLE_UI}/node_modules/.orbisle-lock)
set(ui_pronto ${CMAKE_CURRENT_BINARY_DIR}/ui/dist.pronto)
file(GLOB_RECURSE ui_fontes CONFIGURE_DEPENDS ${ORBISLE_UI}/src/* ${ORBISLE_UI}/locales/*
     ${PROJECT_SOURCE_DIR}/locales/*)
add_custom_command(
  OUTPUT ${ORBISLE_UI_PACOTES}
  COMMAND bash ${PROJECT_SOURCE_DIR}/tools/instalar-pagina.sh
  DEPENDS ${ORBISLE_UI}/package.json ${ORBISLE_UI}/package-lock.json
  COMMENT "Installing the page's packages"
  VERBATIM)
add_custom_command(
  OUTPUT ${ui_pronto}
  COMMAND ${NPM} run --silent build -- --outDir ${ORBISLE_UI_DIST} --emptyOutDir --logLevel warn
  COMMAND ${CMAKE_COMMAND} -E touch ${ui_pronto}
  WORKING_DIRECTORY ${ORBISLE_UI}
  DEPENDS ${ORBISLE_UI_PACOTES} ${ui_fontes} ${ORBISLE_UI}/index.html ${ORBISLE_UI}/vite.config.ts
          ${ORBISLE_UI}/tsconfig.json
  COMMENT "Building the page"
  VERBATIM)
orbisle_embutir(app_core app::ativos ${ORBISLE_UI_DIST} DEPENDE ${ui_pronto})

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
