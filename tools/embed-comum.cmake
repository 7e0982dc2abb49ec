# Shared by the embedding scripts: a file's bytes as adjacent C++ string literals.

# CMake regular expressions have no {n}: spell out one line's worth of escapes.
string(REPEAT "\\\\x[0-9a-f][0-9a-f]" 32 linha_cheia)

# Sets <literal> to the file's bytes as "\x..\x.." literals, 32 bytes a line, and <bytes> to
# their count.
function(literal_do_arquivo arquivo literal bytes)
  file(READ "${arquivo}" hex HEX)
  string(LENGTH "${hex}" n)
  math(EXPR total "${n} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" esc "${hex}")
  string(REGEX REPLACE "(${linha_cheia})" "\\1\"\n    \"" esc "${esc}")
  set(${literal} "\"${esc}\"" PARENT_SCOPE)
  set(${bytes} ${total} PARENT_SCOPE)
endfunction()
