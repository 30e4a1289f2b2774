# The game's first screen in one language as the native program draws it (cmake -P): the
# snapshot it takes when it first waits for a key, which the page shows while the browser
# edition's own files arrive.
#   -DGAME=the native game  -DDATA=its data folder  -DCONVERT=ImageMagick's convert
#   -DLANGUAGE=cs, en, ...  -DOUTPUT=FILE.png
set(work ${OUTPUT}.snapshots)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
file(WRITE ${work}.keys "\n\nquit\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env BIVAK_DISPLAY=headless BIVAK_SNAPSHOTS=${work}
          BIVAK_LANGUAGE=${LANGUAGE} ${GAME}
  WORKING_DIRECTORY ${DATA} INPUT_FILE ${work}.keys OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS ${work}/0001.png)
  message(FATAL_ERROR "The game (${LANGUAGE}) gave no first screen: ended with ${status}")
endif()
# A text screen has at most 16 colours: four bits a pixel, every colour kept exactly, and no
# chunk that would have the browser correct them.
execute_process(
  COMMAND ${CONVERT} ${work}/0001.png -strip -define png:compression-level=9
          -define png:bit-depth=4 -define png:color-type=3 ${OUTPUT}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The first screen (${LANGUAGE}) could not be written as ${OUTPUT}")
endif()
file(REMOVE_RECURSE ${work})
file(REMOVE ${work}.keys)
