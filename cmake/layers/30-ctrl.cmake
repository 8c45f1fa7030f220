# Controller model, discovery, command frames and the data provider, with
# exactly one platform binding.
brevant_layer(vx_ctrl DIRS lib/CtrlMgmt lib/DataPro DEPS vx_found)
if(NOT BREVANT_SOLARIS)
  brevant_layer(vx_platform DIRS lib/linux DEPS vx_ctrl ${CMAKE_DL_LIBS})
else()
  add_library(vx_platform INTERFACE)
endif()
target_link_libraries(vx_ctrl PUBLIC vx_platform)

# The Solaris variant is built and tested on Linux: its test builds link a
# stand-in for the device-instance file, the control nodes and the driver's
# ioctl, answered by the simulated controller's firmware model. A build
# without tests (a real Solaris build) contains none of it.
if(BREVANT_SOLARIS)
  option(BREVANT_SOLARIS_TEST_LAYER "Link the Solaris test stand-in for the driver (test builds only)" ${BREVANT_TESTS})
  if(BREVANT_SOLARIS_TEST_LAYER)
    brevant_layer(vx_soltest DIRS tests/solaris/layer DEPS vx_ctrl tarnsim_model)
  endif()
endif()
