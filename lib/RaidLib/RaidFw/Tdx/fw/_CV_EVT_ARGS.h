/*
 * Overlays the argument layouts on the same 96 bytes, so a reader looks at the record's argType
 * first and then reads the union member that belongs to that kind. Two 4-byte reference structs,
 * one for a drive and one for a logical drive, recur inside the members. The asserts at the end
 * check offsets from the start of the block, while their messages give the offset in the whole
 * record, which is 32 higher.
 */
#pragma once
// The argument block of an event record (the 96 bytes at offset 32 of a
// _CV_EVT_DETAIL), one member per kind of argument; the record's argType
// tells which member holds. Offsets here are from the start of the block.
#include <cstddef>
#include <cstdint>

#include "_CV_LD_PROPERTIES.h"
#include "_CV_PD_ADDRESS.h"
#include "_CV_SPARE.h"

// A drive as an event names it.
struct _CV_EVT_ARG_PD {
    std::uint16_t deviceId;
    std::uint8_t enclIndex;
    std::uint8_t slotNumber;
};
static_assert(sizeof(_CV_EVT_ARG_PD) == 4, "_CV_EVT_ARG_PD is 4 bytes");

// A logical drive as an event names it.
struct _CV_EVT_ARG_LD {
    std::uint16_t targetId;
    std::uint8_t ldIndex;
    std::uint8_t flags;
};
static_assert(sizeof(_CV_EVT_ARG_LD) == 4, "_CV_EVT_ARG_LD is 4 bytes");

// The kinds of argument block (the record's argType). Kinds 7, 14 and
// 30 to 33 carry no argument this program reads.
enum _CV_EVT_ARG_TYPE : std::uint8_t {
    // The values are the numbers found in the argType byte, so they are written out and the gaps
    // between them must stay.
    kEvtArgNone = 0,
    kEvtArgCdbSense = 1,
    kEvtArgLd = 2,
    kEvtArgLdCount = 3,
    kEvtArgLdLba = 4,
    kEvtArgLdOwner = 5,
    kEvtArgLdLbaPdLba = 6,
    kEvtArgLdState = 8,
    kEvtArgLdStrip = 9,
    kEvtArgPd = 10,
    kEvtArgPdErr = 11,
    kEvtArgPdLba = 12,
    kEvtArgPdLbaLd = 13,
    kEvtArgPdState = 15,
    kEvtArgPci = 16,
    kEvtArgRate = 17,
    kEvtArgStr = 18,
    kEvtArgTime = 19,
    kEvtArgEcc = 20,
    kEvtArgLdProp = 21,
    kEvtArgPdSpare = 22,
    kEvtArgPdIndex = 23,
    kEvtArgDiagPass = 24,
    kEvtArgDiagFail = 25,
    kEvtArgPdLbaLba = 26,
    kEvtArgPortPhy = 27,
    kEvtArgPdMissing = 28,
    kEvtArgPdAddress = 29,
    kEvtArgPdPathInfo = 34,
    // Repeats the highest kind as an upper bound and is not a kind of its own; a kind added above
    // 34 has to raise it. A value within the bound can still lack an enumerator, such as 7 or 14.
    kEvtArgLast = 34,
};

