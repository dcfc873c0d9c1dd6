# Run by cpack on the staged files before it packs them. Stripping keeps the
# compilers' .comment section, which Debian's own packages drop as unneeded.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/games/tovrel")
if(NOT programs)
    message(FATAL_ERROR "no staged program under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program ${programs})
    execute_process(COMMAND ${CPACK_TOVREL_OBJCOPY} --remove-section=.comment ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
