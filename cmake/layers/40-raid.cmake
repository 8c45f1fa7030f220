# RAID configuration model: elements, identifiers, data interfaces and the
# RAID manager with its configuration snapshot, and the firmware records
# its interfaces carry. The firmware data interface (vx_tdx) sits above it
# and registers its data provider's creator at start-up.
brevant_layer(vx_raid
  DIRS lib/RaidLib/RaidElem lib/RaidLib/RaidMgmt
  INCLUDES lib/RaidLib/RaidFw/Tdx/fw
  DEPS vx_ctrl vx_ost)
