# Configures and builds the Windows tree in BUILD_DIR with mingw-w64, our
# warnings as errors, and runs its tests under wine. The tree and its wine
# prefix are kept between runs, so that a run rebuilds only what changed.
function(require_program name package set)
    find_program(found_${name} ${name} PATHS /usr/lib/wine NO_CACHE)
    if(NOT found_${name})
        message(FATAL_ERROR "missing: ${name} (Debian package ${package}; scripts/install-deps ${set} installs it)")
    endif()
endfunction()

require_program(x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix wine)
require_program(x86_64-w64-mingw32-windres binutils-mingw-w64-x86-64 wine)
require_program(wine64 wine64 wine)
require_program(Xvfb xvfb check)
require_program(wixl wixl windows)
require_program(msiinfo msitools windows)

function(run step)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the Windows build failed at ${step}")
    endif()
endfunction()

run(configure ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -DCMAKE_TOOLCHAIN_FILE=${SOURCE_DIR}/cmake/mingw-w64.cmake
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DTOVREL_WERROR=ON)
run(build ${CMAKE_COMMAND} --build ${BUILD_DIR} --parallel ${JOBS})
# On an X server of its own, with wine kept up for the length of the run.
run(test ${SOURCE_DIR}/tests/win32/wine_session ${BUILD_DIR}/wine-prefix ${BUILD_DIR}/tests/win32/keep_wine_up.exe
    ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD_DIR} --output-on-failure --parallel ${JOBS})
