# Fills <build>/resources, which the programs find beside their bin folder. Most of resources/ is copied as it is;
# each file in cmake/bake/ makes something more and appends its outputs to BAKED_RESOURCES.

set(RESOURCES_IN ${PROJECT_SOURCE_DIR}/resources)
set(RESOURCES_OUT ${CMAKE_BINARY_DIR}/resources)
set(BAKED_RESOURCES "")

file(GLOB_RECURSE plain_resources CONFIGURE_DEPENDS RELATIVE ${RESOURCES_IN} ${RESOURCES_IN}/*)
list(FILTER plain_resources EXCLUDE REGEX "^(art|config|translations)/")
foreach(resource ${plain_resources})
  add_custom_command(OUTPUT ${RESOURCES_OUT}/${resource}
                     COMMAND ${CMAKE_COMMAND} -E copy ${RESOURCES_IN}/${resource} ${RESOURCES_OUT}/${resource}
                     DEPENDS ${RESOURCES_IN}/${resource}
                     COMMENT "Copying ${resource}")
  list(APPEND BAKED_RESOURCES ${RESOURCES_OUT}/${resource})
endforeach()

file(GLOB bake_steps CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/bake/*.cmake)
foreach(step ${bake_steps})
  include(${step})
endforeach()

add_custom_target(resources ALL DEPENDS ${BAKED_RESOURCES})
add_dependencies(hangtime resources)
add_dependencies(hangtime-playtest resources)
