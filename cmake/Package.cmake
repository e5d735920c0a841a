# `make package`: Debian packages of the install components, one per
# component, named NAME_VERSION_ARCH.deb:
#   lettertrain       the program and its desktop files (amd64)
#   lettertrain-data  the pictures, data, voices and music (all)
# Included last, once every component is known. A component of another
# package sets its own CPACK_DEBIAN_<COMPONENT>_* fields and joins
# CPACK_COMPONENTS_ALL before this file is included.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
list(APPEND CPACK_COMPONENTS_ALL game data)
set(CPACK_PACKAGE_NAME lettertrain)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${LETTERTRAIN_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${LETTERTRAIN_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME lettertrain)
set(CPACK_DEBIAN_GAME_DESCRIPTION "alphabet game for young children
A touch-screen game in which children of 4 to 6 learn the 26 letters,
capital and small: they cut falling letters, trace them, match cards
and find pairs, along a train of levels.")
# The shared libraries the program links come from dpkg-shlibdeps. libcurl
# and SDL_mixer are loaded at run time, so that list leaves them out, and the
# font is a file, not a library: they are named here.
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
  "lettertrain-data (= ${PROJECT_VERSION}), fonts-sil-andika, libcurl4, libsdl2-mixer-2.0-0")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME lettertrain-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION "alphabet game for young children - data
The pictures, level data, voices and music of Letter Train, a touch-screen
game in which children of 4 to 6 learn the 26 letters. They are the same on
every architecture.")
include(CPack)
