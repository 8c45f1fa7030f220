// The outcome of a walk over a list: every walk over logical drives, drives
// or adapters ends with the status of the first entry that failed, whatever
// the entries after it answer, so that the exit code is the status whose
// description the run prints (the first failure's).
//
// The walks that go on after a failed entry, and keep their outcome here:
//   - the logical drives of a selection: LdSelectionCp::walkLdSelection
//     (-LDInfo, -LDBBMClr, -GetBbtEntries, -LdExpansion,
//     -getLdExpansionInfo, -LdViewMirror/-LdJoinMirror, -LdSetPowerPolicy),
//     LdOperationCp::process (-LDCC, -LDInit, -LDBI), LdPropertyCp::process
//     (-LDSetProp, -LDGetProp), LdDelCp::process (-CfgLdDel,
//     -CfgQuicktierDel);
//   - the drives of a -PhysDrv list: PdRbldCp::process (-PDRbld), PdInfoCp
//     and DpmStatCp (-pdInfo, -DpmStat -Dsply -PhysDrv);
//   - the drive listings, which report a drive whose information cannot be
//     read in its place (ListedDrive::readInfo) and go on: -PDList,
//     -LdPdInfo, -CfgDsply, -Version -Pd, -DpmStat -Dsply, -CfgForeign
//     -Dsply/-Preview, -LdViewMirror.
// The adapters of a command line (CpControllerMgmt::process) keep the first
// failure as the command's result the same way (the counts excepted). The
// other walks over -PhysDrv and -L lists stop at their first failure and
// end with its status. tests/cli/first_failure.cpp runs each kind with its
// first entry failing.
#ifndef FIRSTFAILURE_H
#define FIRSTFAILURE_H

class FirstFailure {
public:
    // Takes one entry's outcome (0 for success) and hands it back; the
    // first non-zero outcome is the walk's.
    int note(int outcome) {
        if (result_ == 0) result_ = outcome;
        return outcome;
    }

    // The walk stops at this entry: its outcome is taken and the walk's is
    // given back.
    int stopAt(int outcome) {
        note(outcome);
        return result_;
    }

    // The walk's outcome: 0 while no entry failed.
    int result() const { return result_; }
    bool failed() const { return result_ != 0; }

private:
    int result_ = 0;
};

#endif
