# `cmake --install`: the program in games/, its data in share/lettertrain/
# (the pictures and data of assets/ with the sounds the build made, one
# folder of the same layout), and what a desktop needs to list the game in
# its menus: a desktop entry, icons, AppStream metainfo with its screenshots,
# and a man page. Two install components: `game` (the program and the desktop
# files) and `data` (the data folder, the same on every architecture); they
# become the packages lettertrain and lettertrain-data (Package.cmake).
set(APP_ID org.lettertrain.game)
set(DIST_DIR ${PROJECT_SOURCE_DIR}/dist)

lettertrain_install_program(lettertrain game ${LETTERTRAIN_PROGRAM_DIR})
# The leaderboard service (src/service) has no install rule on purpose: it is
# a server that a family, school or host runs from its own build, and the
# game's package carries the game alone.
# The avatars' parts list is the input of their maker, not read by the game.
install(DIRECTORY ${ASSET_DIR}/art ${ASSET_DIR}/avatars ${ASSET_DIR}/data
  DESTINATION ${INSTALLED_DATA_DIR} COMPONENT data
  PATTERN parts.json EXCLUDE)
install(DIRECTORY ${GENERATED_ASSET_DIR}/ DESTINATION ${INSTALLED_DATA_DIR} COMPONENT data)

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
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    COMPONENT game)
endforeach()
install(FILES ${ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  COMPONENT game)
# The window's own icon is painted by the game from a copy among its pictures.
set(WINDOW_ICON ${GENERATED_ASSET_DIR}/art/icon.svg)
add_custom_command(
  OUTPUT ${WINDOW_ICON}
  COMMAND ${CMAKE_COMMAND} -E copy ${ICON_SVG} ${WINDOW_ICON}
  DEPENDS ${ICON_SVG}
  COMMENT "Copying the icon among the game's pictures"
  VERBATIM)

# Debian wants man pages compressed, reproducibly (no name or time inside).
configure_file(${DIST_DIR}/lettertrain.6.in ${CMAKE_BINARY_DIR}/lettertrain.6 @ONLY)
set(MAN_PAGE ${CMAKE_BINARY_DIR}/lettertrain.6.gz)
add_custom_command(
  OUTPUT ${MAN_PAGE}
  COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/lettertrain.6 > ${MAN_PAGE}
  DEPENDS ${CMAKE_BINARY_DIR}/lettertrain.6
  COMMENT "Compressing the man page")
install(FILES ${MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)

# The metainfo's screenshots: the game's own pictures, played from a fresh
# store by dist/screenshots.txt in the program this build made. AppStream
# reads them at LETTERTRAIN_SCREENSHOT_URL; the package also installs them in
# a folder beside the metainfo, laid out as that address, to publish there.
set(LETTERTRAIN_SCREENSHOT_URL "${LETTERTRAIN_HOMEPAGE}screenshots/"
  CACHE STRING "The address the metainfo's screenshots are published at, ending in /")
set(SCREENSHOTS levels reading writing matching memory)
set(SCREENSHOT_DIR ${CMAKE_BINARY_DIR}/screenshots)
set(SCREENSHOT_FILES)
foreach(shot IN LISTS SCREENSHOTS)
  list(APPEND SCREENSHOT_FILES ${SCREENSHOT_DIR}/${shot}.png)
endforeach()
file(MAKE_DIRECTORY ${SCREENSHOT_DIR})
add_custom_command(
  OUTPUT ${SCREENSHOT_FILES}
  COMMAND ${CMAKE_COMMAND} -E rm -f store.sqlite
  COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
          $<TARGET_FILE:lettertrain> --headless --seed 3 --size 1280x720 --leaderboard off
          --store store.sqlite --run ${DIST_DIR}/screenshots.txt
  COMMAND ${CMAKE_COMMAND} -E rm -f store.sqlite
  WORKING_DIRECTORY ${SCREENSHOT_DIR}
  DEPENDS lettertrain generated_assets ${DIST_DIR}/screenshots.txt
  COMMENT "Playing the game for the metainfo's screenshots"
  VERBATIM)
install(FILES ${SCREENSHOT_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo/${APP_ID}
  COMPONENT game)

add_custom_target(desktop_files ALL
  DEPENDS ${ICON_PNGS} ${WINDOW_ICON} ${MAN_PAGE} ${SCREENSHOT_FILES} ${DEBIAN_CHANGELOG})

configure_file(${DIST_DIR}/${APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${APP_ID}.metainfo.xml
  @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
  COMPONENT game)
install(FILES ${DIST_DIR}/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  COMPONENT game)

lettertrain_package_docs(game lettertrain)
lettertrain_package_docs(data lettertrain-data)
