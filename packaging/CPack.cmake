# SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: `cpack -G DEB` in a build configured with CMAKE_INSTALL_PREFIX=/usr
# (scripts/package does exactly that).
set(RAVLO_PACKAGE_MAINTAINER "Ravlo Library Manager developers <maintainers@ravlo.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME ${RAVLO_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Ravlo Library Manager developers")
set(CPACK_PACKAGE_CONTACT ${RAVLO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Patch librarian for the Ravlo guitar multi-effects")
# Debian's extended description: lines of at most 80 columns (lintian counts the leading space).
set(CPACK_PACKAGE_DESCRIPTION
    "Ravlo Library Manager keeps the patches of a Ravlo multi-effects device in a\n\
personal library and assembles new bank files (.prst) for the device by drag\n\
and drop. It opens bank files in numbered slots, keeps a name, comment and\n\
flags for every library patch, finds the same sound under other names, and\n\
exports banks and single patches.\n\
.\n\
The command-line companion ravlo-prst inspects, verifies, rewrites, extracts\n\
and merges bank files, and lists or fills the library from scripts.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
# The compiled-in location of the user's guide follows the install prefix, so the package installs
# exactly where the build was configured to.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time rather than linked, so dpkg-shlibdeps cannot see them: the SVG icon engine
# and image plugin (in libqt6svg6 on Debian 12) and the fallback icon theme the buttons draw from.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, breeze-icon-theme")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    message(STATUS "Debian package: CMAKE_INSTALL_PREFIX is ${CMAKE_INSTALL_PREFIX}; "
                   "configure with -DCMAKE_INSTALL_PREFIX=/usr (scripts/package) for a package")
endif()

include(CPack)
