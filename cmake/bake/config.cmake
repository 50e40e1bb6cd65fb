# The built-in configuration: resources/config/*.json, one file to a subsystem, merged into one text together with
# resources/translations/<language>.json. The framework links that text's hash.

file(GLOB config_parts CONFIGURE_DEPENDS RELATIVE ${RESOURCES_IN} ${RESOURCES_IN}/config/*.json)
file(GLOB translations CONFIGURE_DEPENDS RELATIVE ${RESOURCES_IN} ${RESOURCES_IN}/translations/*.json)
set(config_inputs ${config_parts} ${translations})
list(TRANSFORM config_inputs PREPEND ${RESOURCES_IN}/)

# Each language is laid over English, so a text that is not translated yet shows in English instead of as its key.
list(TRANSFORM translations REPLACE "^translations/(.*)\\.json$" "/localization/languageTranslationsCollection/\\1=\\0")
list(TRANSFORM translations REPLACE "=.*" "=translations/english.json" OUTPUT_VARIABLE english_texts)

set(config ${RESOURCES_OUT}/Core/config.json)
set(config_hash_source ${CMAKE_BINARY_DIR}/config_hash.cpp)
file(MAKE_DIRECTORY ${RESOURCES_OUT}/Core)
add_custom_command(OUTPUT ${config} ${config_hash_source}
                   COMMAND bake-config ${config} ${config_parts} ${english_texts} ${translations}
                   COMMAND ${CMAKE_COMMAND} -DCONFIG=${config} -DOUTPUT=${config_hash_source}
                           -P ${PROJECT_SOURCE_DIR}/tools/bake_config/write_hash.cmake
                   WORKING_DIRECTORY ${RESOURCES_IN}
                   DEPENDS bake-config ${config_inputs}
                   COMMENT "Merging the configuration"
                   VERBATIM)
list(APPEND BAKED_RESOURCES ${config})

add_library(config_hash STATIC ${config_hash_source})
target_include_directories(config_hash PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(framework INTERFACE config_hash)
