// -GetBbtEntries: for each selected logical drive the numbers of corrected
// and uncorrected entries of its bad-block table, read one logical drive
// at a time for a list, or as the whole table for -LALL.
#ifndef LDBBTENTRIESCP_H
#define LDBBTENTRIESCP_H

#include "LdSelectionCp.h"
#include "TokenIds.h"
#include "_CV_LD_BBM_LOG.h"
#include "_CV_LD_REF.h"

class Controller;

class LdBbtEntriesCp : public LdSelectionCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_GETBBTENTRIES};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    LdBbtEntriesCp();

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // Reads and prints one logical drive's record: the firmware status.
    int handleGetBbtEntries4Ld(_CV_LD_REF ref);
    // Reads and prints the table for the adapter's sorted logical drives:
    // the firmware status.
    int handleGetBbtEntries4AllLd(VdList* sorted);

    static void printBbtEntries4Ld(const _CV_LD_BBM_LOG* log, unsigned char targetId);
    static void printBbtEntries4AllLd(const _CV_LD_BBM_LOG_LIST* list, VdList* sorted);

protected:
    void beginAdapter(int displayId) override;
    int processLd(int displayId, VirtualDisk* vd, bool* stop) override;

private:
    Controller* controller_;
    int displayId_;
    bool all_;
};

#endif
