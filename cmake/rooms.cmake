# Each folder of the game is a room: a library whose users include its headers
# as "room/header.h" and reach no other room's but through the libraries it
# links. A folder of the build holds a link named after the room to the room's
# sources alone, and the library exports that folder, not the whole tree.
function(tovrel_room target)
    get_filename_component(room ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${PROJECT_BINARY_DIR}/rooms/${room})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${room} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
