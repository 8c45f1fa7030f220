// The state file: where it is, reading it under a lock, writing it
// atomically, and the journal of commands next to it.
//
// The process keeps one parsed machine and its lock file open: a store
// taking the lock uses that machine in place while neither another process
// (the save counter in the lock file) nor anyone else (the file's identity)
// changed the file, and reads the file again otherwise. So a command must
// report every change it makes to the machine (and it is saved), or make
// none; a failed save drops the process's machine, so that the next command
// reads the file as it was.
#ifndef SIMSTATESTORE_H
#define SIMSTATESTORE_H

#include <cstdint>
#include <string>

#include <sys/stat.h>

#include "SimModel.h"

namespace tarnsim {

// Name of the one environment variable the simulator reads.
constexpr const char* kStateEnv = "TARNSIM_STATE";

class SimStateStore {
public:
    // The state file's path: $TARNSIM_STATE, else
    // $XDG_STATE_HOME/tarnsim/state.json, else ~/.local/state/tarnsim/state.json.
    static std::string defaultPath();

    explicit SimStateStore(std::string path);
    ~SimStateStore();
    SimStateStore(const SimStateStore&) = delete;
    SimStateStore& operator=(const SimStateStore&) = delete;

    // Takes the exclusive lock (a file next to the state file) and loads the
    // machine, creating the file from the built-in machine when there is
    // none. False, with `error` set, when the file cannot be read or is
    // damaged; the file is then left as it is.
    bool lockAndLoad(std::string& error);
    // The process's machine, valid after a successful lockAndLoad.
    SimMachine& machine();
    // Writes the machine back (temporary file, then rename). False with
    // `error` set on failure (the machine is then dropped).
    bool save(std::string& error);
    // Appends one line to the journal file (state path + ".journal").
    void journal(const std::string& line);
    void unlock();
    // Drops the machine kept from the last read, so that the next load reads
    // the file: after a command that failed without saving (whatever it
    // changed before failing is not kept), and for tests that rewrite the
    // file within one process.
    static void forgetCache();
    // Names the machine the process holds: it changes whenever that
    // machine is read, put back, saved or dropped, so that what is worked
    // out from a machine (its model check) can be kept while it holds.
    static std::uint64_t machineVersion();
    // Keeps a copy of the machine the process holds (with the identity of
    // the file it came from), and puts that copy back as the process's
    // machine: a caller that runs many commands in one process starts each
    // from the same machine without reading the file again, whatever the
    // command before changed in memory. The copy serves only while the file
    // is again the one it came from (identity and save counter); while it
    // is, a load takes the copy instead of reading the file.
    static void keepCopy();
    static bool restoreCopy();
    // For the firmware fuzz target only, which runs many commands in one
    // process with no other process at the file: while on, a save checks
    // that the machine serializes (so it fails as a real save would) and
    // bumps the save counter, but leaves the file unwritten and holds the
    // saved machine in memory instead; a load takes that machine while the
    // file and the counter are as the save left them. Turning it on or off
    // drops what was held (and, off, the process's machine): the file is
    // again all there is. Off by default; nothing else turns it on.
    static void holdWrites(bool on);

    const std::string& path() const { return path_; }
    static std::string journalPath(const std::string& statePath) { return statePath + ".journal"; }

private:
    // `written`: the identity of the new file.
    bool writeAtomically(const std::string& text, struct stat& written, std::string& error);
    // The message refusing a damaged state file.
    std::string damaged(const std::string& why) const;

    std::string path_;
    bool locked_ = false;
};

}  // namespace tarnsim

#endif
