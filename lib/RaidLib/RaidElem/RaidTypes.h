#ifndef RAIDTYPES_H
#define RAIDTYPES_H

// Fixed-width unsigned integers used by every element interface of the RAID
// model. Sizes and block positions are U64 counts of 512-byte blocks.
typedef unsigned char U8;
typedef unsigned short U16;
typedef unsigned int U32;
typedef unsigned long long U64;

#endif
