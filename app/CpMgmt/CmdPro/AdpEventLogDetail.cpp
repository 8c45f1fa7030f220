// The event-log file's block of one event record (AdpEventLogCp).
#include <cstring>
#include <ctime>
#include <string>

#include "AdapterDataTdx.h"
#include "AdpEventLogCp.h"
#include "apstring.h"
#include "VxUtil.h"
#include "_CV_EVT_ARGS.h"
#include "_CV_EVT_DETAIL.h"

namespace {

// A controller time stamp (seconds since 2000-01-01 00:00:00 local time) as
// the C library's asctime text, in local standard time: a stamp that falls
// in summer time is taken back by the daylight-saving offset. False when
// the C library cannot convert it.
bool controllerTimeText(std::uint32_t stamp, char (&text)[32]) {
    // The base and the 32-bit stamp are added as time_t, so the sum is an ordinary C library time
    // that localtime_r can break down.
    const std::time_t base = AdapterDataTdx::y2kTime();
    std::time_t t = base + static_cast<std::time_t>(stamp);
    std::tm local;
    if (localtime_r(&t, &local) == nullptr) return false;
    // The first conversion serves to learn whether the instant falls in summer time. Zero
    // (standard time) and a negative value (unknown) both keep the result as it is.
    if (local.tm_isdst > 0) {
        // With an offset of 3600, a stamp that first converts to 14:00 in July is converted again
        // one hour earlier and shown as 13:00. The sum is rebuilt from the base because the whole
        // broken-down time, date included, has to follow the shift.
        t = base + static_cast<std::time_t>(stamp) - AdpEventLogCp::CalcdstInSec();
        if (localtime_r(&t, &local) == nullptr) return false;
    }
    // asctime_r writes 26 bytes for a four-digit year, final newline and NUL included, so 32 are
    // enough: a 32-bit count of seconds from 2000 ends in the year 2136. The text brings its own
    // newline into the message.
    return asctime_r(&local, text) != nullptr;
}

// A text field of an event record as the event file may hold it: up to its
// first NUL, never past its width, each byte outside 0x20-0x7E as '?'
// (fieldText), as on the screen and in the print file, so that a firmware
// text starts no escape sequence for whoever reads the file and no line of
// its own for the scripts that parse it.
template <std::size_t N>
std::string shown(const char (&field)[N]) {
    // N is deduced from the array itself, so the width passed on matches the field; a plain
    // pointer would not compile here.
    return fieldText(field, N);
}

}  // namespace

int AdpEventLogCp::CalcdstInSec() { return static_cast<int>(AdapterDataTdx::getdstInSec()); }

// Hands back the result of the write unchanged. writeArgs relies on that, as it tests for a
// nonzero value to stop early.
int AdpEventLogCp::printPdDetails(const _CV_EVT_ARG_PD* pd, FileHandle* file) {
    return FPRINT_MESSAGE(file, 0x34024, static_cast<int>(pd->deviceId), static_cast<int>(pd->enclIndex),
                          static_cast<int>(pd->slotNumber));
}

int AdpEventLogCp::printLdDetails(const _CV_EVT_ARG_LD* ld, FileHandle* file) {
    return FPRINT_MESSAGE(file, 0x34025, static_cast<int>(ld->targetId));
}

