# Asks the build, without building, whether a change to each kind of file that shapes
# the data folder would bring the folder up to date: make's what-if (-W) marks the file
# new and -n lists what would run. A change reaches the data through the libraries and
# the generator it is compiled into, so each program or library that would be rebuilt
# is marked new in turn, down to the data folder's rule.
#
#   BUILD_DIR  a configured build tree (Unix Makefiles), built once
#   MAKE       its make program         SOURCE_DIR, FONT_DIR  where the inputs are
cmake_minimum_required(VERSION 3.25)
foreach(required BUILD_DIR MAKE SOURCE_DIR FONT_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "data_follows_inputs.cmake needs -D${required}=...")
  endif()
endforeach()

# What builds on what, in order: the folder of each target's makefile, and what it makes.
set(stages
  "src/CMakeFiles/kestrova_platform.dir src/libkestrova_platform.a"
  "src/CMakeFiles/kestrova_core.dir src/libkestrova_core.a"
  "tools/CMakeFiles/kestrova_movie_writer.dir tools/libkestrova_movie_writer.a"
  "tools/CMakeFiles/kestrova_art.dir tools/libkestrova_art.a"
  "tools/CMakeFiles/kestrova_datagen.dir bin/kestrova_datagen")
set(data_rule tools/CMakeFiles/kestrova_data.dir)

# One of each kind: the game's tables and controls the pictures are drawn from, a move
# card the contact sheets and frame table play, game code the template folder is written
# through, the generator's own code, and a font it letters with.
set(inputs
  ${SOURCE_DIR}/src/state/image_catalogue.h
  ${SOURCE_DIR}/src/state/default_controls.h
  ${SOURCE_DIR}/src/moves/cards_slams.cpp
  ${SOURCE_DIR}/src/storage/wrestler_file.cpp
  ${SOURCE_DIR}/src/platform/png_codec.cpp
  ${SOURCE_DIR}/tools/datagen/pictures/item_art.cpp
  ${SOURCE_DIR}/tools/datagen/pictures/paint.h
  ${FONT_DIR}/LiberationSerif-Bold.ttf)
# And one that shapes nothing in it, so that a check which finds everything fails too.
set(unrelated ${SOURCE_DIR}/src/main.cpp)

# The header dependencies the compiler wrote are gathered into each makefile at the
# start of a build; gather them now, as a build would, in case none has run since.
foreach(stage ${stages})
  separate_arguments(stage)
  list(GET stage 0 dir)
  execute_process(COMMAND ${MAKE} -s -f ${dir}/build.make ${dir}/depend
    WORKING_DIRECTORY ${BUILD_DIR} OUTPUT_QUIET RESULT_VARIABLE gathered)
  if(NOT gathered EQUAL 0)
    message(FATAL_ERROR "cannot gather the dependencies of ${dir}")
  endif()
endforeach()

# Sets ${out} to what make would run for the target in ${dir} were ${newer} all new.
function(would_run dir newer out)
  set(what_if "")
  foreach(file ${newer})
    list(APPEND what_if -W ${file})
  endforeach()
  execute_process(COMMAND ${MAKE} -n ${what_if} -f ${dir}/build.make ${dir}/build
    WORKING_DIRECTORY ${BUILD_DIR} OUTPUT_VARIABLE commands ERROR_VARIABLE commands)
  set(${out} "${commands}" PARENT_SCOPE)
endfunction()

would_run(${data_rule} "" commands)
if(commands MATCHES "datagen.stamp")
  message(FATAL_ERROR "The data folder is already out of date in ${BUILD_DIR}: build first")
endif()

set(stale "")
foreach(input ${inputs} ${unrelated})
  if(NOT EXISTS ${input})
    message(FATAL_ERROR "${input} is gone: name another file of its kind here")
  endif()
  set(newer ${input})
  foreach(stage ${stages})
    separate_arguments(stage)
    list(GET stage 0 dir)
    list(GET stage 1 product)
    get_filename_component(target_dir ${dir} NAME)
    would_run(${dir} "${newer}" commands)
    if(commands MATCHES "${target_dir}/link.txt")
      list(APPEND newer ${product})
    endif()
  endforeach()
  would_run(${data_rule} "${newer}" commands)
  if(input IN_LIST unrelated)
    if(commands MATCHES "datagen.stamp")
      string(APPEND stale "\n  ${input} shapes no data, yet the check says it does")
    endif()
  elseif(commands MATCHES "datagen.stamp")
    message(STATUS "regenerates: ${input}")
  else()
    string(APPEND stale "\n  ${input} (rebuilds: ${newer})")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "The data folder does not follow its inputs:${stale}")
endif()
