# The layers of the program, lowest first (see "Where things are" in the top README):
#
#   engine  <- core (foundation, profile) <- battle (battle, towers, units) <- monetisation <- screens
#           <- features <- programs (app, tools, tests, bench)
#
# Each layer is one library with an include root of its own: a folder in the build tree that holds a
# symbolic link to each of the layer's source folders and nothing else. A library publishes only its own
# root, and a layer sees the roots of the layers it links (PUBLIC, so downward only). An include of a
# folder of a higher layer therefore finds no file and does not compile.

set(LANTERNFIELD_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include)

# Makes the include root `root` (build/include/<root>) with a link to each source folder and gives it to
# `target` (PUBLIC, or INTERFACE for an interface library).
function(lanternfield_include_root target root)
  set(dir ${LANTERNFIELD_INCLUDE_ROOTS}/${root})
  file(MAKE_DIRECTORY ${dir})
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
  endforeach()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${dir})
  else()
    target_include_directories(${target} PUBLIC ${dir})
  endif()
endfunction()

# lanternfield_layer(<target> ROOT <name> FOLDERS <folder>... LINKS <lower layer target>...)
# One layer's static library: the .cpp files of its folders, its include root, and the layers below it.
function(lanternfield_layer target)
  cmake_parse_arguments(L "" "ROOT" "FOLDERS;LINKS" ${ARGN})
  lanternfield_sources(sources ${L_FOLDERS})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${L_LINKS})
    lanternfield_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${L_LINKS})
  endif()
  lanternfield_include_root(${target} ${L_ROOT} ${L_FOLDERS})
endfunction()
