# The configure arguments of a build as debhelper runs CMake: build type None
# and dpkg-buildflags' flags, CPPFLAGS folded into the compiler's, since CMake
# reads no CPPFLAGS of its own.
function(debian_build_arguments variable)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags)
    if(NOT DPKG_BUILDFLAGS)
        message(FATAL_ERROR "missing: dpkg-buildflags (Debian package dpkg-dev; scripts/install-deps packaging installs it)")
    endif()
    foreach(name CXXFLAGS CPPFLAGS LDFLAGS)
        execute_process(COMMAND ${DPKG_BUILDFLAGS} --get ${name} OUTPUT_VARIABLE ${name}
                        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    set(${variable} -DCMAKE_BUILD_TYPE=None "-DCMAKE_CXX_FLAGS=${CXXFLAGS} ${CPPFLAGS}"
                    "-DCMAKE_EXE_LINKER_FLAGS=${LDFLAGS}" PARENT_SCOPE)
endfunction()
