// Controller-type ids: class type ids, type lists, the factory index and the
// answers of detect functions all use this numbering.
#ifndef CTTYPES_H
#define CTTYPES_H

const unsigned short MAX_NUMBER_OF_CONTROLLER_TYPES = 32;
const unsigned short GENERIC_CONTROLLER = 0;
const unsigned short OEM_CONTROLLER = 1;
const unsigned short PROTOCOL_CONTROLLER = 2;
const unsigned short HARBEL_CONTROLLER = 3;
const unsigned short ZEV_CONTROLLER = 4;
const unsigned short SAS_CONTROLLER = 5;
const unsigned short HARBEL_SAS_CONTROLLER = 6;
const unsigned short ZEV_SAS_CONTROLLER = 7;
const unsigned short HARBEL_SAS_FYLE5_CONTROLLER = 8;
const unsigned short ZEV_SCSI_BRISA_CONTROLLER = 9;
const unsigned short RAID_CONTROLLER = 10;
const unsigned short HWR_CONTROLLER = 11;
const unsigned short SWR5_CONTROLLER = 12;
const unsigned short ZEV_SAS_SWR5_CONTROLLER = 13;
const unsigned short SLIR2_CONTROLLER = 14;
const unsigned short INVALID_CONTROLLER_TYPE = 255;

#endif
