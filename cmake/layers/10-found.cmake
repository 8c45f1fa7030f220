# Foundation library: strings, lists, functors, error words, message
# catalogue, printing, loggers, file and keyboard access.
brevant_layer(vx_found
  DIRS lib/OstUtil lib/OstError lib/Logger
       app/VxUtil app/VxMesg app/VxErrStr app/VxAlStr app/VxDbgStr)

# The Solaris build's progress displays read keys through curses.
if(BREVANT_SOLARIS)
  find_package(Curses REQUIRED)
  target_include_directories(vx_found PRIVATE ${CURSES_INCLUDE_DIRS})
  target_link_libraries(vx_found PUBLIC ${CURSES_LIBRARIES})
endif()
