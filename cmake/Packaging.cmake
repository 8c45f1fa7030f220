# Debian packages of what `cmake --install` installs, one per component:
#
#   cpack --config build/CPackConfig.cmake -G DEB
#
#   brevant_<version>_<arch>.deb            the program (component program)
#   brevant-simulator_<version>_<arch>.deb  the simulated controller's library
#                                           (component simulator), needs brevant
#
# The version is the program's own (project() in CMakeLists.txt). Packaged
# as the build stands: build the program and the library first.
#
# Two packagings of one commit give the same bytes, in any build directory
# (the objects name no directory of the build, cmake/Layers.cmake): every
# time in them is SOURCE_DATE_EPOCH, by default the time of the last commit,
# else the release date, said so (cmake/PackageTimes.cmake, read by cpack).
set(CPACK_PACKAGE_NAME brevant)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Corvane")
set(CPACK_PACKAGE_CONTACT "${BREVANT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BREVANT_MAINTAINER}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_COMPONENTS_ALL program)
if(NOT BREVANT_SOLARIS)
  list(APPEND CPACK_COMPONENTS_ALL simulator)
endif()
# Each package's description: its summary line, then the long text.
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "Command-line tool for Corvane SAS/SATA RAID controllers
Manages the controllers, their drives and logical drives, one command per
run. It loads the controller-access library (Tarnlib) from
${BREVANT_LIBRARY_DIR}.")
set(CPACK_COMPONENT_SIMULATOR_DESCRIPTION "Simulated Corvane RAID controller for trying Brevant
A controller-access library in place of the real one, answering from a
simulated machine kept in a state file. For demonstration and test machines
only: it stands where the real library goes.")
set(CPACK_COMPONENT_SIMULATOR_DEPENDS program)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION admin)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME brevant)
set(CPACK_DEBIAN_SIMULATOR_PACKAGE_NAME brevant-simulator)

configure_file(${PROJECT_SOURCE_DIR}/cmake/PackageTimes.cmake.in ${CMAKE_BINARY_DIR}/PackageTimes.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/PackageTimes.cmake)

include(CPack)
