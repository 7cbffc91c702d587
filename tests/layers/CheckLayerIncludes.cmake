# Reads every include of the game's sources and fails on one that runs upwards through the layers (the
# table under "Where things are" in the top README). The build already refuses such an include, since
# each layer sees only the include roots of the layers below it; this check also catches paths that
# step out with "..", and states the table in one place of its own.
#
#   cmake -DSOURCE_DIR=<repository> -P CheckLayerIncludes.cmake

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayerIncludes: give -DSOURCE_DIR=<repository>")
endif()

# The layers, lowest first, and their folders. Programs (app/, tools/, tests/, bench/) may include
# everything and are not read.
set(layers engine core battle monetisation screens features)
set(folders_engine engine)
set(folders_core foundation profile)
set(folders_battle battle towers units)
set(folders_monetisation monetisation)
set(folders_screens screens)
set(folders_features features)
set(programs app tools tests bench)

# The rank of each folder's layer.
set(rank 0)
foreach(layer IN LISTS layers)
  foreach(folder IN LISTS folders_${layer})
    set(rank_${folder} ${rank})
    set(layer_${folder} ${layer})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()
foreach(folder IN LISTS programs)
  set(rank_${folder} ${rank})
  set(layer_${folder} programs)
endforeach()

set(violations 0)
foreach(layer IN LISTS layers)
  foreach(folder IN LISTS folders_${layer})
    file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    list(SORT files)
    foreach(file IN LISTS files)
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
      file(STRINGS ${file} all)
      set(number 0)
      foreach(line IN LISTS all)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "(#[ \t]*include[ \t]*|__has_include[ \t]*\\([ \t]*)[\"<]([^\">]+)[\">]")
          continue()
        endif()
        set(path ${CMAKE_MATCH_2})
        if(path MATCHES "(^|/)\\.\\.(/|$)")
          message("${shown}:${number}: includes \"${path}\": a path that steps out of its folder")
          math(EXPR violations "${violations} + 1")
          continue()
        endif()
        if(NOT path MATCHES "^([^/]+)/")
          continue()
        endif()
        set(top ${CMAKE_MATCH_1})
        if(NOT DEFINED rank_${top})
          continue()
        endif()
        if(rank_${top} GREATER rank_${folder})
          message("${shown}:${number}: includes \"${path}\": the ${layer} layer may not include the "
                  "${layer_${top}} layer")
          math(EXPR violations "${violations} + 1")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "CheckLayerIncludes: ${violations} include(s) against the layers")
endif()
message("CheckLayerIncludes: every include follows the layers")
