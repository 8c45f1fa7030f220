# Firmware data interface: the model's data interfaces over firmware records.
brevant_layer(vx_tdx DIRS lib/RaidLib/RaidFw/Tdx DEPS vx_raid vx_ctrl vx_ost)
