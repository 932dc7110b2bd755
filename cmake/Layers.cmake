# Each library shows only its own folder to itself and to what links it; through its links it
# sees the folders below it. So an include of a folder that a library does not link finds no
# file, as docs/architecture.md draws the layers (scripts/check-includes.py checks the same
# rules include by include, also `../` paths, which no include directory can stop).
#
# A library's include root is a folder of links in the build tree,
# layers/<library>/<folder> -> the source folder, so that every include keeps its form from
# the source root ("books/Lists.h").
function(saldiro_layer target folder)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# The libraries and their folders.
function(saldiro_layers)
  saldiro_layer(saldiro_data data)
  saldiro_layer(saldiro_ui ui)
  saldiro_layer(saldiro_books books)
  saldiro_layer(saldiro_statements books/statements)
  foreach(window operations service analytics charts reports journal importing backups plans budget shell)
    saldiro_layer(saldiro_${window} ${window})
  endforeach()
endfunction()
