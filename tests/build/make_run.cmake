# `make run` in a folder that `make test` configured before it, with warnings
# as errors: the player's build must turn them off again. The game is started
# with no display, so it ends at once with its one line about it, and the
# folder's compile commands tell how every file was built.
find_program(MAKE make)
if(NOT MAKE)
    message(FATAL_ERROR "missing: make (Debian package make; scripts/install-deps play installs it)")
endif()

file(REMOVE_RECURSE ${BUILD_DIR})
set(runtime_dir ${BUILD_DIR}/runtime)
file(MAKE_DIRECTORY ${runtime_dir})
file(CHMOD ${runtime_dir} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(folder ${BUILD_DIR}/build)

# As make test leaves it.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${folder} -DTOVREL_WERROR=ON
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# Both folder names at the one folder, whichever of them make run builds in.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=MAKEFLAGS --unset=MAKELEVEL
            QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=${runtime_dir}
            ${MAKE} -C ${SOURCE_DIR} run BUILD=${folder} PLAY_BUILD=${folder} JOBS=${JOBS}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
message("${output}")
if(NOT output MATCHES "tovrel: cannot open a window")
    message(FATAL_ERROR "make run did not get as far as starting the game (status ${result}); see above")
endif()

file(READ ${folder}/compile_commands.json commands)
if(NOT commands MATCHES "app/main\\.cpp")
    message(FATAL_ERROR "make run built nothing in ${folder}")
endif()
if(commands MATCHES "-Werror")
    message(FATAL_ERROR "make run built the game with warnings as errors after make test")
endif()
