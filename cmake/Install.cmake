# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# Install tree and Debian package.
#
# The executable and its help collection share a folder of their own,
# lib/tolvar/, because the program looks for its help beside the real
# executable; bin/tolvar is only a link to it.

set(TOLVAR_INSTALL_PROGDIR lib/tolvar)

install(TARGETS tolvar RUNTIME DESTINATION ${TOLVAR_INSTALL_PROGDIR})

# A relative link, so the tree works wherever it is unpacked.
file(RELATIVE_PATH _tolvar_link_target /${CMAKE_INSTALL_BINDIR}
     /${TOLVAR_INSTALL_PROGDIR}/tolvar)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install-link)
file(CREATE_LINK ${_tolvar_link_target} ${PROJECT_BINARY_DIR}/install-link/tolvar SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/install-link/tolvar DESTINATION ${CMAKE_INSTALL_BINDIR})

# The help collection, generated beside the executable in the build.
install(FILES ${TOLVAR_HELP_FILES} DESTINATION ${TOLVAR_INSTALL_PROGDIR})

install(FILES data/${TOLVAR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${TOLVAR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The 16 and 32 pixel pictures are the window's own, drawn for those sizes.
foreach(size IN ITEMS 16 32)
    install(FILES resources/tolvar-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TOLVAR_APP_ID}.png)
endforeach()
foreach(size IN ITEMS 48 64 128 256)
    install(FILES resources/hicolor/${size}/tolvar.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TOLVAR_APP_ID}.png)
endforeach()
install(FILES resources/tolvar.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TOLVAR_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvar)
set(CPACK_PACKAGE_VENDOR "The Tolvar developers")
set(CPACK_PACKAGE_CONTACT "The Tolvar developers <tolvar@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "score keeper for two players of 301 darts")
set(CPACK_PACKAGE_DESCRIPTION
    "Tolvar keeps score for two people playing 301 darts at a real board: click what each dart hit, and it counts down each player's score, spots busts and announces the winner.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from the binary; the fonts the window asks for and the
# SQLite driver that Qt Help reads its collection with are loaded at run
# time, so no library dependency names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35, fonts-dejavu-core, fonts-comic-neue, libqt6sql6-sqlite")
include(CPack)
