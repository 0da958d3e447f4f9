# Each layer's library exports its own headers and no others. The sources
# include headers by their path under src/ ("core/glf_file.h"), so a library's
# include root is a directory of its own in the build tree that holds one link,
# named like the folder, to that folder: whoever links brambleton_core finds
# "core/..." (and, through core's own links, "text/..." and "os/..."), but
# "forms/..." stays out of reach. scripts/check-layers checks the directions.
function(brambleton_own_headers target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
