# The Debian package: cpack -G DEB in the build folder makes
# orlix_<major>.<minor>_<arch>.deb of everything the install rules install,
# under /usr, with its library dependencies found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME orlix)
set(CPACK_PACKAGE_VENDOR Quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
set(CPACK_PACKAGE_CONTACT "Quorvel <orlix@quorvel.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wire-frame picture of three house outlines")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own Wayland support; without it the program runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Orlix shows a perspective wire-frame picture of three outlines of a house
standing one behind the other, in a desktop window. The keyboard and the
movement toolbar move the eye through the scene, and two keys change the
picture's scale. Menus, dockable toolbars, a status bar, printing and print
preview and a list of recent files stand around the picture.
.
Orlix is published under the MIT licence.")

include(CPack)
