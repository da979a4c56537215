# The API reference: Doxygen over the public headers' comments, built with the libraries when
# Doxygen is installed, a warning stopping the build; installed by the libteliera-doc package.
find_package(Doxygen QUIET)
option(TELIERA_BUILD_DOCS "Build the API reference with Doxygen (target docs)" ${DOXYGEN_FOUND})
if(NOT TELIERA_BUILD_DOCS)
    return()
endif()
if(NOT DOXYGEN_FOUND)
    message(FATAL_ERROR "TELIERA_BUILD_DOCS needs Doxygen")
endif()
set(DOXYGEN_PROJECT_NAME Teliera)
set(DOXYGEN_PROJECT_BRIEF "Warping and weaving notes: the model, the printout and the Qt widget")
set(DOXYGEN_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/docs)
set(DOXYGEN_WARN_AS_ERROR YES)
# Every public member has its line (a missing one stops the build too); its parameters are
# named in the text, not one by one.
set(DOXYGEN_WARN_IF_UNDOCUMENTED YES)
set(DOXYGEN_HAVE_DOT NO)
set(DOXYGEN_GENERATE_TREEVIEW NO)
set(DOXYGEN_SEARCHENGINE NO)
set(DOXYGEN_QUIET YES)
set(DOXYGEN_FULL_PATH_NAMES YES)
set(DOXYGEN_STRIP_FROM_PATH ${PROJECT_SOURCE_DIR}/include)
set(DOXYGEN_STRIP_FROM_INC_PATH ${PROJECT_SOURCE_DIR}/include)
# What moc and the export headers read: Doxygen takes the declarations without them.
set(DOXYGEN_MACRO_EXPANSION YES)
set(DOXYGEN_EXPAND_ONLY_PREDEF YES)
set(DOXYGEN_PREDEFINED "Q_OBJECT=" "Q_INVOKABLE=" "Q_PROPERTY(x)=" "signals=public"
    "TELIERA_MODEL_EXPORT=" "TELIERA_NODUX_EXPORT=" "TELIERA_QTPLATFORM_EXPORT="
    "TELIERA_PRINT_EXPORT=" "TELIERA_CONTROL_EXPORT=")
set(DOXYGEN_EXCLUDE_PATTERNS "*_export.h")
doxygen_add_docs(docs ${PROJECT_SOURCE_DIR}/include/teliera ALL
                 COMMENT "The API reference, from the public headers")
install(DIRECTORY ${PROJECT_BINARY_DIR}/docs/html
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/libteliera-doc COMPONENT doc)
