// Compile-time check of the firmware command list against the firmware
// records: every command that names a record moves exactly the record's size
// (for a variable-size record, the caller's length defaults to it).
#include <cstddef>

#include "FwCommands.h"
#include "_CV_DRV_PCI_INFORMATION.h"
#include "_CV_ARRAY.h"
#include "_CV_BBU_CAPACITY_INFO.h"
#include "_CV_BBU_DESIGN_INFO.h"
#include "_CV_BBU_MODE_LIST.h"
#include "_CV_BBU_PROPERTIES.h"
#include "_CV_BBU_STATUS.h"
#include "_CV_BIOS_DATA.h"
#include "_CV_CONFIG_ALLOWED_OPS.h"
#include "_CV_CONFIG_DATA.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_CTRL_PROP.h"
#include "_CV_ENCL_INFO.h"
#include "_CV_ENCL_LIST.h"
#include "_CV_ENV_DATA.h"
#include "_CV_EVT_DETAIL.h"
#include "_CV_EVT_LOG_INFO.h"
#include "_CV_FLASH_COMP_INFO.h"
#include "_CV_LD_ALLOWED_OPS.h"
#include "_CV_LD_CONFIG.h"
#include "_CV_LD_INFO.h"
#include "_CV_LD_LIST.h"
#include "_CV_LD_PARAMETERS.h"
#include "_CV_LD_PROGRESS.h"
#include "_CV_LD_PROPERTIES.h"
#include "_CV_LD_REF.h"
#include "_CV_LD_SNAPSHOT_ALL_INFO.h"
#include "_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS.h"
#include "_CV_LD_TARGETID_LIST.h"
#include "_CV_LD_VIEW_INFO.h"
#include "_CV_LD_VIEW_LIST.h"
#include "_CV_MFC_DEFAULTS.h"
#include "_CV_MFC_FEATURES.h"
#include "_CV_MFC_MFG.h"
#include "_CV_MFC_MFG_2.h"
#include "_CV_PD_ADDRESS.h"
#include "_CV_PD_ALLOWED_OPS.h"
#include "_CV_PD_DEVICEID_LIST.h"
#include "_CV_PD_INFO.h"
#include "_CV_PD_LIST.h"
#include "_CV_PD_PROGRESS.h"
#include "_CV_PD_REF.h"
#include "_CV_PROGRESS.h"
#include "_CV_RECON.h"
#include "_CV_SPAN.h"
#include "_CV_SPARE.h"
#include "_CV_TIME_STAMP.h"

namespace {

template <typename Record>
struct RecordSize {
    static constexpr std::size_t value = sizeof(Record);
};
// "void": no record describes the data; any length goes.
template <>
struct RecordSize<void> {
    static constexpr std::size_t value = 0;
};

constexpr bool fits(std::size_t recordSize, std::uint32_t length) { return recordSize == 0 || recordSize == length; }

#define BREVANT_FW_SIZE_CHECK(name, opcode, tables, dir, rule, length, record) \
    static_assert(fits(RecordSize<record>::value, length), #name " moves the size of " #record);
BREVANT_FW_COMMANDS(BREVANT_FW_SIZE_CHECK)
#undef BREVANT_FW_SIZE_CHECK

}  // namespace
