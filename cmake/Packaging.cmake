# The Debian package (scripts/package.sh): only what the install rules of the
# Runtime component put in place, which are the program, the simulator, the
# desktop files, the manual pages and the copyright file; Depends comes from
# the shared libraries they use. The project has no web site yet, so the
# package names no Homepage.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quorvel developers")
set(CPACK_PACKAGE_CONTACT "Quorvel developers <quorvel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "companion program for a coating thickness gauge")
set(CPACK_PACKAGE_DESCRIPTION
    "Takes live readings from a handheld coating thickness gauge on a serial line, downloads its stored files, shows them as seven-segment displays, a bar chart and statistics, keeps them in a records database and prints reports.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL Runtime)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SQLite driver is a plugin, which no library lookup can see. libmdb3
# (old Access records files, --import-access) is linked, so the library
# lookup names it already, with its version.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libqt6sql6-psql, fonts-wqy-microhei")
# Qt's own texts (the Yes/No of a message box) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
