# Which headers a library shows, and to whom. Every include names a header by its path from the
# source root ("platform/text/console.h"), but no library compiles with the source root on its
# include path: each sees a folder of its own under the build tree, holding links to just the
# headers it may include. So an include of a header that a library does not link (another
# program's, a front-end's private one) fails to compile instead of passing unnoticed.
#
# bivak_headers(TARGET [PUBLIC h...] [PRIVATE h...] [INTERFACE h...]): the headers, given
# relative to the current source folder. PUBLIC ones are seen by TARGET and by whatever links
# it, PRIVATE ones by TARGET's own sources only, INTERFACE ones (a header-only library) by what
# links it. Tests, benchmarks and fuzz targets see the whole source root instead.
function(bivak_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE;INTERFACE")
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(scope PUBLIC PRIVATE INTERFACE)
    if(NOT arg_${scope})
      continue()
    endif()
    string(TOLOWER ${scope} kind)
    set(root ${PROJECT_BINARY_DIR}/include/${target}/${kind})
    # Made afresh at every configure, so a header taken off the list is no longer reachable.
    file(REMOVE_RECURSE ${root})
    foreach(header ${arg_${scope}})
      set(source ${CMAKE_CURRENT_SOURCE_DIR}/${header})
      if(NOT EXISTS ${source})
        message(FATAL_ERROR "bivak_headers(${target}): no header ${folder}/${header}")
      endif()
      set(link ${root}/${folder}/${header})
      get_filename_component(link_folder ${link} DIRECTORY)
      file(MAKE_DIRECTORY ${link_folder})
      file(CREATE_LINK ${source} ${link} SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} ${root})
  endforeach()
endfunction()
