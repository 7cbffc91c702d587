# Collects the .cpp files below the given folders. Folders are globbed so that a new class pair needs no
# edit here; CONFIGURE_DEPENDS makes the build notice added and removed files.
function(lanternfield_sources out)
  set(found)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND found ${dir_sources})
  endforeach()
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()
