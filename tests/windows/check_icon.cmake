# Paints the icon theme, packs it as win32/make_icon.py packs the Windows
# icon, and fails unless it is the icon the Windows build carries.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${EXPORT_ICONS} ${WORK_DIR}/hicolor COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND /usr/bin/python3 ${SOURCE_DIR}/win32/make_icon.py ${WORK_DIR}/hicolor ${WORK_DIR}/tovrel.ico
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/tovrel.ico ${SOURCE_DIR}/win32/tovrel.ico
                RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "win32/tovrel.ico is not the artwork's icon any more: run "
                        "python3 win32/make_icon.py ${WORK_DIR}/hicolor win32/tovrel.ico")
endif()
