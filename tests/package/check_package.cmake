# Builds SOURCE_DIR afresh in BUILD_DIR as a Debian package is built, makes the .deb with cpack
# and checks what it holds, what it says of itself, and lintian's verdict.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../data/install_tree.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../build/debian_build_flags.cmake)

foreach(tool dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev file:file lintian:lintian)
    string(REPLACE ":" ";" tool ${tool})
    list(GET tool 0 name)
    list(GET tool 1 package)
    find_program(found_${name} ${name})
    if(NOT found_${name})
        message(FATAL_ERROR "missing: ${name} (Debian package ${package}; scripts/install-deps packaging installs it)")
    endif()
endforeach()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed:\n${output}")
    endif()
endfunction()

file(REMOVE_RECURSE ${BUILD_DIR})
# Built as Debian builds a package, with every hardening it has: binding at
# load time is not among its defaults.
set(ENV{DEB_BUILD_MAINT_OPTIONS} hardening=+all)
debian_build_arguments(debian_arguments)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -DBUILD_TESTING=OFF ${debian_arguments})
run(${CMAKE_COMMAND} --build ${BUILD_DIR} --parallel ${JOBS})
run(${CMAKE_CPACK_COMMAND} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${BUILD_DIR})

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb ${BUILD_DIR}/tovrel_${VERSION}_${architecture}.deb)
if(NOT EXISTS ${deb})
    message(FATAL_ERROR "cpack made no ${deb}")
endif()

# The package holds exactly the install tree under /usr and Debian's papers:
# every file, no more.
execute_process(COMMAND ${found_dpkg-deb} --contents ${deb} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" entries "${listing}")
set(files)
foreach(entry ${entries})
    if(NOT entry MATCHES "^d")
        string(REGEX REPLACE ".* \\./" "" path "${entry}")
        list(APPEND files ${path})
    endif()
endforeach()
list(TRANSFORM install_tree PREPEND usr/ OUTPUT_VARIABLE expected)
list(TRANSFORM debian_papers PREPEND usr/ OUTPUT_VARIABLE papers)
list(APPEND expected ${papers})
list(SORT files)
list(SORT expected)
if(NOT files STREQUAL expected)
    message(FATAL_ERROR "the package holds\n  ${files}\nbut the install tree is\n  ${expected}")
endif()

# What the package says of itself. Depends names the run-time plugins and face
# and, from the binary's own links through shlibdeps, Qt, xcb and the C library.
function(field name value)
    execute_process(COMMAND ${found_dpkg-deb} --field ${deb} ${name} OUTPUT_VARIABLE ${value}
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${value} "${${value}}" PARENT_SCOPE)
endfunction()
foreach(expected_field Package=tovrel Version=${VERSION} Architecture=${architecture} Section=games
                       Recommends=qt6-wayland)
    string(REPLACE "=" ";" expected_field ${expected_field})
    list(GET expected_field 0 name)
    list(GET expected_field 1 want)
    field(${name} got)
    if(NOT got STREQUAL want)
        message(FATAL_ERROR "${name} is '${got}', not '${want}'")
    endif()
endforeach()
field(Depends depends)
# The Qt release built against, whose private API the shell links.
execute_process(COMMAND dpkg-query --showformat=\${Version} --show libqt6core6 OUTPUT_VARIABLE qt_version
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "[+~-].*" "" qt_version "${qt_version}")
if(NOT depends MATCHES "qt6-base-abi \\(= ${qt_version}\\)")
    message(FATAL_ERROR "Depends lacks qt6-base-abi (= ${qt_version}): ${depends}")
endif()
string(REGEX REPLACE " *\\([^)]*\\)" "" depended "${depends}")
string(REPLACE ", " ";" depended "${depended}")
foreach(package qt6-qpa-plugins fonts-arphic-ukai libqt6core6 libqt6gui6 libqt6widgets6 libxcb1 libxcb-shape0 libc6)
    if(NOT package IN_LIST depended)
        message(FATAL_ERROR "Depends lacks ${package}: ${depends}")
    endif()
endforeach()

# lintian's verdict: no tag at all, pedantic ones included.
execute_process(COMMAND ${found_lintian} --info --pedantic --fail-on error,warning,info,pedantic ${deb} RESULT_VARIABLE result OUTPUT_VARIABLE verdict
                ERROR_VARIABLE verdict)
message("lintian:\n${verdict}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian finds fault with the package (above)")
endif()
