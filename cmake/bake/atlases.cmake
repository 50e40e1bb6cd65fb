# One atlas for each folder of resources/art that holds SVG files.
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${RESOURCES_IN}/art ${RESOURCES_IN}/art/*.svg)
set(atlases "")
foreach(drawing ${drawings})
  cmake_path(GET drawing PARENT_PATH atlas)
  list(APPEND atlases ${atlas})
  list(APPEND drawings_of_${atlas} ${RESOURCES_IN}/art/${drawing})
endforeach()
list(REMOVE_DUPLICATES atlases)

foreach(atlas ${atlases})
  set(stem ${RESOURCES_OUT}/atlases/${atlas})
  add_custom_command(OUTPUT ${stem}.json ${stem}.rgba
                     COMMAND bake-atlas ${stem} ${drawings_of_${atlas}}
                     DEPENDS bake-atlas ${drawings_of_${atlas}}
                     COMMENT "Baking the atlas ${atlas}")
  list(APPEND BAKED_RESOURCES ${stem}.json)
endforeach()
