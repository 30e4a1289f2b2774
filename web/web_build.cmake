# The browser edition (included from the top-level CMakeLists.txt when BIVAK_WEB is on): the
# programs and the platform compiled with Emscripten, the web front-end, the page in site/.
set(BIVAK_HOST_BUILD "" CACHE PATH "A native build of this tree whose tools made the data files")
if(NOT EXISTS ${BIVAK_HOST_BUILD}/platform/generated/text_glyphs.cpp OR
   NOT EXISTS ${BIVAK_HOST_BUILD}/platform/generated/catalogues/en.cat OR
   NOT EXISTS ${BIVAK_HOST_BUILD}/platform/generated/page_words/en.json OR
   NOT EXISTS ${BIVAK_HOST_BUILD}/floppy/INSTALL.LST)
  message(FATAL_ERROR "BIVAK_HOST_BUILD must name a finished native build of this tree "
                      "(its data and floppy folders, generated glyphs, catalogues and page words); got "
                      "'${BIVAK_HOST_BUILD}'")
endif()
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "BIVAK_WEB needs the Emscripten toolchain: configure with emcmake cmake")
endif()

set(BIVAK_DATA_DIR ${CMAKE_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${BIVAK_DATA_DIR})
# The programs end through an exception (ExitProgram), so the web build catches them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Optimised across files at the link: the drawing's small helpers inline into its loops.
add_compile_options(-flto)
add_link_options(-flto)

add_subdirectory(platform)
add_subdirectory(pictures)
add_subdirectory(game)
add_subdirectory(teaser)
add_subdirectory(installer)
add_subdirectory(web)
# The programs' own logic runs a few times a key and is built for size, and so are the services
# it calls a few times a line (the code page, the catalogues, the text console, the files, the
# start): the WebAssembly comes to the page before the title (gzip 135 kB of it at -O3, 117 kB
# so). What draws and what the slide show calls in its loops stays built for speed: the
# graphics, the pictures, the machine's state, the sound, the records and the front-ends'
# frames (the machine and the sound built for size take the slide show 30 % longer for 1 kB).
foreach(target bivak_game bivak_teaser bivak_installer bivak_base bivak_translation bivak_text
    bivak_dos bivak_frontends bivak_frontend_web_input)
  target_compile_options(${target} PRIVATE -Os)
endforeach()
