// The firmware records the firmware command list (FwCommands.h) names, so
// that the typed calls (FwCalls.h) and the compile-time size check see
// every row's record.
#ifndef FWRECORDS_H
#define FWRECORDS_H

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
#include "_CV_DRV_PCI_INFORMATION.h"
#include "_CV_ENCL_LIST.h"
#include "_CV_ENV_DATA.h"
#include "_CV_EVT_LOG_INFO.h"
#include "_CV_LD_ALLOWED_OPS.h"
#include "_CV_LD_INFO.h"
#include "_CV_LD_LIST.h"
#include "_CV_LD_PROGRESS.h"
#include "_CV_LD_PROPERTIES.h"
#include "_CV_LD_SNAPSHOT_ALL_INFO.h"
#include "_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS.h"
#include "_CV_LD_TARGETID_LIST.h"
#include "_CV_LD_VIEW_INFO.h"
#include "_CV_LD_VIEW_LIST.h"
#include "_CV_MFC_DEFAULTS.h"
#include "_CV_MFC_FEATURES.h"
#include "_CV_MFC_MFG.h"
#include "_CV_MFC_MFG_2.h"
#include "_CV_PD_ALLOWED_OPS.h"
#include "_CV_PD_INFO.h"
#include "_CV_PD_LIST.h"
#include "_CV_PD_PROGRESS.h"
#include "_CV_RECON.h"
#include "_CV_SPARE.h"
#include "_CV_TIME_STAMP.h"

#endif
