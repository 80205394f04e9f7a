# The web bundle: build-web/site/ holds index.html, morvane.js, morvane.wasm and morvane.data
# (the data assets the game loads, mounted at /resources). scripts/web builds and serves it.

set(MORVANE_SITE_DIR "${CMAKE_BINARY_DIR}/site")
set(web_page "${PROJECT_SOURCE_DIR}/web/index.html")

# The data file's resources: content/resources with its JSON files stripped of whitespace and
# its notes left out (web/minify_resources.mjs), copied afresh whenever a resource changes.
find_program(MORVANE_NODE NAMES node nodejs REQUIRED)
set(web_resource_dir "${CMAKE_BINARY_DIR}/resources")
set(web_resource_stamp "${CMAKE_BINARY_DIR}/resources.stamp")
set(web_minifier "${PROJECT_SOURCE_DIR}/web/minify_resources.mjs")
file(GLOB_RECURSE web_resources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/resources/*")
add_custom_command(OUTPUT "${web_resource_stamp}"
    COMMAND "${MORVANE_NODE}" "${web_minifier}" "${PROJECT_SOURCE_DIR}/content/resources"
        "${web_resource_dir}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${web_resource_stamp}"
    DEPENDS ${web_resources} "${web_minifier}"
    COMMENT "Copying the resources for the data file, their JSON without whitespace")
add_custom_target(morvane_web_resources DEPENDS "${web_resource_stamp}")

set(web_sources web_main.cpp web_state_hook.cpp web_recording.cpp
    replay/input_recording.cpp replay/input_recorder.cpp replay/base64.cpp)
add_executable(morvane_web ${web_sources})
set_target_properties(morvane_web PROPERTIES
    OUTPUT_NAME morvane
    SUFFIX ".js"
    RUNTIME_OUTPUT_DIRECTORY "${MORVANE_SITE_DIR}")

# The same bundle with every function named in the wasm's name section, for seeing where the
# download's bytes go: `scripts/web --profile` builds it into build-web/profile/ and lists the
# largest functions (web/wasm_sizes.mjs). Built only when asked for.
add_executable(morvane_web_profile EXCLUDE_FROM_ALL ${web_sources})
set_target_properties(morvane_web_profile PROPERTIES
    OUTPUT_NAME morvane
    SUFFIX ".js"
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/profile")
target_link_options(morvane_web_profile PRIVATE --profiling-funcs)

foreach(bundle morvane_web morvane_web_profile)
    target_link_libraries(${bundle} PRIVATE morvane_content morvane_backend_web)
    add_dependencies(${bundle} morvane_web_resources)
    set_property(TARGET ${bundle} APPEND PROPERTY LINK_DEPENDS "${web_resource_stamp}")
    target_link_options(${bundle} PRIVATE
        -sENVIRONMENT=web
        -sFILESYSTEM=1
        -sEXIT_RUNTIME=0
        -sASSERTIONS=0
        # The small allocator: a few kilobytes less to download, and fast enough for the game's
        # allocations.
        -sMALLOC=emmalloc
        # Room for the scene and its meshes at start; growth is allowed but capped, since phones
        # kill pages that take too much.
        -sINITIAL_MEMORY=67108864
        -sALLOW_MEMORY_GROWTH=1
        -sMAXIMUM_MEMORY=402653184
        -sEXPORTED_RUNTIME_METHODS=UTF8ToString
        "--preload-file=${web_resource_dir}@/resources")
    morvane_target_settings(${bundle})
endforeach()

# The installable app around the page: its manifest, the icon drawn by web/make_icon.mjs, and the
# service worker that keeps the bundle for offline starts, stamped with the bundle's version.
set(web_manifest "${PROJECT_SOURCE_DIR}/web/manifest.webmanifest")
set(web_icon "${PROJECT_SOURCE_DIR}/web/make_icon.mjs")
set(web_worker "${PROJECT_SOURCE_DIR}/web/service-worker.js")
add_custom_command(TARGET morvane_web POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${web_page}" "${MORVANE_SITE_DIR}/index.html"
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${web_manifest}"
        "${MORVANE_SITE_DIR}/manifest.webmanifest"
    COMMAND "${MORVANE_NODE}" "${web_icon}" "${MORVANE_SITE_DIR}/icon-192.png" 192
    COMMAND "${MORVANE_NODE}" "${web_icon}" "${MORVANE_SITE_DIR}/icon-512.png" 512
    COMMAND "${MORVANE_NODE}" "${web_icon}" "${MORVANE_SITE_DIR}/icon-maskable-512.png" 512
        --maskable
    COMMAND "${CMAKE_COMMAND}" "-DSITE=${MORVANE_SITE_DIR}" "-DTEMPLATE=${web_worker}"
        -P "${CMAKE_CURRENT_SOURCE_DIR}/web_service_worker.cmake"
    COMMENT "Copying the page, its manifest, icons and service worker into ${MORVANE_SITE_DIR}")
set_property(TARGET morvane_web APPEND PROPERTY LINK_DEPENDS "${web_page}" "${web_manifest}"
    "${web_icon}" "${web_worker}")
