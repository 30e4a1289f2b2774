# Lays out the site from one build's files (cmake -P): they go into b/BUILD/, BUILD being a
# digest of them all, and the page's address (index.html) and the service worker beside that
# folder name it, so that a browser never takes one build's file for another's.
#   -DFILES_DIR=folder of the build's files  -DPAGE=folder of index.html, sw.js, the manifest
#   -DSITE=the site's folder (its b/ is replaced)  [-DSALT=text that makes another build]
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
string(SHA256 build "${digests}")
string(SUBSTRING ${build} 0 12 BUILD)

file(REMOVE_RECURSE ${SITE}/b)
file(MAKE_DIRECTORY ${SITE}/b)
file(COPY ${FILES_DIR}/ DESTINATION ${SITE}/b/${BUILD})
# What the service worker keeps: every file of the build but the test hook, which only a test
# fetches.
list(REMOVE_ITEM names test_hook.js)
# Names separated by spaces, inside a string of the worker's (which stays plain JavaScript).
list(JOIN names " " BUILD_FILES)
configure_file(${PAGE}/index.html ${SITE}/index.html @ONLY)
configure_file(${PAGE}/sw.js ${SITE}/sw.js @ONLY)
configure_file(${PAGE}/manifest.webmanifest ${SITE}/manifest.webmanifest COPYONLY)
file(WRITE ${SITE}/build.txt "${BUILD}\n")
