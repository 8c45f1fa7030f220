// -CfgLdAdd and -CfgSpanAdd: logical drives from the drive lists of the
// command line, one span per list. Unconfigured drives become a new drive
// group holding the first logical drive; drives of one existing drive group
// take the logical drives in its free space. Each -sz size is one logical
// drive; the -Hsp drives become dedicated hot spares of the first one, and
// with -Cache each joins the SSD cache's association list.
//
// Files: LdAddCp.cpp (the command flow and the user's drive lists),
// LdAddCpNewArray.cpp (a new drive group), LdAddCpFreeSpace.cpp (free
// space of a drive group), LdAddCpSpares.cpp (hot spares, SSD cache).
#ifndef LDADDCP_H
#define LDADDCP_H

#include "ConfigurationCp.h"
#include "CpSpinUp.h"
#include "RaidLists.h"
#include "TokenIds.h"

class ArraySpaceInfo;
class CfgAddParsedObject;
class DiskGroup;
class PdIdListObject;
class VdId;

class LdAddCp : public ConfigurationCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGLDADD, TOKEN_CFGSPANADD};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    LdAddCp();
    ~LdAddCp() override;

    int process(CpController* ctrl, ParsedObject* po) override;

    // Rebuilds userPdListListPtr_ from the parsed drive lists: 0; 9 for
    // spans of different lengths; 12 (message) for an address that names no
    // drive; -1 for a shielded drive (message) or no lists; the enclosure
    // resolution's status.
    int createUserPdList(CpController* ctrl, ParsedObject* po);
    // The first logical drive on a new drive group of the user's drives;
    // *ldId receives its id (the caller's) whenever the model gave one.
    int cfgOnNewArray(CpController* ctrl, ParsedObject* po, VdId** ldId);
    int SpinUpDrives(CpController* ctrl, ParsedObject* po, PdListList* spans);
    // Logical drive `index` of the command in a free segment of `dg`, after
    // logical drive `afterLd` (0xFF: the first free segment); *ldId
    // receives its id when the commit succeeded, else none.
    int cfgOnFreeSpace(CpController* ctrl, ParsedObject* po, DiskGroup* dg, VdId** ldId, U8 index, U8 afterLd);
    // The -Hsp drives as dedicated hot spares of the logical drive's arrays.
    int setHSP(CpController* ctrl, ArrayList<PdIdListObject*>* hspList, VdId* ldId);
    int associateVDsToCachePool(CpController* ctrl, U8 ldNumber, ParsedObject* po, RaidManager* rm);
    // The arrays under the logical drive's spans, in span order: 0, 3 when
    // the logical drive, a span or an array is not found, or a model status.
    static int arraysOfLd(RaidManager* rm, VdId* ldId, ReArrayList* arrays);

    // The pause between spin-up requests; tests that run the processor
    // in-process put their own.
    static CpSpinUp::PauseFunction pause_;

protected:
    // The user's drives, one list per span; the lists are the processor's,
    // the drives the RAID manager's.
    PdListList* userPdListListPtr_;

    void freeUserPdList();
    // The refusal of the drive-group lookup (code 1 to 12): its message and
    // the command's result.
    static int reportDgCode(int code, int displayId);
    // The request's size from the size asked for (in 512-byte blocks, 0:
    // the largest) on drives of `blockSize` bytes: 0, or 13 when it is
    // larger than the request can hold.
    static int applySize(UnConfiguredVd* request, U64 asked, U16 blockSize);

private:
    // A free segment of the first array for logical drive after `afterLd`:
    // 0 and *chosen, or 3.
    static int chooseSegment(ArraySpaceInfoList* segments, U8 afterLd, ArraySpaceInfo** chosen);
};

#endif
