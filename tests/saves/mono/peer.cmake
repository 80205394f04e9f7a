# Builds the .NET side of the save round-trip test when Mono's compiler and runtime are
# installed (scripts/packages.txt lists them); without them the test skips itself.
find_program(MORVANE_MCS mcs)
find_program(MORVANE_MONO mono)
if(MORVANE_MCS AND MORVANE_MONO)
    set(peer_dir "${CMAKE_CURRENT_BINARY_DIR}/save_peer")
    set(peer_src "${CMAKE_CURRENT_SOURCE_DIR}/saves/mono")
    add_custom_command(
        OUTPUT "${peer_dir}/Morvane.dll" "${peer_dir}/SavePeer.exe"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${peer_dir}"
        COMMAND ${MORVANE_MCS} -nologo -warnaserror -target:library
                "-out:${peer_dir}/Morvane.dll" "${peer_src}/SaveRecords.cs"
        COMMAND ${MORVANE_MCS} -nologo -warnaserror "-out:${peer_dir}/SavePeer.exe"
                "-r:${peer_dir}/Morvane.dll" "${peer_src}/SavePeer.cs"
        DEPENDS "${peer_src}/SaveRecords.cs" "${peer_src}/SavePeer.cs"
        COMMENT "Compiling the .NET save peer"
        VERBATIM)
    add_custom_target(morvane_save_peer DEPENDS "${peer_dir}/Morvane.dll" "${peer_dir}/SavePeer.exe")
    add_dependencies(morvane_tests morvane_save_peer)
    target_compile_definitions(morvane_tests PRIVATE
        MORVANE_MONO="${MORVANE_MONO}" MORVANE_SAVE_PEER="${peer_dir}/SavePeer.exe")
else()
    message(STATUS "Mono not found: the save round trip through the .NET runtime will skip")
endif()
