# Installing and packaging: the program in bin/, its data in share/tallgrass (where the
# resource loader looks from the program's own place), a desktop entry and the icon in
# the sizes desktops ask for. `cpack -G DEB` in a Release build makes the Debian package.

install(TARGETS tallgrass RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION share/tallgrass)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tallgrass.desktop DESTINATION share/applications)
# Drawn once by `tallgrass --render-icon SIZE FILE` and kept here.
foreach(size 64 128 256)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/tallgrass-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME tallgrass.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallgrass)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Idle farm game: animals earn hearts, hearts buy animals")
set(CPACK_PACKAGE_DESCRIPTION
    "Tallgrass is an idle farm game: animals in pens produce hearts on a timer and on every tap; hearts plant and upgrade animals and unlock new areas of the farm.")
set(CPACK_PACKAGE_CONTACT "Tallgrass developers <tallgrass@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from dpkg-shlibdeps; the fonts are found at run
# time through fontconfig, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-color-emoji, fonts-quicksand")
include(CPack)
