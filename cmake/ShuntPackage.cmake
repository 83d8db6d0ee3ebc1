# The Debian package of everything `cmake --install` puts in place, made by
# `cpack` in a build folder (scripts/package makes it from the Release build).
# The library dependencies are read from the programs by dpkg-shlibdeps
# when cpack runs (ShuntPackageDepends.cmake); the one typed here is the font
# the texts are drawn with, which no program links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME shunt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Shunt developers")
set(CPACK_PACKAGE_CONTACT "The Shunt developers <developers@shuntgame.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sliding-block puzzle game with its level-authoring tools")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SHUNT_HOMEPAGE_URL})
set(SHUNT_PACKAGE_DEPENDS fonts-wqy-microhei)
# CPack's own reading of them (CPACK_DEBIAN_PACKAGE_SHLIBDEPS) first runs
# `file` on each of the package's thousand resource files to find the
# programs: most of a minute on a busy machine for what three names tell.
set(SHUNT_PACKAGE_PROGRAMS $<TARGET_FILE:shunt> $<TARGET_FILE:shunt-editor> $<TARGET_FILE:shunt-tool>)
configure_file(${CMAKE_CURRENT_LIST_DIR}/ShuntPackageDepends.cmake.in ${CMAKE_BINARY_DIR}/ShuntPackageDepends.cmake.in
               @ONLY)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/ShuntPackageDepends.cmake INPUT ${CMAKE_BINARY_DIR}/ShuntPackageDepends.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/ShuntPackageDepends.cmake)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# CPack puts the summary above it as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Shunt is a sliding-block puzzle. Each level is a square board of 5x5 to
8x8 cells packed with blocks: straight blocks slide along their own length
and 2x2 squares slide any way. Slide them out of each other's way until the
red block reaches the exit on the right-hand side. Every level knows its
shortest solution, so you earn one to three stars for how close you come.
.
The package also holds the map editor and the command-line tools the
levels are made with: a solver, a random board builder and batch tools.")
include(CPack)
