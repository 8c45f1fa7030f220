// The three text blocks that describe one drive in the drive listings,
// built from its drive-information record and a few further reads (the
// drive's place in the configuration, its identity through the
// pass-through, the adapter's capabilities). Scripts parse these texts:
// every blank and line break is part of the format.
#ifndef PDDESCRIPTIONTDX_H
#define PDDESCRIPTIONTDX_H

#include <cstdint>

#include "OstString.h"
#include "RaidLists.h"
#include "RaidTypes.h"

class Adapter;
class PdDataTdx;
class TdxTextBuffer;
struct _CV_PD_INFO;

class PdDescriptionTdx {
public:
    // `record` is the drive's loaded record; both outlive this object. The
    // drive's position is looked up in `positionsFrom` when given, else in
    // the controller's configuration.
    PdDescriptionTdx(PdDataTdx& drive, const _CV_PD_INFO& record, DgList* positionsFrom = nullptr);

    string block1();
    string block2();
    string block3();

    // The drive's disk group, span and arm: 0 when the drive is a member of
    // a configured array, otherwise non-zero.
    U8 getPdConfigInfo(U8* diskGroup, U8* span, U8* arm);
    // The drive's world-wide name as text into a zeroed buffer of 512 bytes:
    // the SCSI name string of a SAS drive's identification page, the 16 hex
    // digits of a SATA drive's; nothing for other interfaces.
    static void getWWN(const _CV_PD_INFO& record, U8* wwnBuffer);

    static constexpr unsigned kWwnBufferLength = 512;

private:
    // KiB of a block count, by the drive's block size.
    std::uint64_t toKib(std::uint64_t blocks) const;
    void addSize(TdxTextBuffer& text, const char* label, std::uint64_t blocks) const;
    void addConnectedPorts(TdxTextBuffer& text, Adapter* adapter);
    void addInquiryAndFru(TdxTextBuffer& text);
    void addTemperature(TdxTextBuffer& text, Adapter* adapter);
    void addPorts(TdxTextBuffer& text) const;
    void addBridge(TdxTextBuffer& text);
    bool isTape() const;
    // The controller's adapter; null when it cannot be had (the lines its
    // questions guard are left out).
    Adapter* adapterOrNull();

    PdDataTdx& drive_;
    const _CV_PD_INFO& r_;
    DgList* positionsFrom_;
};

#endif
