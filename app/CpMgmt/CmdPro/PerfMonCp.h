// -PerfMon: starts the controller's collection of I/O metrics for an
// interval, stops it, or fetches its results and appends them to a file as
// comma-separated text.
#ifndef PERFMONCP_H
#define PERFMONCP_H

#include <cstdint>

#include "CommandProcessor.h"
#include "TokenIds.h"

class FileHandle;
class ParsedObject;

class PerfMonCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PERFMON};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Start and stop change the controller; fetching the results does not.
    static bool changesController(const ParsedObject& po);

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // The CSV text of one results buffer of `length` bytes (the cache block,
    // then the logical drives' overall list). Entries the counts name past
    // the end of the buffer are left out. Returns 0.
    static int SaveFileFormatCSV(const std::uint8_t* results, FileHandle* file, std::uint32_t length);
    // The results length for `lds` logical drives (SSD-cache logical drives
    // among them: `sscLds`).
    static std::uint32_t resultsLength(unsigned lds, unsigned sscLds);

private:
    static int getResults(CpController* cpController, int displayId, const char* fileName);
};

#endif
