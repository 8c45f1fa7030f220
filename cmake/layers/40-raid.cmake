# RAID configuration model: elements, identifiers, data interfaces and the
# RAID manager with its configuration snapshot.
brevant_layer(vx_raid DIRS lib/RaidLib/RaidElem lib/RaidLib/RaidMgmt DEPS vx_ctrl vx_found)
