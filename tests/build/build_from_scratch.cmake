# Configures SOURCE_DIR afresh in BUILD_DIR as VARIANT says, with the tests off
# and our warnings as errors, and builds the program. Fails on any warning, the
# linker's too, and on configure's notes of packages it could not find.
include(${CMAKE_CURRENT_LIST_DIR}/debian_build_flags.cmake)

function(require_program variable name package set)
    find_program(${variable} ${name})
    if(NOT ${variable})
        message(FATAL_ERROR "missing: ${name} (Debian package ${package}; scripts/install-deps ${set} installs it)")
    endif()
endfunction()

if(VARIANT STREQUAL "release")
    set(arguments -DCMAKE_BUILD_TYPE=Release)
elseif(VARIANT STREQUAL "debug")
    set(arguments -DCMAKE_BUILD_TYPE=Debug)
elseif(VARIANT STREQUAL "debian_flags")
    debian_build_arguments(arguments)
elseif(VARIANT STREQUAL "clang")
    require_program(CLANGXX clang++-14 clang-14 lint)
    set(arguments -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${CLANGXX})
else()
    message(FATAL_ERROR "no such build: ${VARIANT}")
endif()

# Runs one step, shows what it printed, and fails on a failure or a warning.
function(run step)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
    message("${output}")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the ${VARIANT} build failed at ${step}")
    endif()
    if(output MATCHES "[Ww]arning|Could NOT find")
        message(FATAL_ERROR "the ${VARIANT} build printed a warning or a missing package at ${step}; see above")
    endif()
endfunction()

file(REMOVE_RECURSE ${BUILD_DIR})
run(configure ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -DBUILD_TESTING=OFF -DTOVREL_WERROR=ON ${arguments})
run(build ${CMAKE_COMMAND} --build ${BUILD_DIR} --target tovrel --parallel ${JOBS})
