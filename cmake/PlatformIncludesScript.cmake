# Fails when a source outside src/platform includes a header of the libraries the
# platform layer wraps. Their include folders are not on the game's path, but some of
# them sit in the system's default folder, where the compiler would find them anyway.
file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
list(FILTER sources EXCLUDE REGEX "/platform/")
set(pattern "#[ \t]*include[ \t]*[<\"](SDL[^>\"]*|AL/[^>\"]*|libav[a-z]*/[^>\"]*|libsw[a-z]*/[^>\"]*|png\\.h|pngconf\\.h|ft2build\\.h|freetype/[^>\"]*|vorbis/[^>\"]*|ogg/[^>\"]*)[>\"]")
set(found "")
foreach(source ${sources})
  file(STRINGS ${source} lines REGEX "${pattern}")
  if(lines)
    string(APPEND found "\n  ${source}: ${lines}")
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "Only src/platform may include the platform libraries' headers:${found}")
endif()
file(TOUCH ${STAMP})
