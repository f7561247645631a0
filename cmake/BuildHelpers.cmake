# Turns a binary file into a C++ source that defines an array of its bytes, so the
# game carries its fonts inside the executable.
function(kestrova_embed_file input symbol output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DSYMBOL=${symbol} -DOUTPUT=${output}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFileScript.cmake
    DEPENDS ${input} ${PROJECT_SOURCE_DIR}/cmake/EmbedFileScript.cmake
    COMMENT "Embedding ${input}"
    VERBATIM)
endfunction()

# Makes target fail to build while a source under source_dir breaks the include rules of
# its tree (cmake/IncludeRulesScript.cmake): RULES is src (the default) or tools.
function(kestrova_check_includes target source_dir)
  set(rules src)
  if(ARGC GREATER 2)
    set(rules ${ARGV2})
  endif()
  file(GLOB_RECURSE checked CONFIGURE_DEPENDS ${source_dir}/*.cpp ${source_dir}/*.h)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_include_rules.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${source_dir} -DSTAMP=${stamp} -DRULES=${rules}
            -P ${PROJECT_SOURCE_DIR}/cmake/IncludeRulesScript.cmake
    DEPENDS ${checked} ${PROJECT_SOURCE_DIR}/cmake/IncludeRulesScript.cmake
    COMMENT "Checking the include rules of ${rules}/"
    VERBATIM)
  add_custom_target(${target}_include_rules DEPENDS ${stamp})
  add_dependencies(${target} ${target}_include_rules)
endfunction()
