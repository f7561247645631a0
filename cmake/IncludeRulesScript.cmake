# The include rules of src/, checked before the game library builds; a broken rule fails
# the build with the file and the line.
#
# 1. Only src/platform includes the headers of the libraries the platform layer wraps.
#    Their include folders are not on the game's path, but some of them sit in the
#    system's default folder, where the compiler would find them anyway.
# 2. The folders form floors, each built on the ones below it only. A folder never
#    includes a folder above it, so a service called from a move lives under the moves
#    and nothing reaches up at link time where no include shows it.
set(floors
  platform   # SDL2, OpenAL, FFmpeg, libpng, FreeType behind our own calls
  state      # the game's globals and the tables loaded from the data folder
  storage    # the user folder's files
  movie      # the movie player
  combat     # what a blow, a fall or a blast does: harm, cries, crowd, blood, props
  moves      # the move cards, their interpreter and the hold engine
  anim       # the animation states every wrestler is stepped through
  shell      # the window, the keys, the frame pace, the screen dispatcher
  match      # the match screen: its flow and rules (ai/ and draw/ below it)
  frontend   # the menus and set-up screens
  career     # career mode
  app)       # the screen table and start-up: what composes the program, beside main.cpp
# Folders inside a floor that keep apart: "X Y" reads "X never includes Y".
set(apart
  "match/ai match/draw"
  "match/draw match/ai")

file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
set(libraries "#[ \t]*include[ \t]*[<\"](SDL[^>\"]*|AL/[^>\"]*|libav[a-z]*/[^>\"]*|libsw[a-z]*/[^>\"]*|png\\.h|pngconf\\.h|ft2build\\.h|freetype/[^>\"]*|vorbis/[^>\"]*|ogg/[^>\"]*)[>\"]")
set(found "")
foreach(source ${sources})
  file(RELATIVE_PATH rel ${SOURCE_DIR} ${source})
  string(REGEX MATCH "^[a-z_]+/" top "${rel}")
  string(REGEX REPLACE "/$" "" top "${top}")
  if(top STREQUAL "")
    set(top app)   # main.cpp
  endif()
  if(NOT top STREQUAL "platform")
    file(STRINGS ${source} lines REGEX "${libraries}")
    if(lines)
      string(APPEND found "\n  ${rel}: only src/platform includes the platform libraries: ${lines}")
    endif()
  endif()
  list(FIND floors ${top} level)
  if(level EQUAL -1)
    string(APPEND found "\n  ${rel}: the folder ${top} has no floor in cmake/IncludeRulesScript.cmake")
    continue()
  endif()
  file(STRINGS ${source} includes REGEX "^#[ \t]*include[ \t]*\"[a-z_]+/")
  foreach(line ${includes})
    string(REGEX REPLACE "^#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    string(REGEX REPLACE "/.*" "" to "${header}")
    list(FIND floors ${to} target)
    if(target GREATER level)
      string(APPEND found "\n  ${rel}: ${top} never includes ${to} (${header}), a floor above it")
    endif()
    foreach(rule ${apart})
      string(REPLACE " " ";" pair "${rule}")
      list(GET pair 0 from)
      list(GET pair 1 away)
      if(rel MATCHES "^${from}/" AND header MATCHES "^${away}/")
        string(APPEND found "\n  ${rel}: ${from} never includes ${away} (${header})")
      endif()
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "The include rules of src/ are broken:${found}")
endif()
file(TOUCH ${STAMP})
