# The Windows build: the rules, the layout and the Win32 window, no Qt; the
# tests run under wine, each in this build's own wine prefix.
add_subdirectory(game)
add_subdirectory(layout)
add_subdirectory(narration)
add_subdirectory(win32)

if(BUILD_TESTING)
    set(TOVREL_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/run-under-wine ${TOVREL_WINE_PREFIX})
    # Made now, before any test needs it.
    execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --init RESULT_VARIABLE made)
    if(NOT made EQUAL 0)
        message(FATAL_ERROR "wine could not make its prefix in ${TOVREL_WINE_PREFIX}")
    endif()

    # Debian ships googletest as sources only for mingw: built here, with its
    # own flags and without ours.
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    set_target_properties(gtest gtest_main PROPERTIES COMPILE_OPTIONS "")
    include(GoogleTest)
    # The test lists are read when the tests run, inside the run's own X
    # server and wine, rather than by each build with a wine started cold.
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

    add_subdirectory(tests/game)
    add_subdirectory(tests/layout)
    add_subdirectory(tests/narration)
    add_subdirectory(tests/win32)
    add_subdirectory(bench/windows)
endif()
