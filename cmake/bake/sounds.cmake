# Every clip of the game, synthesised. The stamp stands for all of them.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sounds.stamp
                   COMMAND bake-sounds ${RESOURCES_OUT}/sounds
                   COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/sounds.stamp
                   DEPENDS bake-sounds
                   COMMENT "Synthesising the sounds")
list(APPEND BAKED_RESOURCES ${CMAKE_BINARY_DIR}/sounds.stamp)