namespace {

// Writes the lines of one argument block; -1 at the first failed write.
int writeArgs(std::uint8_t argType, const _CV_EVT_ARGS& a, FileHandle* f) {
    // These helpers return the result of their write, so the cases below can chain them with ||
    // and stop at the first failure.
    auto pd = [f](const _CV_EVT_ARG_PD& r) { return AdpEventLogCp::printPdDetails(&r, f); };
    auto ld = [f](const _CV_EVT_ARG_LD& r) { return AdpEventLogCp::printLdDetails(&r, f); };
    // Gives 64-bit values one argument type, whether the platform defines uint64_t as unsigned
    // long or as unsigned long long.
    auto u64 = [](std::uint64_t v) { return static_cast<unsigned long long>(v); };
    auto props = [f](const _CV_LD_PROPERTIES& p) {
        return FPRINT_MESSAGE(f, 0x3401b, static_cast<int>(p.accessPolicy), static_cast<int>(p.currentCachePolicy),
                              static_cast<int>(p.defaultCachePolicy), static_cast<int>(p.diskCachePolicy),
                              shown(p.name).c_str(), static_cast<int>(p.noBGI));
    };
    // Every byte written in full, whatever the length fields say.
    auto bytes = [f](const std::uint8_t* b, std::size_t n) {
        // One message per byte. The callers pass the sizeof of the array, which keeps the loop
        // inside the record even if its stored length is larger.
        for (std::size_t k = 0; k < n; ++k)
            if (FPRINT_MESSAGE(f, 0x4, static_cast<unsigned int>(b[k])) != 0) return -1;
        return 0;
    };
    // argType alone decides which member of the argument block is read, so each case must touch
    // only the member of its own kind. The order of the calls within a case is the order of the
    // lines in the file.
    switch (argType) {
        case kEvtArgNone:
            return FPRINT_MESSAGE(f, 0x34009);
        case kEvtArgCdbSense:
            // The chain runs from left to right: drive, CDB length, CDB bytes, sense length, and
            // then the sense bytes in the return. The lengths are printed as stored and do not
            // limit the bytes.
            if (pd(a.cdbSense.pd) != 0 || FPRINT_MESSAGE(f, 0x3400b, static_cast<int>(a.cdbSense.cdbLength)) != 0 ||
                bytes(a.cdbSense.cdb, sizeof a.cdbSense.cdb) != 0 ||
                FPRINT_MESSAGE(f, 0x3400c, static_cast<int>(a.cdbSense.senseLength)) != 0)
                return -1;
            return bytes(a.cdbSense.sense, sizeof a.cdbSense.sense);
        case kEvtArgLd:
            return ld(a.ld);
        case kEvtArgLdCount:
            // For this kind, as for the block address and the owner change below, the number comes
            // before the logical drive.
            if (FPRINT_MESSAGE(f, 0x3400a, static_cast<int>(a.ldCount.count)) != 0) return -1;
            return ld(a.ldCount.ld);
        case kEvtArgLdLba:
            if (FPRINT_MESSAGE(f, 0x3400d, u64(a.ldLba.lba)) != 0) return -1;
            return ld(a.ldLba.ld);
        case kEvtArgLdOwner:
            if (FPRINT_MESSAGE(f, 0x34011, static_cast<int>(a.ldOwner.prevOwner),
                               static_cast<int>(a.ldOwner.newOwner)) != 0)
                return -1;
            return ld(a.ldOwner.ld);
        case kEvtArgLdLbaPdLba:
            // Both block addresses are written first, then the logical drive, then the physical
            // one; the two addresses use different messages.
            if (FPRINT_MESSAGE(f, 0x3400e, u64(a.ldLbaPdLba.ldLba)) != 0 ||
                FPRINT_MESSAGE(f, 0x36064, u64(a.ldLbaPdLba.pdLba)) != 0 || ld(a.ldLbaPdLba.ld) != 0)
                return -1;
            return pd(a.ldLbaPdLba.pd);
        case kEvtArgLdState:
            // Here the drive comes first and the values follow, the reverse of the count, address
            // and owner kinds.
            if (ld(a.ldState.ld) != 0) return -1;
            return FPRINT_MESSAGE(f, 0x34012, static_cast<int>(a.ldState.prevState),
                                  static_cast<int>(a.ldState.newState));
        case kEvtArgLdStrip:
            if (ld(a.ldStrip.ld) != 0) return -1;
            return FPRINT_MESSAGE(f, 0x3400f, u64(a.ldStrip.strip));
        case kEvtArgPd:
            return pd(a.pd);
        case kEvtArgPdErr:
            if (pd(a.pdErr.pd) != 0) return -1;
            return FPRINT_MESSAGE(f, 0x34013, static_cast<int>(a.pdErr.err));
        case kEvtArgPdLba:
            if (pd(a.pdLba.pd) != 0) return -1;
            return FPRINT_MESSAGE(f, 0x3400d, u64(a.pdLba.lba));
        case kEvtArgPdLbaLd:
            if (pd(a.pdLbaLd.pd) != 0 || ld(a.pdLbaLd.ld) != 0) return -1;
            return FPRINT_MESSAGE(f, 0x3400d, u64(a.pdLbaLd.lba));
        // This kind writes nothing and still succeeds, unlike the default case, which leaves a
        // line.
        case 14:
            return 0;
        case kEvtArgPdState:
            if (pd(a.pdState.pd) != 0) return -1;
            return FPRINT_MESSAGE(f, 0x34012, static_cast<int>(a.pdState.prevState),
                                  static_cast<int>(a.pdState.newState));
        case kEvtArgPci:
            return FPRINT_MESSAGE(
                f, 0x34014, static_cast<unsigned int>(a.pci.vendorId), static_cast<unsigned int>(a.pci.deviceId),
                static_cast<unsigned int>(a.pci.subVendorId), static_cast<unsigned int>(a.pci.subDeviceId));
        case kEvtArgRate:
            return FPRINT_MESSAGE(f, 0x34015, static_cast<int>(a.rate));
        case kEvtArgStr:
            return FPRINT_MESSAGE(f, 0x34016, shown(a.str).c_str());
        case kEvtArgTime: {
            if (FPRINT_MESSAGE(f, 0x34017, static_cast<int>(a.time.elapsedSeconds)) != 0) return -1;
            char text[32];
            // A clock value that cannot be converted is not a failed write: the block ends after
            // the elapsed seconds with 0.
            if (!controllerTimeText(a.time.rtc, text)) return 0;
            return FPRINT_MESSAGE(f, 0x34005, text);
        }
        case kEvtArgEcc:
            return FPRINT_MESSAGE(f, 0x34018, static_cast<unsigned int>(a.ecc.ecar),
                                  static_cast<unsigned int>(a.ecc.elog), shown(a.ecc.str).c_str());
        case kEvtArgLdProp:
            // The same helper prints both property sets, so the messages before each are what
            // tells the previous set from the new one.
            if (ld(a.ldProp.ld) != 0 || FPRINT_MESSAGE(f, 0x34019) != 0 || props(a.ldProp.prev) != 0 ||
                FPRINT_MESSAGE(f, 0x3401a) != 0)
                return -1;
            return props(a.ldProp.newProp);
        case kEvtArgPdSpare: {
            const _CV_SPARE& s = a.pdSpare.spare;
            // Each flag gives its word or an empty string, so the message gets three texts
            // whatever the bits are. With the dedicated and affinity bits set they are
            // "Dedicated", "" and "Enclosure Affinity".
            if (pd(a.pdSpare.pd) != 0 ||
                FPRINT_MESSAGE(f, 0x3401c, (s.spareType & _CV_SPARE::kIsDedicated) ? "Dedicated" : "",
                               (s.spareType & _CV_SPARE::kIsRevertible) ? "Revertible" : "",
                               (s.spareType & _CV_SPARE::kIsEnclAffinity) ? "Enclosure Affinity" : "") != 0)
                return -1;
            // The record names at most 16 arrays, whatever its count says.
            const unsigned int arrays = s.arrayCount < 16 ? s.arrayCount : 16;
            // A stored count of 20 writes 16 references and a count of 0 writes none; the message
            // after the loop follows in both cases.
            for (unsigned int k = 0; k < arrays; ++k)
                if (FPRINT_MESSAGE(f, 0x3, static_cast<int>(s.arrayRef[k])) != 0) return -1;
            return FPRINT_MESSAGE(f, 0x2);
        }
        case kEvtArgPdIndex:
            if (pd(a.pdIndex.pd) != 0) return -1;
            return FPRINT_MESSAGE(f, 0x3401d, static_cast<long>(a.pdIndex.index));
        case kEvtArgDiagPass:
            return FPRINT_MESSAGE(f, 0x3401e, static_cast<long>(a.diagPass.passCount), shown(a.diagPass.str).c_str());
        case kEvtArgDiagFail:
            return FPRINT_MESSAGE(f, 0x3401f, static_cast<long>(a.diagFail.passCount),
                                  static_cast<long>(a.diagFail.offset), static_cast<int>(a.diagFail.goodData),
                                  static_cast<int>(a.diagFail.badData), shown(a.diagFail.str).c_str());
        case kEvtArgPdLbaLba:
            if (pd(a.pdLbaLba.pd) != 0) return -1;
            return FPRINT_MESSAGE(f, 0x34020, u64(a.pdLbaLba.pdLba1), u64(a.pdLbaLba.pdLba2));
        case kEvtArgPortPhy:
            return FPRINT_MESSAGE(f, 0x34021, static_cast<unsigned long>(a.portPhy.port),
                                  static_cast<unsigned long>(a.portPhy.phy));
        case kEvtArgPdMissing:
            if (pd(a.pdMissing.pd) != 0) return -1;
            return FPRINT_MESSAGE(f, 0x34022, static_cast<unsigned long>(a.pdMissing.ar),
                                  static_cast<unsigned long>(a.pdMissing.row));
        case kEvtArgPdAddress:
            // The first SAS address shares a message with the device, enclosure and slot numbers.
            // The second has its own and is written even when it is zero.
            if (FPRINT_MESSAGE(f, 0x34010, static_cast<int>(a.pdAddr.deviceId), static_cast<int>(a.pdAddr.enclDeviceId),
                               static_cast<int>(a.pdAddr.enclIndex), static_cast<int>(a.pdAddr.slotNumber),
                               u64(a.pdAddr.sasAddr[0])) != 0)
                return -1;
            return FPRINT_MESSAGE(f, 0x36061, u64(a.pdAddr.sasAddr[1]));
        case kEvtArgPdPathInfo:
            return FPRINT_MESSAGE(f, 0x36044, static_cast<int>(a.pdPathInfo.path));
        // An unlisted kind is reported in the file and counts as success unless that write fails,
        // so a newer firmware's record does not look like a file error.
        default:
            // Kinds 7 and 30 to 33, and kinds this program does not know.
            return FPRINT_MESSAGE(f, 0x34023);
    }
}

}  // namespace

