# The system libraries, each as a target PkgConfig::<name>. scripts/setup installs them.

find_package(PkgConfig REQUIRED)

function(require_library name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endfunction()

require_library(bullet bullet-float64)
require_library(curl libcurl)
require_library(crypto libcrypto)
require_library(ffmpeg libavformat libavcodec libswscale libavutil)
require_library(fonts freetype2 harfbuzz)
require_library(gl egl glesv2)
require_library(gtest gtest gmock)
require_library(httplib cpp-httplib)
require_library(icu icu-uc icu-i18n)
require_library(pictures libpng libjpeg)
require_library(pugixml pugixml)
require_library(sdl sdl2)
require_library(zip libzip)
find_library(BOX2D_LIBRARY box2d REQUIRED)

# Libraries that the game opens when it first needs them (engine/support/library_on_demand.h) build on their headers
# alone, as the target <name>_headers: the network's, and the one of downloaded bundles.
foreach(name curl zip)
  add_library(${name}_headers INTERFACE)
  target_include_directories(${name}_headers INTERFACE $<TARGET_PROPERTY:PkgConfig::${name},INTERFACE_INCLUDE_DIRECTORIES>)
endforeach()
