# The include rules of a tree, checked before its code builds; a broken rule fails the
# build with the file and the line. RULES names the tree: src (the default) or tools.
#
# src/:
# 1. Only src/platform includes the headers of the libraries the platform layer wraps.
#    Their include folders are not on the game's path, but some of them sit in the
#    system's default folder, where the compiler would find them anyway.
# 2. The folders form floors, each built on the ones below it only. A folder never
#    includes a folder above it, so a service called from a move lives under the moves
#    and nothing reaches up at link time where no include shows it.
# Both trees: a header of the tree is included in quotes by its path from the tree's top,
# so every include names the folder it reaches into: never "../x" (which walks past the
# rules) nor <x/...> (which the rules would not read).
# tools/ (the programs the build makes beside the game, on top of all of src/):
# 3. A tool includes the game's floors and the tools' own folders, never the tests'
#    support (what a tool and a test share lives in tools/), and never SDL, OpenAL or
#    libpng, which the platform layer wraps; FFmpeg's encoders only in the movie writer.
# 4. The data generator's folders form floors too: the shared drawing helpers, then the
#    painters of pictures, dolls, sounds and the template, which keep apart, then the
#    movies, which play the sounds.
set(floors
  platform   # SDL2, OpenAL, FFmpeg, libpng, FreeType behind our own calls
  state      # the game's globals and the tables loaded from the data folder
  storage    # the user folder's files
  shell      # the window, the keys, the frame pace, the screen dispatcher
  movie      # the movie player
  combat     # what a blow, a fall or a blast does: harm, cries, crowd, blood, props
  stepping   # how a slot is stepped: the animation chain, pose rows and their runner
  moves      # the move cards, their interpreter and the hold engine
  anim       # the animation states every wrestler is stepped through
  match      # the match screen: its flow and rules (ai/ and draw/ below it)
  frontend   # the menus and set-up screens
  career     # career mode
  app)       # the screen table and start-up: what composes the program, beside main.cpp
# Folders inside a floor that keep apart: "X Y" reads "X never includes Y".
set(apart
  "match/ai match/draw"
  "match/draw match/ai")

cmake_minimum_required(VERSION 3.25)

# The data generator's floors: "a b" are folders on one floor, kept apart.
set(art_floors "common" "pictures dolls sounds template" "movies")
# The tools' own folders, which any tool may include (the generator's are on its path).
set(tool_folders fight_setup)
set(wrapped "#[ \t]*include[ \t]*[<\"](SDL[^>\"]*|AL/[^>\"]*|png\\.h|pngconf\\.h)[>\"]")
set(encoders "#[ \t]*include[ \t]*[<\"](libav[a-z]*/[^>\"]*|libsw[a-z]*/[^>\"]*)[>\"]")
if(NOT DEFINED RULES)
  set(RULES src)
endif()

# Sets ${out} to the floor of a generator folder, or -1 where it is none of them.
function(art_floor folder out)
  set(level 0)
  foreach(floor ${art_floors})
    string(REPLACE " " ";" names "${floor}")
    if(folder IN_LIST names)
      set(${out} ${level} PARENT_SCOPE)
      return()
    endif()
    math(EXPR level "${level} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

# Appends to ${out} the includes of a source that slip past the rules below: a quoted path
# that climbs out of its folder, or one of the tree's own folders in angle brackets.
function(escaped_includes source rel own_folders out)
  set(escapes "")
  file(STRINGS ${source} lines REGEX "^#[ \t]*include[ \t]*\"(\\.\\.?/|[^\"]*/\\.\\./)")
  foreach(line ${lines})
    string(APPEND escapes "\n  ${rel}: includes by the path from the tree's top, never a climbing one: ${line}")
  endforeach()
  file(STRINGS ${source} lines REGEX "^#[ \t]*include[ \t]*<[a-z_]+/")
  foreach(line ${lines})
    string(REGEX REPLACE "^#[ \t]*include[ \t]*<([a-z_]+)/.*" "\\1" to "${line}")
    if(to IN_LIST own_folders)
      string(APPEND escapes "\n  ${rel}: includes its tree's ${to}/ in quotes, where the rules read it: ${line}")
    endif()
  endforeach()
  set(${out} "${${out}}${escapes}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
set(libraries "#[ \t]*include[ \t]*[<\"](SDL[^>\"]*|AL/[^>\"]*|libav[a-z]*/[^>\"]*|libsw[a-z]*/[^>\"]*|png\\.h|pngconf\\.h|ft2build\\.h|freetype/[^>\"]*|vorbis/[^>\"]*|ogg/[^>\"]*)[>\"]")
set(found "")
if(RULES STREQUAL "tools")
  foreach(source ${sources})
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${source})
    file(STRINGS ${source} lines REGEX "${wrapped}")
    if(lines)
      string(APPEND found "\n  ${rel}: only src/platform includes SDL, OpenAL and libpng: ${lines}")
    endif()
    file(STRINGS ${source} lines REGEX "${encoders}")
    if(lines AND NOT rel STREQUAL "datagen/movies/movie_writer.cpp")
      string(APPEND found "\n  ${rel}: only the movie writer includes FFmpeg: ${lines}")
    endif()
    string(REPLACE " " ";" art_folders "${art_floors}")
    escaped_includes(${source} ${rel} "${floors};${tool_folders};${art_folders}" found)
    set(own "")
    set(own_level -1)
    if(rel MATCHES "^datagen/([a-z_]+)/")
      set(own ${CMAKE_MATCH_1})
      art_floor(${own} own_level)
    endif()
    file(STRINGS ${source} includes REGEX "^#[ \t]*include[ \t]*\"[a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
      string(REGEX REPLACE "/.*" "" to "${header}")
      art_floor(${to} to_level)
      if(to IN_LIST floors OR to IN_LIST tool_folders)
        continue()
      elseif(to_level EQUAL -1)
        string(APPEND found "\n  ${rel}: a tool includes the game and the tools, never ${to}/ (${header})")
      elseif(own_level GREATER -1 AND (to_level GREATER own_level OR (to_level EQUAL own_level AND NOT to STREQUAL own)))
        string(APPEND found "\n  ${rel}: the generator's ${own} never includes its ${to} (${header})")
      endif()
    endforeach()
  endforeach()
  if(found)
    message(FATAL_ERROR "The include rules of tools/ are broken:${found}")
  endif()
  file(TOUCH ${STAMP})
  return()
endif()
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
  escaped_includes(${source} ${rel} "${floors}" found)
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
