# The Debian package of the program (`cpack -G DEB` in a Release build tree; scripts/package runs it).
# dpkg-shlibdeps finds the libraries the program links to; the list below adds what it loads at run
# time: the SVG plug-ins that draw its icons, and xdg-utils, through which it opens the user's
# browser and mail client.
#
# The tree that builds the package is configured with the prefix /usr, so that the modules lie in
# the system's multiarch library folder (/usr/lib/<triplet>/vandrel) as Debian keeps a program's
# private libraries; CPack adds ldconfig calls to the maintainer scripts for every library it finds
# directly below /usr/lib/<name>, a folder the dynamic loader never searches.
include(GNUInstallDirs)

set(VANDREL_MAINTAINER "Vandrel developers <developers@vandrel.invalid>")

# The manual page, the changelog and the copyright, as Debian lays them out: the first two
# compressed with the greatest compression and without name or time stamp (two builds give the
# same bytes).
set(VANDREL_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(VANDREL_PACKAGING_BINARY_DIR ${CMAKE_BINARY_DIR}/packaging)
configure_file(${VANDREL_PACKAGING_DIR}/vandrel.1.in ${VANDREL_PACKAGING_BINARY_DIR}/vandrel.1 @ONLY)
configure_file(${VANDREL_PACKAGING_DIR}/changelog ${VANDREL_PACKAGING_BINARY_DIR}/changelog COPYONLY)
foreach(file vandrel.1 changelog)
  add_custom_command(OUTPUT ${VANDREL_PACKAGING_BINARY_DIR}/${file}.gz
    COMMAND gzip -9 --no-name --keep --force ${VANDREL_PACKAGING_BINARY_DIR}/${file}
    DEPENDS ${VANDREL_PACKAGING_BINARY_DIR}/${file} VERBATIM)
  list(APPEND VANDREL_PACKAGING_FILES ${VANDREL_PACKAGING_BINARY_DIR}/${file}.gz)
endforeach()
add_custom_target(vandrel_packaging_files ALL DEPENDS ${VANDREL_PACKAGING_FILES})
install(FILES ${VANDREL_PACKAGING_BINARY_DIR}/vandrel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VANDREL_PACKAGING_BINARY_DIR}/changelog.gz ${VANDREL_PACKAGING_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vandrel)
# What lintian reports of the package and is not a fault of it, each with its reason.
install(FILES ${VANDREL_PACKAGING_DIR}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME vandrel)

# The changelog's newest entry names the version being built.
file(STRINGS ${VANDREL_PACKAGING_DIR}/changelog VANDREL_CHANGELOG_HEAD LIMIT_COUNT 1)
if(NOT VANDREL_CHANGELOG_HEAD MATCHES "^vandrel \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "The newest entry of packaging/changelog is not the version ${PROJECT_VERSION}: ${VANDREL_CHANGELOG_HEAD}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vandrel)
set(CPACK_PACKAGE_VENDOR "Vandrel")
set(CPACK_PACKAGE_CONTACT "${VANDREL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VANDREL_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Horse feeding planner")
# The lines of the long description as the package shows them, each shorter than 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Vandrel plans the feeding of horses for horse owners, stable managers and"
    "feeding consultants: stables, horses, feeds and rations, every nutrient"
    "requirement of a horse under a choice of requirement systems, and the"
    "ration's supply against it. Reports are printed, saved and sent by e-mail"
    "through the desktop's mail program. It works off line: it does not update"
    "its feeds from a web service.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, xdg-utils")
include(CPack)
