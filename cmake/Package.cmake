# The Debian package: `cmake --build build --target package` makes
# quorvane_VERSION_ARCH.deb of everything `cmake --install` puts under /usr.
set(QV_PACKAGE_MAINTAINER "Orvanta <quorvane@orvanta.com>" CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR Orvanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${QV_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "designer of drop-down navigation menus for web sites")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.orvanta.com/quorvane/")
# The long description; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quorvane builds a menu tree of up to three levels, styles it, shows it working
in a live preview and exports a JavaScript file that writes the menu into any
page, an HTML page, or a modern menu of nested lists with a style sheet.

The package holds the designer, quorvane, and qvrn, the command-line tool on
the same core that builds, checks, converts and exports projects.")
# The dependencies are those of the programs' libraries, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The free symbol font shows the icons that projects set in Webdings.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-opensymbol")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "chromium | www-browser")

include(CPack)
