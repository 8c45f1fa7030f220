# Controller model, discovery, command frames and the data provider, with
# exactly one platform binding.
brevant_layer(vx_ctrl DIRS lib/CtrlMgmt lib/DataPro DEPS vx_found)
if(NOT BREVANT_SOLARIS)
  brevant_layer(vx_platform DIRS lib/linux DEPS vx_ctrl ${CMAKE_DL_LIBS})
else()
  add_library(vx_platform INTERFACE)
endif()
target_link_libraries(vx_ctrl PUBLIC vx_platform)
