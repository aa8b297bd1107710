# The Debian package of the program (`cpack -G DEB` in a Release build tree; scripts/package runs it).
# dpkg-shlibdeps finds the libraries the program links to; the list below adds what it loads at run
# time: the SVG plug-ins that draw its icons, and xdg-utils, through which it opens the user's
# browser and mail client.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vandrel)
set(CPACK_PACKAGE_VENDOR "Vandrel")
set(CPACK_PACKAGE_CONTACT "Vandrel developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Horse feeding planner")
set(CPACK_PACKAGE_DESCRIPTION
    "Plans the feeding of horses: stables, horses, feeds and rations, every nutrient requirement of a horse, and the ration's supply against it. Reports are printed, saved and sent by e-mail.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, xdg-utils")
include(CPack)
