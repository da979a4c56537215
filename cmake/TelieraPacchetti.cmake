# The Debian packages that cpack makes from the install components:
#   dev  -> libteliera-dev  the libraries, headers, CMake package and Designer plugin
#   tool -> teliera         the teliera command, its manual page and bash completion
#   demo -> teliera-demo    the demo editor, its desktop entry and icon
# Each declares the shared libraries its programs link, as dpkg-shlibdeps finds them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "Teliera developers <teliera@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL dev tool demo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Each package's description below begins with its own summary line.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libteliera-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# find_package(Teliera) finds these in turn.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libpng-dev, qt6-base-dev")
set(CPACK_DEBIAN_DEV_DESCRIPTION "warping and weaving notes: development files
The Teliera libraries for C++: the note model with its XML and NODUX forms,
printing, and the Teliera Qt widget that shows and edits a note, with their
headers, the CMake package (find_package(Teliera)) and the Qt Designer plugin.")

set(CPACK_DEBIAN_TOOL_PACKAGE_NAME teliera)
set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION utils)
# Printing and drawing start Qt on its offscreen platform.
set(CPACK_DEBIAN_TOOL_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_TOOL_DESCRIPTION "warping and weaving notes: command-line tool
The teliera command reads warping and weaving notes and writes them as NODUX,
expansions, XML, colour totals and WIF files, compresses expansions into notes,
and prints or draws notes to PDF and PNG files.")

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME teliera-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_DEMO_DESCRIPTION "warping and weaving notes: editor
A desktop editor of warping and weaving notes built on the Teliera widget:
it opens, edits, prints and exports notes, with a print preview.")

include(CPack)