// The 64-bit members can give this union 8-byte alignment, while _CV_EVT_DETAIL holds the block as
// plain bytes and needs only 4. Copying the 96 bytes into a union avoids a misaligned access.
union _CV_EVT_ARGS {
    struct {
        _CV_EVT_ARG_PD pd;
        // Each length is a byte and can state up to 255, but cdb holds 16 bytes and sense 64, so a
        // reader has to cap both.
        std::uint8_t cdbLength;
        std::uint8_t senseLength;
        std::uint8_t reserved[2];
        std::uint8_t cdb[16];
        std::uint8_t sense[64];
    } cdbSense;
    _CV_EVT_ARG_LD ld;
    struct {
        _CV_EVT_ARG_LD ld;
        std::uint32_t count;
    } ldCount;
    struct {
        // The 64-bit value comes first, which puts ld at 8 rather than at 0 as in ldCount or
        // ldState.
        std::uint64_t lba;
        _CV_EVT_ARG_LD ld;
    } ldLba;
    struct {
        _CV_EVT_ARG_LD ld;
        std::uint32_t prevOwner;
        std::uint32_t newOwner;
    } ldOwner;
    struct {
        // The two 64-bit addresses fill bytes 0 to 15, so ld falls at 16 and pd at 20.
        std::uint64_t ldLba;
        std::uint64_t pdLba;
        _CV_EVT_ARG_LD ld;
        _CV_EVT_ARG_PD pd;
    } ldLbaPdLba;
    struct {
        _CV_EVT_ARG_LD ld;
        std::uint32_t prevState;
        std::uint32_t newState;
    } ldState;
    struct {
        std::uint64_t strip;
        _CV_EVT_ARG_LD ld;
    } ldStrip;
    // The drive is at offset 0 here and in members such as pdErr, pdState and pdMissing, but at 8
    // in pdLba and pdLbaLd, 16 in pdLbaLba and 20 in ldLbaPdLba. The kind must be known before the
    // drive is read.
    _CV_EVT_ARG_PD pd;
    struct {
        _CV_EVT_ARG_PD pd;
        std::uint32_t err;
    } pdErr;
    struct {
        std::uint64_t lba;
        _CV_EVT_ARG_PD pd;
    } pdLba;
    struct {
        std::uint64_t lba;
        // Drive first, logical drive second: the reverse of ldLbaPdLba.
        _CV_EVT_ARG_PD pd;
        _CV_EVT_ARG_LD ld;
    } pdLbaLd;
    struct {
        _CV_EVT_ARG_PD pd;
        std::uint32_t prevState;
        std::uint32_t newState;
    } pdState;
    struct {
        std::uint16_t vendorId;
        std::uint16_t deviceId;
        std::uint16_t subVendorId;
        std::uint16_t subDeviceId;
    } pci;
    std::uint32_t rate;
    // Spans the whole block, so a text of 96 characters has no terminator inside it and reads need
    // that bound.
    char str[96];
    struct {
        std::uint32_t rtc;
        std::uint32_t elapsedSeconds;
    } time;
    struct {
        std::uint32_t ecar;
        std::uint32_t elog;
        char str[64];
    } ecc;
    struct {
        _CV_EVT_ARG_LD ld;
        // Both property blocks are complete, 4 + 32 + 32 = 68 bytes, so comparing prev with
        // newProp field by field shows what changed.
        _CV_LD_PROPERTIES prev;
        _CV_LD_PROPERTIES newProp;
    } ldProp;
    struct {
        _CV_EVT_ARG_PD pd;
        // Stays at 4 only while _CV_SPARE needs no more than 4-byte alignment.
        _CV_SPARE spare;
    } pdSpare;
    struct {
        _CV_EVT_ARG_PD pd;
        std::uint32_t index;
    } pdIndex;
    struct {
        std::uint32_t passCount;
        char str[64];
    } diagPass;
    struct {
        std::uint32_t passCount;
        std::uint32_t offset;
        std::uint8_t goodData;
        std::uint8_t badData;
        // Brings str to 12; in diagPass the text already starts at 4.
        std::uint8_t reserved[2];
        char str[64];
    } diagFail;
    struct {
        std::uint64_t pdLba1;
        std::uint64_t pdLba2;
        _CV_EVT_ARG_PD pd;
    } pdLbaLba;
    struct {
        std::uint32_t port;
        std::uint32_t phy;
    } portPhy;
    struct {
        _CV_EVT_ARG_PD pd;
        std::uint32_t ar;
        std::uint32_t row;
    } pdMissing;
    _CV_PD_ADDRESS pdAddr;
    struct {
        _CV_EVT_ARG_PD pd;
        std::uint32_t path;
    } pdPathInfo;
    // Byte view of the whole block, usable also for a kind that has no member of its own.
    std::uint8_t raw[96];
};
static_assert(sizeof(_CV_EVT_ARGS) == 96, "_CV_EVT_ARGS is 96 bytes");
static_assert(offsetof(_CV_EVT_ARGS, cdbSense.cdbLength) == 4, "cdbLength at 36");
static_assert(offsetof(_CV_EVT_ARGS, cdbSense.senseLength) == 5, "senseLength at 37");
static_assert(offsetof(_CV_EVT_ARGS, cdbSense.cdb) == 8, "cdb at 40");
static_assert(offsetof(_CV_EVT_ARGS, cdbSense.sense) == 24, "sense at 56");
static_assert(offsetof(_CV_EVT_ARGS, ldLba.ld) == 8, "ldLba.ld at 40");
static_assert(offsetof(_CV_EVT_ARGS, ldLbaPdLba.ld) == 16, "ldLbaPdLba.ld at 48");
static_assert(offsetof(_CV_EVT_ARGS, ldLbaPdLba.pd) == 20, "ldLbaPdLba.pd at 52");
static_assert(offsetof(_CV_EVT_ARGS, ldStrip.ld) == 8, "ldStrip.ld at 40");
static_assert(offsetof(_CV_EVT_ARGS, pdLbaLd.ld) == 12, "pdLbaLd.ld at 44");
static_assert(offsetof(_CV_EVT_ARGS, pci.subDeviceId) == 6, "subDeviceId at 38");
static_assert(offsetof(_CV_EVT_ARGS, ecc.str) == 8, "ecc.str at 40");
static_assert(offsetof(_CV_EVT_ARGS, ldProp.prev) == 4, "previous properties at 36");
static_assert(offsetof(_CV_EVT_ARGS, ldProp.newProp) == 36, "new properties at 68");
static_assert(offsetof(_CV_EVT_ARGS, pdSpare.spare) == 4, "spare at 36");
static_assert(offsetof(_CV_EVT_ARGS, diagPass.str) == 4, "diagPass.str at 36");
static_assert(offsetof(_CV_EVT_ARGS, diagFail.goodData) == 8, "goodData at 40");
static_assert(offsetof(_CV_EVT_ARGS, diagFail.str) == 12, "diagFail.str at 44");
static_assert(offsetof(_CV_EVT_ARGS, pdLbaLba.pd) == 16, "pdLbaLba.pd at 48");
static_assert(offsetof(_CV_EVT_ARGS, pdMissing.row) == 8, "row at 40");
static_assert(offsetof(_CV_EVT_ARGS, pdAddr.sasAddr) == 8, "sasAddr at 40");
static_assert(offsetof(_CV_EVT_ARGS, pdPathInfo.path) == 4, "path at 36");
