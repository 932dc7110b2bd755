# Copies SOURCE to TARGET unless TARGET exists: the user's books are never overwritten.
if(NOT EXISTS "${TARGET}")
  get_filename_component(dir "${TARGET}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${SOURCE}" "${TARGET}")
  message(STATUS "Made the data file ${TARGET}")
endif()
