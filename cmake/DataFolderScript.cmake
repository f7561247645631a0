# Brings the data folder up to date with the generator that writes it.
#
# The build runs this whenever the generator's binary is relinked, and the binary is
# relinked whenever anything compiled into it changes: its own code, the game's headers
# it draws from (the picture catalogue, the default controls, the move cards) and the
# game code it writes through. So nothing that shapes the data is listed by hand.
#
# Most relinks shape nothing: an edit elsewhere in the game library, a comment. The
# folder is a function of the generator's code and data (its debugging notes and build
# id left out) and of the files it reads while it runs (the fonts), so this keeps a
# fingerprint of those in the stamp, and generates only when the fingerprint changes or
# the folder is missing. A generation fills a new folder that then replaces the old one
# whole, so a picture the generator no longer makes does not linger.
#
#   GENERATOR  the generator's binary       DATA_DIR  the data folder it fills
#   STAMP      where the fingerprint is     OBJCOPY   binutils' objcopy
#   INPUTS     the files it reads at run time (a list)
foreach(required GENERATOR DATA_DIR STAMP OBJCOPY)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "DataFolderScript.cmake needs -D${required}=...")
  endif()
endforeach()

set(code ${STAMP}.code)
execute_process(
  COMMAND ${OBJCOPY} --strip-debug --remove-section=.note.gnu.build-id ${GENERATOR} ${code}
  RESULT_VARIABLE stripped)
if(NOT stripped EQUAL 0)
  message(FATAL_ERROR "cannot read the generator ${GENERATOR}")
endif()
file(SHA256 ${code} fingerprint)
file(REMOVE ${code})
foreach(input ${INPUTS})
  file(SHA256 ${input} hash)
  string(APPEND fingerprint "\n${hash}  ${input}")
endforeach()

set(kept "")
if(EXISTS ${STAMP})
  file(READ ${STAMP} kept)
endif()
if(kept STREQUAL fingerprint AND IS_DIRECTORY ${DATA_DIR})
  message(STATUS "The data folder is up to date: the generator's code and inputs are unchanged")
  file(TOUCH ${STAMP})
  return()
endif()

set(fresh ${DATA_DIR}.new)
file(REMOVE_RECURSE ${fresh})
execute_process(COMMAND ${GENERATOR} ${fresh} RESULT_VARIABLE generated)
if(NOT generated EQUAL 0)
  file(REMOVE_RECURSE ${fresh})
  message(FATAL_ERROR "the generator failed (${generated}); the data folder is left as it was")
endif()
file(REMOVE_RECURSE ${DATA_DIR})
file(RENAME ${fresh} ${DATA_DIR})
file(WRITE ${STAMP} "${fingerprint}")
