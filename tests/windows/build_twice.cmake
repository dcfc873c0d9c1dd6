# Builds the Windows game twice from scratch, in two trees of different names,
# one after the other, and fails unless the two tovrel.exe are the same to the
# byte: nothing of the time or the place of a build may go into the program.
foreach(tree first second)
    file(REMOVE_RECURSE ${WORK_DIR}/${tree})
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/${tree}
                            -DCMAKE_TOOLCHAIN_FILE=${SOURCE_DIR}/cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release
                            -DBUILD_TESTING=OFF -DTOVREL_WERROR=ON
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/${tree} --target tovrel --parallel ${JOBS}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(first ${WORK_DIR}/first/win32/tovrel.exe)
set(second ${WORK_DIR}/second/win32/tovrel.exe)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${first} ${second} RESULT_VARIABLE differs)
if(differs)
    execute_process(COMMAND cmp -l ${first} ${second} OUTPUT_VARIABLE bytes)
    message(FATAL_ERROR "two builds of tovrel.exe differ; the bytes (offset, octal values):\n${bytes}")
endif()
file(SIZE ${first} size)
message(STATUS "two builds of tovrel.exe are the same, ${size} bytes")
