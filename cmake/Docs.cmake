# What the packages and `cmake --install` carry besides the programs: the
# manual page brevant(8), made at build time from the help texts the
# program prints (app/manpage/ManPage.cpp), and each package's copyright
# file and changelog under share/doc/<package>/.
set(BREVANT_MAINTAINER "Brevant developers <brevant@corvane.example>")
set(_doc ${CMAKE_BINARY_DIR}/doc)
find_program(BREVANT_GZIP gzip REQUIRED)

# The changelog's date in the form Debian wants ("Tue, 09 Jun 2026
# 00:00:00 +0000"), from the release date ("Jun 09, 2026").
string(REGEX MATCH "^([A-Z][a-z][a-z]) ([0-9]+), ([0-9]+)$" _m "${BREVANT_RELEASE_DATE}")
if(NOT _m)
  message(FATAL_ERROR "BREVANT_RELEASE_DATE must read like \"Jun 09, 2026\": ${BREVANT_RELEASE_DATE}")
endif()
set(_mon ${CMAKE_MATCH_1})
math(EXPR _day "${CMAKE_MATCH_2}")
set(_year ${CMAKE_MATCH_3})
set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND _months ${_mon} _mi)
math(EXPR _month "${_mi} + 1")
# Day of the week (Sakamoto's method): 0 is Sunday.
set(_t 0 3 2 5 0 3 5 1 4 6 2 4)
list(GET _t ${_mi} _tm)
set(_y ${_year})
if(_month LESS 3)
  math(EXPR _y "${_y} - 1")
endif()
math(EXPR _wd "(${_y} + ${_y} / 4 - ${_y} / 100 + ${_y} / 400 + ${_tm} + ${_day}) % 7")
set(_days Sun Mon Tue Wed Thu Fri Sat)
list(GET _days ${_wd} _wday)
if(_day LESS 10)
  set(_day "0${_day}")
endif()
set(BREVANT_CHANGELOG_DATE "${_wday}, ${_day} ${_mon} ${_year} 00:00:00 +0000")
# The same date in seconds since 1970 (UTC midnight), the packages' times
# when the source tree's last commit cannot be read (cmake/PackageTimes.cmake):
# days since 1 March of year 0, less those up to 1 January 1970.
set(_cy ${_year})
if(_month LESS 3)
  math(EXPR _cy "${_cy} - 1")
endif()
math(EXPR _yday "(153 * ((${_month} + 9) % 12) + 2) / 5 + ${_day} - 1")
math(EXPR BREVANT_RELEASE_EPOCH
  "(${_cy} * 365 + ${_cy} / 4 - ${_cy} / 100 + ${_cy} / 400 + ${_yday} - 719468) * 86400")
configure_file(${PROJECT_SOURCE_DIR}/cmake/changelog.in ${_doc}/changelog @ONLY)

add_executable(brevant_manpage ${PROJECT_SOURCE_DIR}/app/manpage/ManPage.cpp
  ${PROJECT_SOURCE_DIR}/app/CpMgmt/CmdPro/helpGeneral.cpp ${PROJECT_SOURCE_DIR}/app/CpMgmt/CmdPro/helpEntries.cpp)
target_link_libraries(brevant_manpage PRIVATE brevant_options vx_ost)
target_include_directories(brevant_manpage PRIVATE ${PROJECT_SOURCE_DIR}/app/CpMgmt/CmdPro
  ${PROJECT_SOURCE_DIR}/app/TknZer)
set_target_properties(brevant_manpage PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

add_custom_command(OUTPUT ${_doc}/brevant.8 ${_doc}/brevant.8.gz
  COMMAND $<TARGET_FILE:brevant_manpage> ${PROJECT_VERSION} ${BREVANT_RELEASE_DATE} > ${_doc}/brevant.8
  COMMAND ${BREVANT_GZIP} -9nc ${_doc}/brevant.8 > ${_doc}/brevant.8.gz
  DEPENDS brevant_manpage
  COMMENT "Manual page brevant(8) from the help texts" VERBATIM)
add_custom_command(OUTPUT ${_doc}/changelog.gz
  COMMAND ${BREVANT_GZIP} -9nc ${_doc}/changelog > ${_doc}/changelog.gz
  DEPENDS ${_doc}/changelog VERBATIM)
set(_docs ${_doc}/brevant.8.gz ${_doc}/changelog.gz)
if(NOT BREVANT_SOLARIS)
  # The firmware image maker's page, installed with the simulator.
  add_custom_command(OUTPUT ${_doc}/tarnsim-fwimage.1.gz
    COMMAND ${BREVANT_GZIP} -9nc ${PROJECT_SOURCE_DIR}/sim/tools/tarnsim-fwimage.1 > ${_doc}/tarnsim-fwimage.1.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/sim/tools/tarnsim-fwimage.1 VERBATIM)
  list(APPEND _docs ${_doc}/tarnsim-fwimage.1.gz)
  install(FILES ${_doc}/tarnsim-fwimage.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT simulator EXCLUDE_FROM_ALL)
  # The simulator's description, with the format of its state files,
  # compressed as Debian keeps documentation of more than 4 kB.
  add_custom_command(OUTPUT ${_doc}/simulator/README.md.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_doc}/simulator
    COMMAND ${BREVANT_GZIP} -9nc ${PROJECT_SOURCE_DIR}/sim/README.md > ${_doc}/simulator/README.md.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/sim/README.md VERBATIM)
  list(APPEND _docs ${_doc}/simulator/README.md.gz)
  install(FILES ${_doc}/simulator/README.md.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/brevant-simulator COMPONENT simulator EXCLUDE_FROM_ALL)
endif()
add_custom_target(brevant_docs DEPENDS ${_docs})
# Building the program builds its manual page, so that installing after
# `--target brevant` finds it.
add_dependencies(brevant brevant_docs)

install(FILES ${_doc}/brevant.8.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man8 COMPONENT program)
set(_packages program brevant)
if(NOT BREVANT_SOLARIS)
  list(APPEND _packages simulator brevant-simulator)
endif()
while(_packages)
  list(POP_FRONT _packages _component _package)
  set(_opt)
  if(_component STREQUAL "simulator")
    set(_opt EXCLUDE_FROM_ALL)
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/copyright ${_doc}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${_package} COMPONENT ${_component} ${_opt})
endwhile()
