// The block of text that describes one logical drive: a short form for an
// SSD-cache logical drive and the full form for every other one. Built from
// the logical drive's loaded records, its capacity and member drives, the
// adapter's capabilities and two direct controller reads.
#ifndef VDDESCRIPTIONTDX_H
#define VDDESCRIPTIONTDX_H

#include <cstdint>
#include <string>

#include "OstString.h"
#include "RaidTypes.h"

class Adapter;
class VdDataTdx;
struct _CV_LD_TARGETID_LIST;

class VdDescriptionTdx {
public:
    explicit VdDescriptionTdx(VdDataTdx& vd) : vd_(vd) {}

    // The description, or an empty text when the logical drive's records,
    // the controller's answers or its RAID level do not allow one.
    string render();

    // Texts of single values, as the description shows them.
    static std::string sizeText(std::uint64_t blocks, std::uint16_t blockSize);
    static std::string stripText(std::uint8_t stripeCode, std::uint16_t blockSize);
    static const char* stateText(std::uint8_t state);
    static std::string cachePolicyText(std::uint8_t policy);
    // A power-saving policy code as the logical-drive pages and the
    // controller's setter show it (the one decoder of these codes; an
    // unknown code shows as ""). With `maxWithCache` code 6 is maximum
    // saving without caching.
    static const char* powerPolicyText(std::uint8_t policy, bool maxWithCache);

private:
    // The two forms, given the reported RAID level and the block size of
    // the first member drive present.
    bool renderQuicktier(std::string& text, const _CV_LD_TARGETID_LIST* associated, U8 level, U16 blockSize);
    bool renderFull(std::string& text, Adapter& adapter, const _CV_LD_TARGETID_LIST* associated, U8 level,
                    U16 blockSize);

    VdDataTdx& vd_;
};

#endif
