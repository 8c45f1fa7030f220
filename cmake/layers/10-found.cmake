# Foundation library: at the bottom strings, lists, functors, the error
# object, file and keyboard access and the loggers (vx_ost); over them the
# print layer and the message catalogue (vx_found).
brevant_layer(vx_ost DIRS lib/OstUtil lib/OstError lib/Logger)
brevant_layer(vx_found
  DIRS app/VxUtil app/VxMesg app/VxErrStr app/VxAlStr app/VxDbgStr
  DEPS vx_ost)

# The Solaris build's progress displays read keys through curses.
if(BREVANT_SOLARIS)
  find_package(Curses REQUIRED)
  target_include_directories(vx_ost PRIVATE ${CURSES_INCLUDE_DIRS})
  target_link_libraries(vx_ost PUBLIC ${CURSES_LIBRARIES})
endif()
