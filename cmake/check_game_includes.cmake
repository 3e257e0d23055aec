# Stops a game folder from including a header of a folder it does not build on.
#   cmake -DFOLDER=level -DALLOWED="level;core;ads" -DFORBIDDEN="core;level;...;app"
#         -DFILES="a.cpp;a.h" [-DSTAMP=file] -P check_game_includes.cmake
# FORBIDDEN names every folder a game folder could reach by mistake; ALLOWED the folder
# itself and the folders below it. Each offending include is named with the way up it
# takes; the check fails if there is one.

cmake_minimum_required(VERSION 3.25)

set(offences "")
foreach(file IN LISTS FILES)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"(([^\"/]+)/[^\"]*)\".*$" "\\1;\\2" parsed "${line}")
    list(GET parsed 0 header)
    list(GET parsed 1 folder)
    if(folder IN_LIST FORBIDDEN AND NOT folder IN_LIST ALLOWED)
      cmake_path(GET file FILENAME name)
      string(APPEND offences "\n  ${FOLDER}/${name} includes ${header}")
    endif()
  endforeach()
endforeach()

if(offences)
  list(REMOVE_ITEM ALLOWED ${FOLDER})
  string(REPLACE ";" ", " below "${ALLOWED}")
  if(NOT below)
    set(below "the engine only")
  endif()
  message(FATAL_ERROR "the game folder ${FOLDER} builds on ${below}; a call upward becomes an "
                      "interface this folder owns or an event list bound in content:${offences}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
