# Shared compile settings for every target we own. Warnings stop the build in the presets and
# CI (MORVANE_WARNINGS_AS_ERRORS=ON); a plain build, as a packager makes one with other compilers
# or flags, shows them without failing.
# MORVANE_WERROR is the flag for compilations outside a target (host tools, the fuzz project).
if(MORVANE_WARNINGS_AS_ERRORS)
    set(MORVANE_WERROR -Werror)
else()
    set(MORVANE_WERROR "")
endif()

# GCC 12 at -O3 (a Release build) reports -Wrestrict for std::string concatenations such as
# "text" + std::to_string(n), inside its own char_traits: a known false positive of that
# release (GCC bug 105651) that no change of ours removes everywhere. Only that warning, only
# with that compiler.
set(MORVANE_QUIET_WARNINGS "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    set(MORVANE_QUIET_WARNINGS -Wno-restrict)
endif()

function(morvane_target_settings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra ${MORVANE_WERROR}
        ${MORVANE_QUIET_WARNINGS})
    if(MORVANE_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# Collects the sources below the given folders (relative to the repository root); new files
# join their target on the next build without editing any list.
function(morvane_collect_sources out)
    set(files)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
        list(APPEND files ${found})
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()
