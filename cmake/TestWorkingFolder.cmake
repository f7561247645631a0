# The tests' working folder: ACTION=clear empties it before the tests run, ACTION=check
# fails when anything is left in it after them, naming what, so that a test that writes
# beside itself (where a player's or a developer's files would be) shows.
file(GLOB left LIST_DIRECTORIES true "${FOLDER}/*" "${FOLDER}/.*")
if(ACTION STREQUAL "clear")
  if(left)
    file(REMOVE_RECURSE ${left})
  endif()
  file(MAKE_DIRECTORY "${FOLDER}")
elseif(left)
  list(TRANSFORM left REPLACE "^${FOLDER}/" "")
  list(JOIN left ", " names)
  message(FATAL_ERROR "tests left files in their working folder ${FOLDER}: ${names}")
endif()
