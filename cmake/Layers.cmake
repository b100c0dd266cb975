# Include roots by layer. A layer's code is compiled against a folder of links
# to its own source folder and the folders below it, and nothing else, so an
# include of a folder above it fails to compile (tools/layer-check says the
# same in words, and also covers headers that no .cpp of their own compiles).
#
#   ff_layer_root(<var> <layer> <allowed folder>...)  sets <var> to the root
function(ff_layer_root out layer)
  set(root ${CMAKE_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    if(NOT EXISTS ${root}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()
