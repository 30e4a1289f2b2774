# The distribution floppy, laid out as the folder floppy/ of the build: the installer INSTALL,
# its INSTALL.LST and INSTALL.PAL, and every file the list names (the graphics driver and fonts
# among them, so they are in the floppy's root for the installer too).
set(BIVAK_FLOPPY_DIR ${CMAKE_BINARY_DIR}/floppy)
add_custom_target(floppy ALL
  COMMAND ${CMAKE_COMMAND} -DDATA_DIR=${BIVAK_DATA_DIR}
          -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}/floppy -DFLOPPY_DIR=${BIVAK_FLOPPY_DIR}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/lay_out_floppy.cmake
  COMMENT "Laying out the distribution floppy in ${BIVAK_FLOPPY_DIR}"
  VERBATIM)

# The floppy holds the output of every program and data target, whatever folder makes it; they
# are known only once the whole project has been read.
function(bivak_floppy_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    get_filename_component(name ${sub} NAME)
    if(NOT name MATCHES "^(tests|bench|fuzz|packaging)$")
      bivak_floppy_collect_targets(${sub} sub_targets)
      list(APPEND targets ${sub_targets})
    endif()
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(bivak_floppy_depend_on_everything)
  bivak_floppy_collect_targets(${PROJECT_SOURCE_DIR} targets)
  list(REMOVE_ITEM targets floppy)
  if(targets)
    add_dependencies(floppy ${targets})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL bivak_floppy_depend_on_everything)
