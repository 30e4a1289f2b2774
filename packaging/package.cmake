# The Debian package (cpack -G DEB; scripts/package): bivak_<version>_<architecture>.deb with
# its dependencies computed from the programs by dpkg-shlibdeps, the programs stripped.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bivak)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Bivak developers")
set(CPACK_PACKAGE_CONTACT
    "Bivak maintainers <maintainers@users.noreply.c-seed-e4a9d58f.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Czech text adventure of the DOS era")
set(CPACK_PACKAGE_DESCRIPTION
    "A school class has gone camping by a river, and the key to the camp's pool
is lost: as the detective Sherlock Clouseau you find a way in, typing Czech
commands. Bivak re-creates a small text adventure of the DOS era on a virtual
PC of its own, with its animated teaser and its installer. All three play in a
window, in a terminal, or headless for scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BIVAK_WEB_ADDRESS})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
