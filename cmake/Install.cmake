# What `cmake --install` lays out, the way a Linux desktop game is installed, and the Debian package
# CPack makes of it (`cpack` in a build folder writes brickfall_<version>_<arch>.deb):
#   bin/brickfall                                         the game (no test, benchmark or tool)
#   share/brickfall/assets/                               its data and the level database
#   share/applications/org.brickfall.game.desktop         the menu entry
#   share/icons/hicolor/<N>x<N>/apps/org.brickfall.game.png
#   share/metainfo/org.brickfall.game.metainfo.xml        the software centres' description
# The game finds its assets at <program>/../share/brickfall/assets (engine/assets/Resources.cpp), so
# the folders are bin/ and share/ under any prefix, whatever GNUInstallDirs would choose.
set(BRICKFALL_APP_ID org.brickfall.game)

install(TARGETS brickfall RUNTIME DESTINATION bin)
# The application icons have their place in the icon theme below; the game does not load them.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/brickfall/assets
        PATTERN "AppIcon" EXCLUDE)
install(FILES ${BRICKFALL_LEVEL_DB} DESTINATION share/brickfall/assets)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${BRICKFALL_APP_ID}.desktop DESTINATION share/applications)
foreach(size 16 32 48 64 128 256 512)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/Textures/AppIcon/${BRICKFALL_APP_ID}_${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${BRICKFALL_APP_ID}.png)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/${BRICKFALL_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${BRICKFALL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${BRICKFALL_APP_ID}.metainfo.xml DESTINATION share/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brickfall)
set(CPACK_PACKAGE_VENDOR "The Brickfall developers")
set(CPACK_PACKAGE_CONTACT "The Brickfall developers <developers@brickfall.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait arcade game: aim, fire a volley of balls, break the bricks")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Drag to aim the launcher under a grid seven cells wide and fire a volley of balls at numbered bricks; "
       "after each volley the grid comes down one floor. Endless, one-shot levels and a daily challenge.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://social.brickfall.example/brickfall")
# The shared libraries' packages are found by dpkg-shlibdeps (dpkg-dev); the fonts are read from
# /usr/share/fonts at run time, and links open with xdg-open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
