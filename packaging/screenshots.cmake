# Takes the metainfo's screenshots with the programs' snapshot mode (run with cmake -P, with
# DATA_DIR, the built programs' folder, and OUTPUT_DIR): the game's title and first place, and
# the teaser's last picture.
cmake_minimum_required(VERSION 3.25)

set(work ${OUTPUT_DIR}/snapshots)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
file(WRITE ${work}/keys "\n\nquit\n")

function(snapshots program folder input)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env BIVAK_DISPLAY=headless BIVAK_SNAPSHOTS=${folder} ./${program}
    WORKING_DIRECTORY ${DATA_DIR} INPUT_FILE ${input} OUTPUT_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} ended with ${status} while taking its snapshots")
  endif()
endfunction()

snapshots(game ${work}/game ${work}/keys)
snapshots(teaser ${work}/teaser /dev/null)
file(GLOB teaser_pictures ${work}/teaser/*.png)
list(SORT teaser_pictures)
list(POP_BACK teaser_pictures teaser_last)
foreach(pair "${work}/game/0001.png;title" "${work}/game/0002.png;river-bank"
             "${teaser_last};teaser")
  list(GET pair 0 from)
  list(GET pair 1 name)
  if(NOT EXISTS "${from}")
    message(FATAL_ERROR "No snapshot ${from} for the screenshot ${name}")
  endif()
  file(COPY_FILE ${from} ${OUTPUT_DIR}/${name}.png)
endforeach()
file(REMOVE_RECURSE ${work})
