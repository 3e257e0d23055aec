# Layers the compiler holds.
#
# Each module of code (one folder, or a few folders that form one idea) is a library whose
# headers are staged, as symbolic links, in an include directory of its own:
#
#   build/include/<module>/<prefix><folder>/<file>.h  ->  <root>/<folder>/<file>.h
#
# A module is given only its own staged directory and, through linking, those of the
# modules it depends on. Including a header of any other module (one above it, or one
# beside it that it does not name) therefore fails to compile, not just to link.
#
#   moonfang_module(<name> LAYER <layer> ROOT <dir> [PREFIX <include prefix>]
#                   FOLDERS <folder>... [DEPENDS <module>...])
#
# A module may depend only on modules defined before it, in its own layer or a lower one,
# so the order of definition is an order of the graph and a cycle cannot be written down.
# Adding a folder to the engine or the game is one call (or one more FOLDERS entry).

include_guard(GLOBAL)

# The layers from the bottom up: the engine's, then the game's, then the programs.
set(MOONFANG_LAYERS base runtime facilities scene engine game app)

# Every module as "name layer dependency;...", one a line, for scripts/architecture-graph.sh.
set(MOONFANG_MODULE_LIST ${CMAKE_BINARY_DIR}/modules.txt)
file(WRITE ${MOONFANG_MODULE_LIST} "")

function(moonfang_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LAYER;ROOT;PREFIX" "FOLDERS;DEPENDS")
  list(FIND MOONFANG_LAYERS "${arg_LAYER}" layer)
  if(layer EQUAL -1)
    message(FATAL_ERROR "module ${name}: LAYER must be one of ${MOONFANG_LAYERS}, not '${arg_LAYER}'")
  endif()
  if(NOT arg_FOLDERS)
    message(FATAL_ERROR "module ${name}: no FOLDERS")
  endif()
  foreach(dependency ${arg_DEPENDS})
    if(NOT TARGET ${dependency})
      message(FATAL_ERROR "module ${name} depends on ${dependency}, which is not defined before it")
    endif()
    get_target_property(dependency_layer ${dependency} MOONFANG_LAYER)
    if(dependency_layer STREQUAL "dependency_layer-NOTFOUND")
      message(FATAL_ERROR "module ${name} depends on ${dependency}, which is not a module")
    endif()
    list(FIND MOONFANG_LAYERS "${dependency_layer}" dependency_index)
    if(dependency_index GREATER layer)
      message(FATAL_ERROR "module ${name} (layer ${arg_LAYER}) depends on ${dependency} "
                          "of the higher layer ${dependency_layer}")
    endif()
  endforeach()

  set(staged ${CMAKE_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${staged})  # a header gone from the tree leaves no link behind
  set(sources "")
  foreach(folder ${arg_FOLDERS})
    set(dir ${arg_ROOT}/${folder})
    if(NOT IS_DIRECTORY ${dir})
      message(FATAL_ERROR "module ${name}: no folder ${dir}")
    endif()
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*.h)
    foreach(header ${headers})
      set(link ${staged}/${arg_PREFIX}${folder}/${header})
      get_filename_component(link_dir ${link} DIRECTORY)
      file(MAKE_DIRECTORY ${link_dir})
      file(CREATE_LINK ${dir}/${header} ${link} SYMBOLIC)
    endforeach()
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${folder_sources})
  endforeach()

  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${staged})
    target_link_libraries(${name} PUBLIC ${arg_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${staged})
    target_link_libraries(${name} INTERFACE ${arg_DEPENDS})
  endif()
  set_target_properties(${name} PROPERTIES MOONFANG_LAYER ${arg_LAYER})
  file(APPEND ${MOONFANG_MODULE_LIST} "${name} ${arg_LAYER} ${arg_DEPENDS}\n")
endfunction()

# moonfang_module_group(<name> LAYER <layer> DEPENDS <module>...): one name for several
# modules (the whole engine layer, the whole game), linked by what builds on all of them.
function(moonfang_module_group name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LAYER" "DEPENDS")
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${arg_DEPENDS})
  set_target_properties(${name} PROPERTIES MOONFANG_LAYER ${arg_LAYER})
  file(APPEND ${MOONFANG_MODULE_LIST} "${name} ${arg_LAYER} ${arg_DEPENDS}\n")
endfunction()
