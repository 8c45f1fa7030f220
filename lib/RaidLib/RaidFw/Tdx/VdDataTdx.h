// Data of one logical drive over the firmware: the logical-drive information
// record (read once on first use), its properties and parameters (taken from
// the configuration record the model was built from, from the information
// record, or owned for a logical drive still to be created) and its spans.
#ifndef VDDATATDX_H
#define VDDATATDX_H

#include <cstdint>

#include "RaidOpForms.h"
#include "VdData.h"
#include "VdOps.h"
#include "VdIdTdx.h"
#include "_CV_LD_INFO.h"
#include "_CV_LD_PARAMETERS.h"
#include "_CV_LD_PROPERTIES.h"
#include "_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS.h"

class VdDataTdx : public VdData {
public:
    // Spans a logical-drive record has room for.
    static constexpr U8 kMaxSpans = 8;

    VdDataTdx(Controller* controller, VdIdTdx* id);
    // A logical drive still to be created: owns zero-filled properties and
    // parameters holding the creation choices.
    VdDataTdx(Controller* controller, VdIdTdx* id, U8 prl, U8 strpSz, U8 currCachePolicy, U8 defCachePolicy,
              U8 encryptionType, U8 powerSavingPolicy);
    ~VdDataTdx() override;

    string toString() override;
    // Each operation of VdOps.h (defined in the VdDataTdx sources).
    BREVANT_VD_OPS(BREVANT_RAID_OP_OVERRIDE)
    int getCvLdInfo();
    int getCvLdProperties();
    int getCvLdParameters();
    // The loaded records (null until loaded); the description text reads
    // them after loading.
    const _CV_LD_INFO* cvLdInfo() const { return cvLdInfoPtr_; }
    const _CV_LD_PROPERTIES* cvLdProperties() const { return cvLdPropertiesPtr_; }
    const _CV_LD_PARAMETERS* cvLdParameters() const { return cvLdParametersPtr_; }
    // Sends `ldDcmdOpCode` with mailbox word 0 = this drive's reference and
    // mailbox byte 4 = the low byte of `param1`, no data.
    template <std::uint32_t Opcode>
    int startVdOperations(std::uint32_t param1);
    // Whether the firmware validates allowed operations; when it does, the
    // allowed-operations word is read afresh into ldAllowedOps_.
    int doesFWSupportVdValidation(bool* val);
    // Point the properties / parameters at a record the caller keeps alive
    // (a block this object allocated itself is released).
    void setCvLdProperties(_CV_LD_PROPERTIES* properties);
    void setCvLdParameters(_CV_LD_PARAMETERS* parameters);
    VdIdTdx* getVdIdTdx() const { return vdIdTdxPtr_; }

private:
    // Direction of a pass-through read (device to host).
    static constexpr std::uint8_t kFromDevice = 2;

    // Mailbox word 0 of most commands: target id (low byte), reserved 0 and
    // sequence number.
    std::uint32_t ldRef() const;
    // Mailbox byte 0 of the commands that name only the target id.
    std::uint32_t targetByte() const;
    int setFlag(std::uint8_t bit, U8 on);
    // Allowed-operation answers: the out-parameter form reports a failed
    // query; the boolean form takes a failed query as "not allowed".
    int allowedQuery(unsigned bit, bool* out);
    bool isAllowed(unsigned bit);
    // Walks the member drives in configuration order until `visit` returns
    // false.
    template <class Visit>
    int visitMembers(Visit visit);

    bool vdForeign;
    bool cvLdPropertiesChanged_;
    _CV_LD_PROPERTIES* cvLdPropertiesPtr_;
    _CV_LD_PARAMETERS* cvLdParametersPtr_;
    _CV_LD_INFO* cvLdInfoPtr_;
    std::uint32_t ldAllowedOps_;
    SpanList* spanListPtr_;
    VdIdTdx* vdIdTdxPtr_;
    bool ownsProperties_;
    bool ownsParameters_;
    // The name as getName hands it out: the field's text as the screen
    // shows it (fieldText), always ended by a NUL.
    char shownName_[sizeof(_CV_LD_PROPERTIES::name) + 1] = {};
};

#endif
