# How a folder becomes a target.

set(STANDARD_HEADERS
    <algorithm> <array> <atomic> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <mutex> <optional> <set>
    <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# add_precompiled(name headers...): a target that exists to share its precompiled headers.
function(add_precompiled name)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
add_precompiled(standard_headers ${STANDARD_HEADERS})

# folder_sources(result folders...): every source below the folders. A main.cpp belongs to a program and a
# *_module.cpp to a module that is loaded at run time, so both are left out.
function(folder_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "(/main|_module)\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(name FOLDERS ... [ON layers...] [USES libraries...])
function(add_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;ON;USES" ${ARGN})
  folder_sources(sources ${LAYER_FOLDERS})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${LAYER_ON} PRIVATE ${LAYER_USES})
  target_precompile_headers(${name} REUSE_FROM standard_headers)
endfunction()

# add_program(name main.cpp libraries...)
function(add_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM standard_headers)
endfunction()
