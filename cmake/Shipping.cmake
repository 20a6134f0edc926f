# How the libraries and the viewer are versioned and installed. One policy
# gives the SONAME, the CMake package's version compatibility and the names of
# the Debian packages, so that they cannot disagree.
#
# While the version is 0.x any minor release may break the ABI, so the SONAME
# carries major.minor (libtorvanel.so.0.1) and find_package accepts the same
# minor version only; from 1.0 on the SONAME carries the major version alone.
if(PROJECT_VERSION_MAJOR EQUAL 0)
  set(TORVANEL_SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
  set(TORVANEL_VERSION_COMPATIBILITY SameMinorVersion)
else()
  set(TORVANEL_SOVERSION ${PROJECT_VERSION_MAJOR})
  set(TORVANEL_VERSION_COMPATIBILITY SameMajorVersion)
endif()

# Install components, each one Debian package: the shared libraries; headers,
# CMake package, pkg-config file and the unversioned .so links; the viewer.
set(TORVANEL_RUNTIME_PACKAGE libtorvanel${TORVANEL_SOVERSION})
set(TORVANEL_DEVELOPMENT_PACKAGE libtorvanel-dev)
set(TORVANEL_VIEWER_PACKAGE quenda)
set(TORVANEL_PACKAGE_PREFIX /usr)

# Libraries carry no RUNPATH: they are found where the system looks, or next to
# the program that loads them, through the program's own (torvanel_ship_program).
file(RELATIVE_PATH TORVANEL_BIN_TO_LIB /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${CMAKE_INSTALL_LIBDIR})

# torvanel_ship_library(<target> EXPORTS <version script> [HEADERS <folder>] [VERSION_HEADER <name>]
#                       [EXPORT_SET <name>])
# Versions the shared library <target> and installs it, with the headers in
# <folder> (a folder that include paths name, such as include/torvanel). The
# linker's version script says which symbols it exports: its public API
# alone. With VERSION_HEADER, also generates the header <name>
# (torvanel/Version.hpp) with the project's version macros. The target goes
# into the CMake package's export set <name>, torvanelTargets unless given.
function(torvanel_ship_library target)
  cmake_parse_arguments(PARSE_ARGV 1 ship "" "EXPORTS;HEADERS;VERSION_HEADER;EXPORT_SET" "")
  if(NOT ship_EXPORT_SET)
    set(ship_EXPORT_SET torvanelTargets)
  endif()
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${TORVANEL_SOVERSION} INSTALL_RPATH "")
  set(exports ${CMAKE_CURRENT_SOURCE_DIR}/${ship_EXPORTS})
  target_link_options(${target} PRIVATE "LINKER:--version-script=${exports}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${exports})
  install(TARGETS ${target} EXPORT ${ship_EXPORT_SET}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
  if(ship_HEADERS)
    install(DIRECTORY ${ship_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
  endif()

  if(ship_VERSION_HEADER)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated-include)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Version.hpp.in ${generated}/${ship_VERSION_HEADER} @ONLY)
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${generated}>)
    get_filename_component(folder ${ship_VERSION_HEADER} DIRECTORY)
    install(FILES ${generated}/${ship_VERSION_HEADER}
      DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder} COMPONENT development)
  endif()
endfunction()

# torvanel_ship_program(<target> [MANUAL <page>] [EXAMPLES <file>...])
# Installs the program <target> as part of the viewer, with a RUNPATH to the
# libraries beside it (under /usr the folder the system searches anyway), its
# manual page <page> (name.section), compressed as Debian keeps them, and
# example files in the viewer's documentation folder.
function(torvanel_ship_program target)
  cmake_parse_arguments(PARSE_ARGV 1 ship "" "MANUAL" "EXAMPLES")
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${TORVANEL_BIN_TO_LIB}")
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT viewer)

  if(ship_MANUAL)
    get_filename_component(page ${ship_MANUAL} NAME)
    string(REGEX MATCH "[^.]+$" section ${page})
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/manual/${page})
    set(compressed ${copy}.gz)
    add_custom_command(OUTPUT ${compressed}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${ship_MANUAL} ${copy}
      COMMAND gzip -9nf ${copy}
      DEPENDS ${ship_MANUAL} VERBATIM)
    add_custom_target(${target}_manual ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT viewer)
  endif()
  if(ship_EXAMPLES)
    install(FILES ${ship_EXAMPLES} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${TORVANEL_VIEWER_PACKAGE}/examples
      COMPONENT viewer)
  endif()
endfunction()