int AdpEventLogCp::printEventDetail(const _CV_EVT_DETAIL* event, FileHandle* file) {
    if (FPRINT_MESSAGE(file, 0x34003, static_cast<unsigned int>(event->seqNum)) != 0) return -1;
    // A high byte of 0xFF marks a stamp that is no calendar time; its low 24 bits are printed as a
    // number, so 0xFF00003C gives 60. The test must come before the conversion, which would turn
    // such a stamp into a date in 2135.
    if ((event->timeStamp >> 24) == 0xFFu) {
        if (FPRINT_MESSAGE(file, 0x34004, static_cast<int>(event->timeStamp & 0xFFFFFFu)) != 0) return -1;
    } else {
        char text[32];
        // As -1 stands for a failed write, a stamp that cannot be converted ends the block after
        // the sequence number with 0.
        if (!controllerTimeText(event->timeStamp, text)) return 0;
        if (FPRINT_MESSAGE(file, 0x34005, text) != 0) return -1;
    }
    if (FPRINT_MESSAGE(file, 0x34006, static_cast<unsigned int>(event->code), static_cast<int>(event->eventClass),
                       static_cast<unsigned int>(event->locale)) != 0 ||
        FPRINT_MESSAGE(file, 0x34007, shown(event->description).c_str()) != 0 || FPRINT_MESSAGE(file, 0x34008) != 0)
        return -1;
    // The record holds its arguments as raw storage. Copying them into a local object gives the
    // right alignment and avoids reading them through a cast pointer; event->args must hold at
    // least sizeof args bytes.
    _CV_EVT_ARGS args;
    std::memcpy(&args, event->args, sizeof args);
    return writeArgs(event->argType, args, file);
}
