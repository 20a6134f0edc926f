# The CMake package (find_package(torvanel) gives torvanel::torvanel, which
# brings torvanel::platform along; its component Qt gives torvanel::qt) and
# pkg-config files, torvanel and torvanel-qt.
include(CMakePackageConfigHelpers)

set(TORVANEL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/torvanel)
install(EXPORT torvanelTargets NAMESPACE torvanel:: DESTINATION ${TORVANEL_CMAKE_DIR} COMPONENT development)
install(EXPORT torvanelQtTargets NAMESPACE torvanel:: DESTINATION ${TORVANEL_CMAKE_DIR} COMPONENT development)
configure_package_config_file(cmake/torvanelConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/torvanelConfig.cmake
  INSTALL_DESTINATION ${TORVANEL_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/torvanelConfigVersion.cmake
  COMPATIBILITY ${TORVANEL_VERSION_COMPATIBILITY})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/torvanelConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/torvanelConfigVersion.cmake
  DESTINATION ${TORVANEL_CMAKE_DIR} COMPONENT development)

# The prefix is found from where the .pc file lies, so `cmake --install --prefix` works.
file(RELATIVE_PATH TORVANEL_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" TORVANEL_PC_TO_PREFIX ${TORVANEL_PC_TO_PREFIX})
foreach(package torvanel torvanel-qt)
  configure_file(cmake/${package}.pc.in ${CMAKE_CURRENT_BINARY_DIR}/${package}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${package}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)
endforeach()
