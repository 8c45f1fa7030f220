# RAID configuration model and its firmware data interface.
brevant_layer(vx_raid DIRS lib/RaidLib/RaidElem lib/RaidLib/RaidMgmt DEPS vx_ctrl)
brevant_layer(vx_tdx DIRS lib/RaidLib/RaidFw/Tdx DEPS vx_raid vx_ctrl)
target_link_libraries(vx_raid PUBLIC vx_tdx)
