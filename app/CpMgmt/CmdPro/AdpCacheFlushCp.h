// -AdpCacheFlush: flushes the controller's cache and the drives' caches.
#ifndef ADPCACHEFLUSHCP_H
#define ADPCACHEFLUSHCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

// Command processor for the cache flush, tied to its command-line token; it has a single form, so
// a constant marks it as changing the controller.
class AdpCacheFlushCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPCACHEFLUSH};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
