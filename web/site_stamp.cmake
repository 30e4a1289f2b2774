# Lays out the site from one build's files (cmake -P): they go into b/BUILD/, BUILD being a
# digest of them all, and the page's address (index.html) and the service worker beside that
# folder name it, so that a browser never takes one build's file for another's. index.html gets
# the page's first script and, for it, each language's own name and the words it may need.
#   -DFILES_DIR=folder of the build's files  -DPAGE=folder of index.html, sw.js, the manifest
#   -DSITE=the site's folder (its b/ is replaced)  -DFIRST_SCRIPT=the first script, minified
#   -DLANGUAGES=the languages besides Czech, comma-separated  [-DSALT=text that makes another build]
file(GLOB_RECURSE names RELATIVE ${FILES_DIR} ${FILES_DIR}/*)
list(SORT names)
set(digests "${SALT}")
foreach(name ${names})
  file(SHA256 ${FILES_DIR}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
endforeach()
foreach(name index.html sw.js manifest.webmanifest)
  file(SHA256 ${PAGE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
endforeach()
file(SHA256 ${FIRST_SCRIPT} digest)
string(APPEND digests "first script ${digest}\n")
string(SHA256 build "${digests}")
string(SUBSTRING ${build} 0 12 BUILD)

# For each language, from its page words (page-LL.json): its own name and the first script's
# words, in the order of po/LINGUAS, as an array of [code, words] pairs (CMake writes an
# object's members sorted). A "<" in them is written as an escape: they stand in a <script>
# element.
string(REPLACE "," ";" languages "${LANGUAGES}")
set(LANGUAGES "[]")
set(index 0)
foreach(language ${languages})
  file(READ ${FILES_DIR}/page-${language}.json words)
  set(own "{}")
  foreach(context "page language" "page start-up")
    string(JSON part ERROR_VARIABLE missing GET "${words}" "${context}")
    if(NOT missing)
      string(JSON own SET "${own}" "${context}" "${part}")
    endif()
  endforeach()
  string(JSON LANGUAGES SET "${LANGUAGES}" ${index} "[\"${language}\", ${own}]")
  math(EXPR index "${index} + 1")
endforeach()
# CMake writes JSON indented, a line a member; no string holds a line end, so they all go.
string(REGEX REPLACE "\n *" "" LANGUAGES "${LANGUAGES}")
string(REPLACE "<" "\\u003c" LANGUAGES "${LANGUAGES}")

file(REMOVE_RECURSE ${SITE}/b)
file(MAKE_DIRECTORY ${SITE}/b)
file(COPY ${FILES_DIR}/ DESTINATION ${SITE}/b/${BUILD})
# What the service worker keeps: every file of the build but the test hook, which only a test
# fetches.
list(REMOVE_ITEM names test_hook.js)
# Names separated by spaces, inside a string of the worker's (which stays plain JavaScript).
list(JOIN names " " BUILD_FILES)
file(READ ${FIRST_SCRIPT} FIRST_SCRIPT)
string(STRIP "${FIRST_SCRIPT}" FIRST_SCRIPT)
string(CONFIGURE "${FIRST_SCRIPT}" FIRST_SCRIPT @ONLY)
configure_file(${PAGE}/index.html ${SITE}/index.html @ONLY)
configure_file(${PAGE}/sw.js ${SITE}/sw.js @ONLY)
configure_file(${PAGE}/manifest.webmanifest ${SITE}/manifest.webmanifest COPYONLY)
file(WRITE ${SITE}/build.txt "${BUILD}\n")
