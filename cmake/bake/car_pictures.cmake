# The sprites "cars/<id>": a picture of each car's 3D model.
file(GLOB car_files CONFIGURE_DEPENDS RELATIVE ${RESOURCES_IN} ${RESOURCES_IN}/cars/*.json)
file(GLOB_RECURSE shader_files CONFIGURE_DEPENDS RELATIVE ${RESOURCES_IN} ${RESOURCES_IN}/shaders/*)
set(inputs ${car_files} ${shader_files})
list(TRANSFORM inputs PREPEND ${RESOURCES_OUT}/)

set(folder ${CMAKE_BINARY_DIR}/car_pictures)
list(TRANSFORM car_files REPLACE "^cars/[0-9]+_(.*)\\.json$" "${folder}/\\1.png" OUTPUT_VARIABLE pictures)

# The graphics driver's own leaks and threads are no business of a sanitizer build.
set(stem ${RESOURCES_OUT}/atlases/cars)
add_custom_command(OUTPUT ${stem}.json ${stem}.rgba
                   COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 TSAN_OPTIONS=report_bugs=0
                           $<TARGET_FILE:bake-car-pictures> ${folder}
                   COMMAND bake-atlas ${stem} ${pictures}
                   DEPENDS bake-car-pictures bake-atlas ${inputs}
                   COMMENT "Baking the cars' pictures")
list(APPEND BAKED_RESOURCES ${stem}.json)
