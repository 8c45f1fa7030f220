// -CfgDsply: a short controller header, then the whole configuration as a
// tree of drive groups, their spans (arrays), the logical drives and the
// physical drives of each span. -CfgQuicktierDsply: the same header, then
// only the spans that carry SSD-cache (Quicktier) logical drives. Both
// change nothing on the controller.
#ifndef CFGDSPLYCP_H
#define CFGDSPLYCP_H

#include "CommandProcessor.h"
#include "FirstFailure.h"
#include "RaidLists.h"
#include "TokenIds.h"
#include "_CV_CTRL_INFO.h"

class CfgDsplyCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGDSPLY, TOKEN_CFGQUICKTIERDSPLY};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    CfgDsplyCp();
    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // Reads the controller information and prints the header: 0, or -1 when
    // it cannot be read (nothing is printed then).
    int getAndPrintCtrlInfo(unsigned char adapterDisplayId, CpController* cpController);

private:
    // A group, an array and its first logical drive (none for an empty
    // list) as the trees use them; 0, or the failed step's result after its
    // message 0x35017.
    struct ArrayView {
        Array* array = nullptr;
        VdList* vds = nullptr;
        VirtualDisk* first = nullptr;
        bool firstIsCache() const;
    };
    static int viewArray(ReArrayList* arrays, unsigned int index, ArrayView* view);
    static int arrayList(DiskGroup* dg, ReArrayList** arrays);

    // The whole tree, or (cacheView) the SSD-cache arrays only.
    int printTree(DgList* dgs, bool cacheView);
    int printGroupHeader(ReArrayList* arrays, bool cacheView);
    // The regular layout of one array: the group's text before span 0, the
    // span line, the array's text and every logical drive, each shown by its
    // target id or (runningNumbers) by the running logical-drive number.
    int printArray(DiskGroup* dg, unsigned int spanIndex, const ArrayView& view, bool runningNumbers);
    // The drive block of an array: every physical drive's description, or
    // the message of a drive whose information cannot be read (kept in
    // failures_, the tree's outcome once it is shown).
    int printDrives(Array* array);

    _CV_CTRL_INFO cvCtrlInfo_;
    int regularGroups_ = 0;
    int spannedGroups_ = 0;
    int cacheGroups_ = 0;
    unsigned short runningLd_ = 0;
    int displayId_ = 0;
    FirstFailure failures_;
};

#endif
