# Command-line front end: parsers and parsed objects (vx_parser); over them
# the manager, the processors and the app-side controller wrappers
# (vx_front). Parsers and processors register themselves at start-up, so
# these layers are always linked whole.
brevant_layer(vx_parser
  DIRS app/Parser app/Parser/PrsdObj
  DEPS vx_tknzer vx_raid vx_found)
brevant_layer(vx_front
  DIRS app/Vxm app/CpMgmt/CmdPro app/CpMgmt/CpCtMgmt
  DEPS vx_parser vx_tknzer vx_tdx vx_raid vx_platform vx_ctrl vx_found)
# The release as the program prints it (BrevantVersion.h).
target_include_directories(vx_front PRIVATE ${CMAKE_BINARY_DIR}/generated)
