# `cmake --install`: the program in bin/, its data in share/lettertrain/ (the
# pictures and data of assets/ with the sounds the build made, one folder of
# the same layout), and what a desktop needs to list the game in its menus:
# a desktop entry, icons, AppStream metainfo and a man page.
set(APP_ID org.lettertrain.game)
set(DIST_DIR ${PROJECT_SOURCE_DIR}/dist)

install(TARGETS lettertrain RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The leaderboard service (service/) has a package of its own, made by
# service/packaging/build-deb.sh: the game's package carries the game alone.
# The avatars' parts list is the input of their maker, not read by the game.
install(DIRECTORY ${ASSET_DIR}/art ${ASSET_DIR}/avatars ${ASSET_DIR}/data
  DESTINATION ${INSTALLED_DATA_DIR}
  PATTERN parts.json EXCLUDE)
install(DIRECTORY ${GENERATED_ASSET_DIR}/ DESTINATION ${INSTALLED_DATA_DIR})

# The icon: the SVG, and PNGs of it at the sizes menus and docks ask for.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ICON_SVG ${DIST_DIR}/lettertrain.svg)
set(ICON_PNGS)
foreach(size 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/lettertrain.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${ICON_SVG}
    DEPENDS ${ICON_SVG}
    COMMENT "Drawing the ${size}x${size} icon"
    VERBATIM)
  list(APPEND ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Debian wants man pages compressed, reproducibly (no name or time inside).
configure_file(${DIST_DIR}/lettertrain.6.in ${CMAKE_BINARY_DIR}/lettertrain.6 @ONLY)
set(MAN_PAGE ${CMAKE_BINARY_DIR}/lettertrain.6.gz)
add_custom_command(
  OUTPUT ${MAN_PAGE}
  COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/lettertrain.6 > ${MAN_PAGE}
  DEPENDS ${CMAKE_BINARY_DIR}/lettertrain.6
  COMMENT "Compressing the man page")
install(FILES ${MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

add_custom_target(desktop_files ALL DEPENDS ${ICON_PNGS} ${MAN_PAGE})

configure_file(${DIST_DIR}/${APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${APP_ID}.metainfo.xml
  @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DIST_DIR}/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# `make package`: a Debian package of the install above, lettertrain_VERSION_amd64.deb.
# Its library dependencies are computed by dpkg-shlibdeps from the program;
# the font is a file, not a library, so it is named here.
# Packaging builds only what it installs (make package builds those
# targets), not the tests and tools of the whole tree.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lettertrain)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Letter Train developers <lettertrain@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "alphabet game for young children")
set(CPACK_PACKAGE_DESCRIPTION "A touch-screen game in which children of 4 to 6 learn the 26 letters,
capital and small: they cut falling letters, trace them, match cards
and find pairs, along a train of levels.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl and SDL_mixer are loaded at run time, so the shared library
# dependencies found in the program leave them out.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika, libcurl4, libsdl2-mixer-2.0-0")
include(CPack)
