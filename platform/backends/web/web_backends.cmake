# The backends of the web build: the GL ES 3 renderer on WebGL 2, the OpenAL sound on Web Audio,
# and the page's canvas, touch, mouse, main loop and IndexedDB saves. Included by
# platform/CMakeLists.txt under Emscripten.

set(MORVANE_FONT_FILE /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
if(NOT EXISTS "${MORVANE_FONT_FILE}")
    message(FATAL_ERROR "${MORVANE_FONT_FILE} is missing: install scripts/packages.txt")
endif()

# The glyph atlas baker runs on the build machine, so it is compiled with the host's compiler.
set(baker "${CMAKE_CURRENT_BINARY_DIR}/host/bake_glyph_atlas")
set(baker_source "${CMAKE_CURRENT_SOURCE_DIR}/backends/gles/tools/bake_glyph_atlas.cpp")
add_custom_command(OUTPUT "${baker}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/host"
    COMMAND "${MORVANE_HOST_CXX}" -std=c++20 -O2 -Wall -Wextra ${MORVANE_WERROR}
            "-I${MORVANE_HOST_HEADERS}" "-I${PROJECT_SOURCE_DIR}" "${baker_source}" -o "${baker}"
    DEPENDS "${baker_source}" "${CMAKE_CURRENT_SOURCE_DIR}/backends/gles/baked_font_data.h"
    COMMENT "Building the glyph atlas baker for the build machine")
set(baked_font "${CMAKE_CURRENT_BINARY_DIR}/generated/baked_font.cpp")
add_custom_command(OUTPUT "${baked_font}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/generated"
    COMMAND "${baker}" "${MORVANE_FONT_FILE}" "${baked_font}" 40
    DEPENDS "${baker}" "${MORVANE_FONT_FILE}"
    COMMENT "Baking the glyph atlas from ${MORVANE_FONT_FILE}")

file(GLOB_RECURSE gles_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/backends/gles/*.cpp")
list(FILTER gles_sources EXCLUDE REGEX "/backends/gles/tools/")
add_library(morvane_backend_gles STATIC ${gles_sources} "${baked_font}")
target_include_directories(morvane_backend_gles SYSTEM PRIVATE "${MORVANE_HOST_HEADERS}")
target_link_libraries(morvane_backend_gles PUBLIC morvane_platform)
target_link_options(morvane_backend_gles INTERFACE
    -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
morvane_target_settings(morvane_backend_gles)

file(GLOB_RECURSE openal_sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/backends/openal/*.cpp")
add_library(morvane_backend_openal STATIC ${openal_sources})
target_link_libraries(morvane_backend_openal PUBLIC morvane_platform)
target_link_options(morvane_backend_openal INTERFACE -lopenal)
morvane_target_settings(morvane_backend_openal)

file(GLOB_RECURSE web_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/backends/web/*.cpp")
add_library(morvane_backend_web STATIC ${web_sources})
target_link_libraries(morvane_backend_web PUBLIC
    morvane_backend_gles morvane_backend_openal morvane_backend_headless)
target_link_options(morvane_backend_web INTERFACE
    -lidbfs.js "--pre-js=${CMAKE_CURRENT_SOURCE_DIR}/backends/web/web_backend_pre.js")
set_property(TARGET morvane_backend_web APPEND PROPERTY INTERFACE_LINK_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/backends/web/web_backend_pre.js")
morvane_target_settings(morvane_backend_web)
