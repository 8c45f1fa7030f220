/*
 * Holds the event log request and decides, at clone time, which copy starts the output file and
 * which ones append.
 */
#include "AdpEventLogPo.h"

bool AdpEventLogPo::firstPo_ = true;

AdpEventLogPo::AdpEventLogPo(unsigned short tokenId, const string& fileName, unsigned char suboption,
                             unsigned char eventFilter, unsigned short numEvents,
                             const ArrayList<unsigned char>* ldList, bool append, unsigned char displayId)
    : ParsedObject(tokenId, displayId),
      fileName_(fileName),
      suboption_(suboption),
      eventFilter_(eventFilter),
      appendFile_(append),
      numEvents_(numEvents) {
    if (ldList != nullptr) ldList_ = *ldList;
}

AdpEventLogPo::~AdpEventLogPo() {}

ParsedObject* AdpEventLogPo::clone() const {
    AdpEventLogPo* copy = new AdpEventLogPo(*this);
    // Overrides the copied append flag: after startRun, three clones get false, true, true. The
    // source object keeps its own.
    copy->appendFile_ = !firstPo_;
    firstPo_ = false;
    return copy;
}
