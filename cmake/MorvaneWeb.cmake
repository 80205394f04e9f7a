# The web build (Emscripten): the game for phone browsers. Only the libraries the bundle needs
# are built; tests, benchmarks, fuzz targets and the desktop backends stay native.

# The header-only libraries come from the build machine's /usr/include, but that folder cannot go
# on the include path whole (its C library headers would shadow Emscripten's), so each one is
# linked into a folder of its own.
set(MORVANE_HOST_HEADERS "${CMAKE_BINARY_DIR}/host_headers")
file(MAKE_DIRECTORY "${MORVANE_HOST_HEADERS}")
foreach(header_dir nlohmann stb)
    if(NOT EXISTS "/usr/include/${header_dir}")
        message(FATAL_ERROR "/usr/include/${header_dir} is missing: install scripts/packages.txt")
    endif()
    file(CREATE_LINK "/usr/include/${header_dir}" "${MORVANE_HOST_HEADERS}/${header_dir}" SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${MORVANE_HOST_HEADERS}")

# The game relies on exceptions reaching their catch (the event bus hands a subscriber's failure
# back to the sender; a damaged save is set aside), which Emscripten leaves off unless asked.
# WebAssembly's own exceptions (every browser with WebGL 2 from 2022 on) rather than ones thrown
# through JavaScript: no JavaScript trampoline around each call that may throw, and a fifth less
# code to download.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The compiler for tools that run during the build (the glyph atlas baker).
find_program(MORVANE_HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH REQUIRED)
