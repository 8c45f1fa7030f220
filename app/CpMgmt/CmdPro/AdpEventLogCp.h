// -AdpEventLog: clears the controller's event log, shows its sequence
// numbers, writes the events of a start point (since the controller
// started, since its last shutdown, since the last clear, from the oldest
// kept) or the latest n to the event-log file, or the consistency-check
// inconsistencies of chosen logical drives; with a class filter the result
// tells whether an event of those classes was found (0) or not (1).
#ifndef ADPEVENTLOGCP_H
#define ADPEVENTLOGCP_H

#include <cstdint>

#include "CommandProcessor.h"
#include "TokenIds.h"

class Adapter;
class AdpEventLogPo;
class CpOpening;
class FileHandle;
struct _CV_EVT_ARG_LD;
struct _CV_EVT_ARG_PD;
struct _CV_EVT_DETAIL;
struct _EVT_LOG_INFO;

class AdpEventLogCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPEVENTLOG};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Only -Clear changes the controller.
    static bool changesController(const ParsedObject& po);

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // One event record as its block of the event-log file: 0, or -1 when a
    // write failed.
    static int printEventDetail(const _CV_EVT_DETAIL* event, FileHandle* file);
    static int printPdDetails(const _CV_EVT_ARG_PD* pd, FileHandle* file);
    static int printLdDetails(const _CV_EVT_ARG_LD* ld, FileHandle* file);
    // The local daylight-saving offset in seconds (0 or more).
    static int CalcdstInSec();

private:
    int handleClearSuboption(Adapter* adapter);
    int handleGetEventLogSuboption(Adapter* adapter, int displayId);
    int handleSuboption(unsigned char suboption, Adapter* adapter, const AdpEventLogPo& po, int displayId);
    int handleGetLatestSuboption(Adapter* adapter, const AdpEventLogPo& po);
    int writeLatestBelow(Adapter* adapter, const AdpEventLogPo& po, std::uint32_t oldest, std::uint32_t below,
                         unsigned int wanted, FileHandle* file);
    int handleGetCCInconSuboption(CpOpening& opening, const AdpEventLogPo& po);

    // Whether an event of class `eventClass` passes the filter bits.
    static bool passes(unsigned char filter, std::int8_t eventClass);

    // 0 once an event passed the class filter (or was taken, without one).
    int m_eventFilterRtnCode = 1;
};

#endif
