# Gathers the font files that resources/fonts/fonts.json names from where their packages put them.

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RESOURCES_IN}/fonts/fonts.json)
file(READ ${RESOURCES_IN}/fonts/fonts.json font_table)
string(REGEX MATCHALL "\"file\": \"[^\"]+" font_files "${font_table}")
list(TRANSFORM font_files REPLACE ".*\"" "")
list(REMOVE_DUPLICATES font_files)

foreach(font ${font_files})
  find_file(FONT_${font} ${font} PATHS /usr/share/fonts/truetype PATH_SUFFIXES lato noto wqy NO_DEFAULT_PATH REQUIRED)
  add_custom_command(OUTPUT ${RESOURCES_OUT}/fonts/${font}
                     COMMAND ${CMAKE_COMMAND} -E copy ${FONT_${font}} ${RESOURCES_OUT}/fonts/${font}
                     DEPENDS ${FONT_${font}}
                     COMMENT "Gathering ${font}")
  list(APPEND BAKED_RESOURCES ${RESOURCES_OUT}/fonts/${font})
endforeach()
