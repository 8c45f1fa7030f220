# Controller model, discovery, command frames and the data provider; the
# Solaris build's discovery and driver transport are part of it. The Linux
# platform (lib/linux) is a layer above it: it implements the data provider
# and the detection this layer declares, and installs them at start-up.
if(BREVANT_SOLARIS)
  brevant_layer(vx_ctrl DIRS lib/DataPro lib/CtrlMgmt DEPS vx_ost)
  add_library(vx_platform INTERFACE)
  target_link_libraries(vx_platform INTERFACE vx_ctrl)
else()
  brevant_layer(vx_ctrl DIRS lib/DataPro lib/CtrlMgmt DEPS vx_ost)
  brevant_layer(vx_platform DIRS lib/linux INCLUDES lib/linux/packet DEPS vx_ctrl vx_found ${CMAKE_DL_LIBS})
endif()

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

# The platform as a test program links it: whole, so that its start-up
# binding (PlatformBinding) is installed.
add_library(vx_platform_whole INTERFACE)
if(BREVANT_SOLARIS)
  target_link_libraries(vx_platform_whole INTERFACE vx_ctrl)
else()
  target_link_libraries(vx_platform_whole INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,vx_platform>")
endif()
