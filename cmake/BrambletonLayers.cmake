# The layers of src/layers.txt: each folder under src/ is one library,
# brambleton_FOLDER ("/" becoming "_"), linked to the libraries of the layers
# the table allows it, and to no other layer.
#
# Each layer's library exports its own headers and no others. The sources
# include headers by their path under src/ ("core/glf_file.h"), so a library's
# include root is a directory of its own in the build tree that holds one link,
# named like the folder, to that folder: whoever links brambleton_core finds
# "core/..." (and, through core's own links, "text/..." and "os/..."), but
# "forms/..." stays out of reach. scripts/check-layers checks the includes
# against the same table.

set(BRAMBLETON_LAYER_TABLE ${PROJECT_SOURCE_DIR}/src/layers.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BRAMBLETON_LAYER_TABLE})
set(BRAMBLETON_LAYERS "")
file(STRINGS ${BRAMBLETON_LAYER_TABLE} _layer_lines REGEX "^[a-z/]+:")
foreach(_line IN LISTS _layer_lines)
  string(REGEX MATCH "^([a-z/]+):(.*)$" _ ${_line})
  set(_layer ${CMAKE_MATCH_1})
  string(STRIP "${CMAKE_MATCH_2}" _uses)
  separate_arguments(_uses UNIX_COMMAND "${_uses}")
  list(APPEND BRAMBLETON_LAYERS ${_layer})
  set(BRAMBLETON_LAYER_USES_${_layer} ${_uses})
endforeach()

# The library of a layer's folder.
function(brambleton_layer_target out folder)
  string(REPLACE "/" "_" name ${folder})
  set(${out} brambleton_${name} PARENT_SCOPE)
endfunction()

# The library TARGET of layer FOLDER: its own headers, and a PUBLIC link to
# each layer the table allows it.
function(brambleton_layer target folder)
  if(NOT folder IN_LIST BRAMBLETON_LAYERS)
    message(FATAL_ERROR "src/${folder} is not a layer of src/layers.txt")
  endif()
  brambleton_layer_target(expected ${folder})
  if(NOT target STREQUAL expected)
    message(FATAL_ERROR "the library of src/${folder} is ${expected}, not ${target}")
  endif()
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
  foreach(used IN LISTS BRAMBLETON_LAYER_USES_${folder})
    brambleton_layer_target(library ${used})
    target_link_libraries(${target} PUBLIC ${library})
  endforeach()
endfunction()

# Once every layer is defined: a link between layers that the table does not
# allow (written by hand in a CMakeLists.txt) stops the configuration.
function(brambleton_check_layer_links)
  foreach(folder IN LISTS BRAMBLETON_LAYERS)
    brambleton_layer_target(target ${folder})
    if(NOT TARGET ${target})
      message(FATAL_ERROR "src/layers.txt names ${folder}, which has no library ${target}")
    endif()
    set(allowed "")
    foreach(used IN LISTS BRAMBLETON_LAYER_USES_${folder})
      brambleton_layer_target(library ${used})
      list(APPEND allowed ${library})
    endforeach()
    get_target_property(links ${target} LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(link MATCHES "^brambleton_" AND NOT link IN_LIST allowed)
        message(FATAL_ERROR "${target} links ${link}, which src/layers.txt does not allow ${folder}")
      endif()
    endforeach()
  endforeach()
endfunction()
