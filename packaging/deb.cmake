# The Debian package (cpack -G DEB in the build folder). It holds exactly the
# files `cmake --install` puts under /usr; players' settings live in their
# home folders, which the package never writes, so removing it leaves them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "${VELMORA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: climb the thirty floors of an old stone tower")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMORA_MAINTAINER}")
if(VELMORA_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELMORA_HOMEPAGE}")
endif()
# The libraries the programs link, with versions, from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# CPack puts the summary first and indents the rest as Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A small single-player puzzle game. Each floor of the tower is one board of
ten by ten cells: push crates, dodge holes and spikes, jump across teleport
pads, and reach the ladder to the next floor. Climbing the last ladder plays
the ending and its credits.

The package also holds velmora-levels, the tool that checks, solves and
measures the floors.")
include(CPack)
