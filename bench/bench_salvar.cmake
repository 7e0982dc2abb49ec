# The collection it saves is written by gerar_colecao (bench/gerar_colecao.cpp).
target_compile_definitions(${nome} PRIVATE ORBISLE_GERAR_COLECAO="$<TARGET_FILE:gerar_colecao>")
add_dependencies(${nome} gerar_colecao)
