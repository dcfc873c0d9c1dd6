# Every file an install lays down, relative to its prefix: the game in its
# games folder (GAMES_DIR, where Debian puts games unless told otherwise), its
# desktop files and icons and its manual. The .deb adds Debian's papers.
if(NOT DEFINED GAMES_DIR)
    set(GAMES_DIR games)
endif()
set(install_tree
    ${GAMES_DIR}/tovrel
    share/applications/org.tovrel.Tovrel.desktop
    share/man/man6/tovrel.6.gz
    share/metainfo/org.tovrel.Tovrel.metainfo.xml)
foreach(size 16 32 48 64 128 256)
    list(APPEND install_tree share/icons/hicolor/${size}x${size}/apps/org.tovrel.Tovrel.png)
endforeach()
set(debian_papers share/doc/tovrel/changelog.gz share/doc/tovrel/copyright)
