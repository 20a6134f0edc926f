# Debian packages, split as Debian ships its libraries: `cpack` in the build
# folder makes the runtime libraries, the development files and the viewer,
# each with the licence as its copyright file, and the -dbgsym packages that
# hold the debug info taken out of the stripped binaries.

# Every package's documentation folder holds the licence and the changelog.
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/cmake/debian/changelog ${changelog}
  COMMAND gzip -9nf ${changelog}
  DEPENDS cmake/debian/changelog VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog}.gz)
foreach(component runtime development viewer)
  string(TOUPPER ${component} upper)
  set(package ${TORVANEL_${upper}_PACKAGE})
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${package})
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
    RENAME copyright COMPONENT ${component})
  install(FILES ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development viewer)
set(CPACK_PACKAGING_INSTALL_PREFIX ${TORVANEL_PACKAGE_PREFIX})
set(CPACK_OUTPUT_FILE_PREFIX packages)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "torvanel maintainers <maintainers@users.noreply.c-seed-f74a4e42.example>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CPackProject.cmake)
set(CPACK_DEBIAN_PACKAGE_SOURCE torvanel)

# Dependencies on other packages come from the binaries themselves; those
# between ours, from the components, each on the same version. dpkg-shlibdeps
# finds our own libraries in the runtime component's staging folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ../runtime${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR})
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/triggers)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
set(CPACK_COMPONENT_VIEWER_DEPENDS runtime)

# Stripped binaries; CPack keeps their debug info in -dbgsym packages.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/MendPackages.cmake)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_VIEWER_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "list box of delimited rows drawn in columns
torvanel provides ColumnListBox, an owner-drawn list box whose items are rows
of delimited text, each field drawn in a column of its own, with optional
grid lines and a fixed number of text lines per row.
.
This package holds the shared libraries: the control, the window-system
layer that it is written against, which does its work with Qt 6 Widgets, and
the layer's interop for Qt programs.")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "list box of delimited rows drawn in columns (development files)
torvanel provides ColumnListBox, an owner-drawn list box whose items are rows
of delimited text, each field drawn in a column of its own.
.
This package holds the C++20 headers, the CMake package
(find_package(torvanel)) and the pkg-config file, and for Qt programs the
interop header <platform/qt/IQtWindow.hpp>, the CMake component Qt and the
pkg-config file torvanel-qt, which need Qt 6's development files.")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SUGGESTS qt6-base-dev)
set(CPACK_DEBIAN_VIEWER_DESCRIPTION "viewer of delimited text files as tables
quenda shows a text file of delimited rows as a table in a window: the file's
first line names the delimiter, every further line is one row.")

include(CPack)
