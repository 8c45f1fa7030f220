// -LDViewMirror, -LDJoinMirror and -LDBreakMirror on the mirror a logical
// drive's broken-off half keeps: the view prints the mirror's
// configuration, the join joins the halves again with the data of the
// logical drive (-DataSrc 0) or of the mirror's drives (-DataSrc 1, which
// needs -force), and the break is refused here because it is an offline
// operation of the controller.
#ifndef LDMIRRORCP_H
#define LDMIRRORCP_H

#include "LdSelectionCp.h"
#include "TokenIds.h"

class RaidManager;
struct _CV_CONFIG_DATA;

class ParsedObject;

class LdMirrorCp : public LdSelectionCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDBREAKMIRROR, TOKEN_LDVIEWMIRROR, TOKEN_LDJOINMIRROR};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Whether this form changes the controller. -LDViewMirror only reads.
    static bool changesController(const ParsedObject& po);

    LdMirrorCp();

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // Prints the mirror configuration of `data`, built beside the live one
    // (which it leaves as it was): 0, -1 or the failed query's status (a
    // member whose information cannot be read is reported in its place and
    // its status kept while the rest is shown). It takes the buffer
    // (allocated as bytes) over.
    static int PrintMirrorDetails(RaidManager* rm, _CV_CONFIG_DATA* data, int displayId);

protected:
    int processLd(int displayId, VirtualDisk* vd, bool* stop) override;

private:
    unsigned short command_;
    unsigned char dataSrc_;
    bool force_;
};

#endif
