# The program's icon, the teaser's detective cut to a square around his head and magnifying
# glass: the packaged icons and the window's own icon are made from it.
function(bivak_write_icon_svg output)
  set(figure ${PROJECT_SOURCE_DIR}/art/pictures/figur.svg)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${figure})
  file(READ ${figure} svg)
  set(whole [[width="320" height="462" viewBox="0 0 320 462"]])
  string(FIND "${svg}" "${whole}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${figure} no longer starts with ${whole}: the icon's frame needs a look")
  endif()
  string(REPLACE "${whole}" [[width="256" height="256" viewBox="62 28 196 196"]] svg "${svg}")
  file(WRITE ${output} "${svg}")
endfunction()
