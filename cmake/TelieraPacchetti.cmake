# The Debian packages that cpack makes from the install components:
#   lib_<module> -> libteliera-<module><SOVERSION>  each shared library, with its shlibs and
#                   symbols
#   dev  -> libteliera-dev  the static libraries, headers, CMake package and Designer plugin
#   tool -> teliera         the teliera command, its manual page and bash completion
#   demo -> teliera-demo    the demo editor, its desktop entry and icon
#   doc  -> libteliera-doc  the API reference, when Doxygen made it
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

# One package for each shared library, named after its SONAME; the programs of the other
# packages link them, and dpkg-shlibdeps finds them where the build tree holds them.
teliera_moduli_condivisi(condivisi)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# A 0.x release breaks its interface with each minor version, which the SONAME then names.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(dipendenze_dev "")
foreach(modulo IN LISTS condivisi)
    teliera_pacchetto_libreria(${modulo} nome)
    string(TOUPPER lib_${modulo} componente)
    list(APPEND CPACK_COMPONENTS_ALL lib_${modulo})
    set(CPACK_DEBIAN_${componente}_PACKAGE_NAME ${nome})
    set(CPACK_DEBIAN_${componente}_PACKAGE_SECTION libs)
    # The loader's cache refreshed by dpkg's trigger, not by the scripts cpack would write.
    set(CPACK_DEBIAN_${componente}_PACKAGE_CONTROL_EXTRA
        ${PROJECT_SOURCE_DIR}/packaging/libreria/triggers
        ${PROJECT_SOURCE_DIR}/packaging/libreria/postinst
        ${PROJECT_SOURCE_DIR}/packaging/libreria/postrm)
    if(DPKG_GENSYMBOLS)
        list(APPEND CPACK_DEBIAN_${componente}_PACKAGE_CONTROL_EXTRA
             ${PROJECT_BINARY_DIR}/packaging/simboli/${nome}/symbols)
    endif()
    set(CPACK_DEBIAN_${componente}_DESCRIPTION "warping and weaving notes: ${modulo} library
The shared library teliera_${modulo} of Teliera, the C++ libraries of warping
and weaving notes: the note model with its XML and NODUX forms, printing, and
the Teliera Qt widget that shows and edits a note.")
    get_target_property(cartella teliera_${modulo} BINARY_DIR)
    list(APPEND CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${cartella})
    list(APPEND dipendenze_dev "${nome} (= ${PROJECT_VERSION})")
    # dpkg-shlibdeps finds the libraries of the build tree but knows no package of theirs: each
    # package names the Teliera libraries its own links.
    get_property(usati GLOBAL PROPERTY TELIERA_USA_${modulo})
    set(dipendenze "")
    foreach(usato IN LISTS usati)
        if(DEFINED pacchetto_${usato})
            list(APPEND dipendenze "${pacchetto_${usato}} (= ${PROJECT_VERSION})")
        endif()
    endforeach()
    list(JOIN dipendenze ", " dipendenze)
    set(CPACK_DEBIAN_${componente}_PACKAGE_DEPENDS "${dipendenze}")
    set(pacchetto_${modulo} ${nome})
endforeach()
# The programs link them all (teliera-grafica the control, and through it the rest).
set(dipendenze_programmi ${dipendenze_dev})
list(APPEND dipendenze_programmi qt6-qpa-plugins)
list(JOIN dipendenze_programmi ", " dipendenze_programmi)
list(APPEND dipendenze_dev libpng-dev qt6-base-dev)
list(JOIN dipendenze_dev ", " dipendenze_dev)

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libteliera-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# find_package(Teliera) finds these in turn.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "${dipendenze_dev}")
set(CPACK_DEBIAN_DEV_DESCRIPTION "warping and weaving notes: development files
The development files of the Teliera libraries: their headers, the static
helper libraries, the CMake package (find_package(Teliera)), the pkg-config
files and the Qt Designer plugin.")

if(TELIERA_BUILD_DOCS)
    list(APPEND CPACK_COMPONENTS_ALL doc)
    set(CPACK_DEBIAN_DOC_PACKAGE_NAME libteliera-doc)
    set(CPACK_DEBIAN_DOC_PACKAGE_SECTION doc)
    set(CPACK_DEBIAN_DOC_PACKAGE_ARCHITECTURE all)
    set(CPACK_DEBIAN_DOC_PACKAGE_SHLIBDEPS OFF)
    set(CPACK_DEBIAN_DOC_DESCRIPTION "warping and weaving notes: API reference
The reference of the Teliera C++ libraries, made by Doxygen from the comments
of their public headers, as HTML pages.")
endif()

set(CPACK_DEBIAN_TOOL_PACKAGE_NAME teliera)
set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION utils)
# Printing and drawing start Qt on its offscreen platform.
set(CPACK_DEBIAN_TOOL_PACKAGE_DEPENDS "${dipendenze_programmi}")
set(CPACK_DEBIAN_TOOL_DESCRIPTION "warping and weaving notes: command-line tool
The teliera command reads warping and weaving notes and writes them as NODUX,
expansions, XML, colour totals and WIF files, compresses expansions into notes,
and prints or draws notes to PDF and PNG files.")

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME teliera-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS "${dipendenze_programmi}")
set(CPACK_DEBIAN_DEMO_DESCRIPTION "warping and weaving notes: editor
A desktop editor of warping and weaving notes built on the Teliera widget:
it opens, edits, prints and exports notes, with a print preview.")

include(CPack)
