# Every file an install lays down, relative to its prefix: the game where
# Debian puts games, the module it loads on Wayland, its desktop files and
# icons, its manual and its papers.
set(install_tree
    games/tovrel
    lib/games/tovrel/wayland_requests.so
    share/applications/org.tovrel.Tovrel.desktop
    share/doc/tovrel/changelog.gz
    share/doc/tovrel/copyright
    share/man/man6/tovrel.6.gz
    share/metainfo/org.tovrel.Tovrel.metainfo.xml)
foreach(size 16 32 48 64 128 256)
    list(APPEND install_tree share/icons/hicolor/${size}x${size}/apps/org.tovrel.Tovrel.png)
endforeach()
