# Command-line front end: manager, parsers, parsed objects, processors and
# the app-side controller wrappers. Parsers and processors register
# themselves at start-up, so this layer is always linked whole.
brevant_layer(vx_front
  DIRS app/Vxm app/Parser app/Parser/PrsdObj app/CpMgmt/CmdPro app/CpMgmt/CpCtMgmt
  DEPS vx_tknzer vx_raid vx_tdx vx_ctrl vx_found)
