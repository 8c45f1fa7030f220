// A life on each example machine (sim/machines/): seeded random sequences
// of the commands that change a machine (create, spares, failures, make
// good, replace, rebuild, copyback, reconstruction, clear, erase, prepare
// for removal, foreign import and clear, delete, checks and
// initialisations, securing, save / clear / restore, clock moves), sent to
// the simulator in-process as the program sends them. After every command
// the state file is read back and must load; the whole model is checked
// (SimModelCheck: each finding is a fault, as the simulator refuses to
// write one); the size of each logical drive is the one it had unless a
// reconstruction of it ended; and each background operation logged as
// started ends once. A failure names the machine, the seed and the
// commands that led there.
//
// Each seed also chooses the controller's mixing bits and may add two
// unconfigured SAS disks that cannot encrypt, so that the rules of kinds
// and security are reached on every machine. A running clock stands
// (`clockRuns` off), so that a seed repeats exactly.
//
// The suite runs two seeds of 50 commands a machine; BREVANT_LIFE_SEEDS
// runs others: "N" the seeds 1 to N, "F:N" N seeds from F (scripts/fuzz
// --life runs many), and BREVANT_LIFE_STEPS sets the commands a life.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FwCommands.h"
#include "OpcodeTables.h"
#include "SimEventLog.h"
#include "SimJsonText.h"
#include "SimModelCheck.h"
#include "SimModelJson.h"
#include "SimTestSupport.h"
#include "SimTimeStamp.h"
#include "_CV_CONFIG_DATA.h"
#include "_CV_CTRL_LOCK_KEY.h"
#include "_CV_RECON.h"
#include "_CV_SPARE.h"
#include "_CV_TIME_STAMP.h"

using namespace simtest;
using tarnsim::SimController;
using tarnsim::SimDrive;
using tarnsim::SimLogicalDrive;
using tarnsim::SimMachine;

namespace {

// A file that cannot be opened gives an empty string and no error; the JSON parser then refuses
// the empty text.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A directory that cannot be opened gives an empty list, which would leave the suite without a
// life to run; AreTheExampleMachines fails in that case. The names are sorted because readdir
// promises no order.
std::vector<std::string> machineFiles() {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(SIM_MACHINES_DIR)) {
        while (struct dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            // The size test comes first, so that the start of the comparison cannot fall before
            // the beginning of the name; it also leaves out a file called just ".json".
            if (n.size() > 5 && n.compare(n.size() - 5, 5, ".json") == 0) names.push_back(n);
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The seeds to run: the suite's, or those BREVANT_LIFE_SEEDS names.
std::vector<std::uint32_t> seeds() {
    std::vector<std::uint32_t> out;
    const char* env = std::getenv("BREVANT_LIFE_SEEDS");
    if (env == nullptr || *env == '\0') return {1, 2};
    const std::string s = env;
    // stoul stops at the colon, so "12:3" gives first 12 and count 3: seeds 12, 13 and 14. Without
    // a colon the whole text is the count and the first seed is 1. Text that does not start with a
    // number makes stoul throw.
    const std::size_t colon = s.find(':');
    const std::uint32_t first = colon == std::string::npos ? 1 : static_cast<std::uint32_t>(std::stoul(s));
    const std::uint32_t count =
        static_cast<std::uint32_t>(std::stoul(colon == std::string::npos ? s : s.substr(colon + 1)));
    for (std::uint32_t k = 0; k < count; ++k) out.push_back(first + k);
    return out;
}

// An empty variable counts as unset. With 0 steps no command is sent, and only the machine as
// shipped is checked.
unsigned stepsPerLife() {
    const char* env = std::getenv("BREVANT_LIFE_STEPS");
    return env != nullptr && *env != '\0' ? static_cast<unsigned>(std::stoul(env)) : 50;
}

// The mailbox as three 32-bit words in the host's byte order; words not given are zero.
std::vector<std::uint8_t> mailbox(std::uint32_t w0, std::uint32_t w1 = 0, std::uint32_t w2 = 0) {
    std::vector<std::uint8_t> m(12, 0);
    std::memcpy(&m[0], &w0, 4);
    std::memcpy(&m[4], &w1, 4);
    std::memcpy(&m[8], &w2, 4);
    return m;
}

// The device id in the low half and the sequence number in the high half: drive 8 with sequence
// number 2 is 0x00020008. Both come from the model last loaded, so the reference is current when
// it is sent.
std::uint32_t ref(const SimDrive& d) {
    return static_cast<std::uint32_t>(d.deviceId) | (std::uint32_t{d.seqNum} << 16);
}
// The same packing for a logical drive: target 1 with sequence number 3 is 0x00030001.
std::uint32_t ref(const SimLogicalDrive& l) { return l.targetId | (std::uint32_t{l.seqNum} << 16); }

// Copies the record byte by byte, padding included, so T must be trivially copyable. Callers that
// fill a record field by field clear it first, so that no stray bytes are sent.
template <class T>
std::vector<std::uint8_t> bytesOf(const T& record) {
    std::vector<std::uint8_t> b(sizeof record);
    std::memcpy(b.data(), &record, sizeof record);
    return b;
}

// The name an operation's events give it.
const char* operationTitle(const std::string& op, bool drive) {
    // These titles must be spelled as in the pattern of checkEvents(). live() builds the names of
    // operations already running from them, and with another spelling the end of such an operation
    // would be reported as one that never started.
    if (op == "rbld") return "Rebuild";
    if (op == "copyback") return "Copyback";
    if (op == "clear") return "Clear";
    if (op == "erase") return "Secure erase";
    if (op == "cc") return "Consistency Check";
    if (op == "bgi") return "Background Initialization";
    if (op == "fgi") return "Initialization";
    if (op == "recon") return "Reconstruction";
    return drive ? "?" : "?";
}

// One machine, one seed. run() calls live(), which prepares the state file and then calls step()
// again and again; a step chooses a command and send() carries it out, loads the state file into
// now_ and calls check(). All chance comes from rng_, so one draw more or fewer anywhere changes
// the rest of a seed's life.
class Life {
public:
    Life(const std::string& file, std::uint32_t seed) : file_(file), seed_(seed), rng_(seed) {}

    // Runs the life; what it found (empty: nothing), with the commands it
    // sent, numbered.
    std::string run(unsigned steps) {
        live(steps);
        if (faults_.empty()) return std::string();
        std::string text = file_ + ", seed " + std::to_string(seed_) + ":";
        for (const std::string& f : faults_) text += "\n  " + f;
        text += "\n  the commands:";
        // Numbered from 1, to agree with the "after command N" of each fault; N is 0 for what was
        // found before the first command.
        for (std::size_t k = 0; k < done_.size(); ++k) text += "\n    " + std::to_string(k + 1) + ". " + done_[k];
        return text;
    }

private:
    // The records that check() compares with (open_, lastEvent_, known_) are filled from the
    // loaded machine before the first command; without them the machine's own past would be
    // reported as faults of the life.
    void live(unsigned steps) {
        nlohmann::json j = nlohmann::json::parse(readText(std::string(SIM_MACHINES_DIR) + "/" + file_));
        prepare(j);
        dir_.write(dir_.state(), j.dump(2));
        // The model is taken from the written file and not from `j`, so the starting machine
        // passes through the same reading as every later one.
        if (!load()) return;
        for (const SimController& c : now_.controllers) {
            // Operations already running in the example machine were started before this life.
            // They are entered as open, so that their end is accepted when it is logged.
            auto& open = open_[c.libId];
            for (const SimDrive& d : c.drives)
                for (const auto& op : d.operations)
                    open.insert(std::string(operationTitle(op.first, true)) + " on " + tarnsim::simPdEventName(c, d));
            for (const SimLogicalDrive& l : c.logicalDrives)
                for (const auto& op : l.operations)
                    open.insert(std::string(operationTitle(op.first, false)) + " on " +
                                tarnsim::simLdEventName(l.targetId));
            // Events up to this number are the machine's history, and checkEvents() passes over
            // them.
            lastEvent_[c.libId] = c.family<tarnsim::SimEventLog>().newestSeqNum();
        }
        // What the machine already shows is reported once here and then serves as the base, so
        // that check() reports only what a command adds.
        known_ = tarnsim::SimModelCheck::findings(now_);
        for (const std::string& f : known_) fault("the machine as shipped: " + f);
        // The limit is tested between steps, so a step that finds several faults can go past
        // eight. Findings on the shipped machine count too: eight of them and no command is sent.
        for (unsigned k = 0; k < steps && faults_.size() < 8; ++k) {
            // Copied before the step, as send() replaces now_; checkSizes() compares the two
            // models.
            before_ = now_;
            // A step returns false after a library status or a state file that does not load, as
            // there is then no sound model to choose the next command from.
            if (!step()) break;
        }
    }

    // The seed's variant of the machine: mixing bits, two more disks that
    // cannot encrypt, and a clock that stands.
    void prepare(nlohmann::json& j) {
        // 0x07 stands twice, so it comes up in two of five draws and each other value in one.
        static const unsigned kMixing[] = {0x07, 0x07, 0x0F, 0x4F, 0x6F};
        for (nlohmann::json& c : j["controllers"]) {
            c["clockRuns"] = false;
            c.erase("fwTimeSetAt");
            if (!c.contains("ctrlInfo")) c["ctrlInfo"] = nlohmann::json::object();
            c["ctrlInfo"]["pdMixSupport"] = kMixing[rng_() % 5];
            // The draw stands first in the condition, so a controller uses it up even if it has no
            // drives or enclosures, and the draws after it stay in step.
            if (rng_() % 2 == 0 && c.contains("drives") && c.contains("enclosures") && !c["enclosures"].empty()) {
                const unsigned encl = c["enclosures"][0]["deviceId"];
                std::set<unsigned> ids, slots;
                for (const auto& d : c["drives"]) {
                    // A device id must be free on the whole controller, a slot only in the chosen
                    // enclosure. A drive that names no enclosure counts as 0xFFFF, so its slot is
                    // not taken as used.
                    ids.insert(d["deviceId"].get<unsigned>());
                    if (d.value("enclosure", 0xFFFFu) == encl) slots.insert(d.value("slot", 0u));
                }
                // The search takes the first free values from here on: with 40 in use the disks
                // become 41 and 42.
                unsigned id = 40, slot = 0;
                for (int n = 0; n < 2; ++n) {
                    while (ids.count(id)) ++id;
                    while (slots.count(slot)) ++slot;
                    c["drives"].push_back({{"deviceId", id},
                                           {"enclosure", encl},
                                           {"slot", slot},
                                           {"rawBlocks", 1172123568},
                                           {"state", "unconfigured-good"}});
                    // Entered at once, or the second disk would get the same id and slot as the
                    // first.
                    ids.insert(id);
                    slots.insert(slot);
                }
            }
        }
    }

    // send() adds a command to done_ before it looks at the outcome, so the number is that of the
    // command that caused the fault.
    void fault(const std::string& what) {
        faults_.push_back("after command " + std::to_string(done_.size()) + ": " + what);
    }

    // The state file as the next run reads it.
    bool load() {
        try {
            // now_ changes only if both parsing and conversion succeed; if one throws it keeps the
            // model before. After a success, references and pointers into the old model
            // (controllers, drives, arrays) must not be used.
            now_ = tarnsim::machineFromJson(tarnsim::SimJsonText::parse(readText(dir_.state())));
        } catch (const std::exception& e) {
            fault(std::string("the state file no longer loads: ") + e.what());
            return false;
        }
        return true;
    }

    // `v` must not be empty, as the remainder by zero is undefined; step() tests its drive lists
    // before it picks from them. The result refers into `v` and lives no longer than it.
    template <class T>
    const T& pick(const std::vector<T>& v) {
        return v[rng_() % v.size()];
    }
    // A number from 0 to n - 1. For 0 it gives 0 without drawing, while below(1) does draw.
    unsigned below(unsigned n) { return n == 0 ? 0 : static_cast<unsigned>(rng_() % n); }

    // Sends one command and checks what it left.
    bool send(const SimController& c, const std::string& what, std::uint32_t opcode,
              const std::vector<std::uint8_t>& mbox = std::vector<std::uint8_t>(12, 0),
              const std::vector<std::uint8_t>& data = {}) {
        // The opcode must be in one of the two tables, the public or the private one, because
        // everything below is taken from its row.
        const OpcodeTables::Row* row = OpcodeTables::findDcmd(opcode);
        if (row == nullptr) row = OpcodeTables::findPrivate(opcode);
        // The direction is bits 3 and 4 of the flag: 0x10 gives 2, from the firmware, and 0x08
        // gives 1, to it.
        const std::uint8_t direction = static_cast<std::uint8_t>((row->flag >> 3) & 3u);
        // Where the caller sets the length, it is that of `data`; otherwise the table's length
        // holds and `data` is filled up with zeros or cut to it.
        const std::uint32_t length = row->callerLength ? static_cast<std::uint32_t>(data.size()) : row->length;
        std::vector<std::uint8_t> out = data;
        out.resize(length, 0);
        // `c` may be part of the model the command replaces.
        const std::uint32_t id = c.libId;
        const Reply r = dcmd(id, opcode, direction, length, mbox, out);
        done_.push_back("controller " + std::to_string(id) + ": " + what + " -> status " + std::to_string(r.status));
        // A status below 0x8000 is an answer of the firmware. Random commands may well be refused,
        // so that is no fault, and the model is checked after a refusal just the same.
        if (r.status >= 0x8000) {
            fault("the simulator answered library status " + std::to_string(r.status));
            return false;
        }
        if (!load()) return false;
        check();
        return true;
    }

    // Only findings that were not there after the command before are reported. known_ is replaced
    // even when findings have gone, so one that goes and comes back is reported again.
    void check() {
        const tarnsim::SimModelCheck::Findings now = tarnsim::SimModelCheck::findings(now_);
        for (const std::string& f : tarnsim::SimModelCheck::added(known_, now)) fault(f);
        known_ = now;
        for (const SimController& c : now_.controllers) {
            const SimController* was = nullptr;
            for (const SimController& b : before_.controllers)
                if (b.libId == c.libId) was = &b;
            // A controller that was not in the model before has nothing to be compared with.
            if (was == nullptr) continue;
            checkSizes(*was, c);
            checkEvents(c);
        }
    }

    // A logical drive keeps its size unless a reconstruction of it ended.
    void checkSizes(const SimController& was, const SimController& c) {
        for (const SimLogicalDrive& l : c.logicalDrives) {
            const SimLogicalDrive* old = was.findLd(l.targetId);
            // Skips a logical drive that is new, and one that was being reconstructed before the
            // step, since the reconstruction may have ended in it and changed the size.
            if (old == nullptr || old->operations.count("recon") != 0) continue;
            // Each size is worked out by the controller of its own model, so a change in the
            // arrays beneath the logical drive shows as well.
            const std::uint64_t from = was.ldSize(*old), to = c.ldSize(l);
            if (from != to)
                fault("the size of logical drive " + std::to_string(l.targetId) + " went from " + std::to_string(from) +
                      " to " + std::to_string(to) + " blocks");
        }
    }

    // Each operation started ends once: completed or aborted.
    void checkEvents(const SimController& c) {
        // The groups are the title, what happened and on what; title and subject together name the
        // operation in open_. The pattern is static so that it is compiled once and not after
        // every command.
        static const std::regex kOp(
            "^(Rebuild|Copyback|Clear|Secure erase|Consistency Check|Background "
            "Initialization|Initialization|Reconstruction) (started|complete|aborted) on (.*)$");
        std::set<std::string>& open = open_[c.libId];
        std::uint32_t& last = lastEvent_[c.libId];
        for (const tarnsim::SimEvent& e : c.family<tarnsim::SimEventLog>().events) {
            // The log still holds the old events, so those seen before are skipped by number. This
            // relies on the list being in rising order: an event standing after one with a higher
            // number would be passed over.
            if (e.seqNum <= last) continue;
            last = e.seqNum;
            std::smatch m;
            if (!std::regex_match(e.text, m, kOp)) continue;
            const std::string key = m[1].str() + " on " + m[3].str();
            if (m[2] == "started") {
                // insert() fails if the name is already there, which means a second start without
                // an end between. In the other branch erase() removes nothing if the operation
                // never started or has already ended. Operations still open when the life is over
                // are not reported, as they may simply be running.
                if (!open.insert(key).second) fault("logged \"" + e.text + "\" while it ran");
            } else if (open.erase(key) == 0) {
                fault("logged \"" + e.text + "\", which had ended");
            }
        }
    }

    // Drives of the controller that meet `keep`.
    template <class F>
    std::vector<const SimDrive*> drives(const SimController& c, F&& keep) {
        // The pointers lead into the controller's own drives and hold only until the next send()
        // loads a new model.
        std::vector<const SimDrive*> out;
        for (const SimDrive& d : c.drives)
            if (keep(d)) out.push_back(&d);
        return out;
    }

    // Chooses one controller and one command. A command that lacks what it needs, such as an array
    // member or a logical drive, becomes a clock move, so every step sends something. `c` is part
    // of now_ and is no longer valid after the first send().
    bool step() {
        const SimController& c = pick(now_.controllers);
        const std::vector<const SimDrive*> all = drives(c, [](const SimDrive&) { return true; });
        // Commands that want a free drive pick from this list and fall back to any drive when it
        // is empty, so they also reach drives in other states.
        const std::vector<const SimDrive*> good =
            drives(c, [](const SimDrive& d) { return d.fwState == kPdUnconfiguredGood; });
        const std::vector<const SimDrive*> members =
            drives(c, [&](const SimDrive& d) { return c.driveInArray(d.deviceId); });
        if (all.empty()) return clock(c);
        // Numbers 21 to 23 have no case of their own and move the clock, as does every command
        // that finds no subject. Creating, failing a member and copyback have two numbers each and
        // so come up twice as often as the others.
        switch (below(24)) {
            case 0:
            case 1:
                return create(c, good);
            case 2:
                return spare(c, good.empty() ? pick(all) : pick(good), false);
            case 3:
                return spare(c, good.empty() ? pick(all) : pick(good), true);
            case 4:
            case 5:
                return members.empty() ? clock(c) : setState(c, *pick(members), below(2) ? kPdOffline : kPdFailed);
            case 6:
                return setState(c, *pick(all), kPdUnconfiguredGood);
            case 7:
                return setState(c, good.empty() ? *pick(all) : *pick(good), below(2) ? kPdJbod : kPdUnconfiguredBad);
            case 8:
                return members.empty() ? clock(c) : markMissing(c, *pick(members));
            case 9:
                return replaceMissing(c, good.empty() ? *pick(all) : *pick(good));
            case 10:
                return members.empty() ? clock(c) : rebuild(c, *pick(members));
            case 11:
            case 12:
                return members.empty() ? clock(c)
                                       : copyback(c, good.empty() ? *pick(all) : *pick(good), *pick(members));
            case 13:
                return recon(c, good);
            case 14: {
                const SimDrive& d = good.empty() ? *pick(all) : *pick(good);
                return send(c, "clear drive " + std::to_string(d.deviceId), FwCmd::kPdStartClear, mailbox(ref(d)));
            }
            case 15: {
                const SimDrive& d = good.empty() ? *pick(all) : *pick(good);
                return send(c, "erase drive " + std::to_string(d.deviceId), FwCmd::kPdStartSecureErase,
                            mailbox(ref(d)));
            }
            case 16: {
                const SimDrive& d = good.empty() ? *pick(all) : *pick(good);
                // Undo is considered only for a drive that is prepared, and then in half of the
                // cases; the draw is made only for such a drive.
                const bool undo = d.preparedForRemoval && below(2) == 0;
                return send(c, (undo ? "undo prepare drive " : "prepare drive ") + std::to_string(d.deviceId),
                            undo ? FwCmd::kPdUndoPrepareRemoval : FwCmd::kPdPrepareRemoval, mailbox(ref(d)));
            }
            case 17: {
                // 0xFF in one of three draws, otherwise 0 or 1. Whether a foreign configuration
                // with that index exists is not tested, so the command is also sent where there is
                // none.
                const std::uint32_t index = below(3) == 0 ? 0xFF : below(2);
                const bool clear = below(4) == 0;
                return send(c, std::string(clear ? "clear" : "import") + " foreign " + std::to_string(index),
                            clear ? FwCmd::kCfgClearForeign : FwCmd::kCfgImportForeign, mailbox(index));
            }
            case 18:
                return ldCommand(c);
            case 19:
                return saveClearRestore(c);
            case 20:
                return secure(c);
            default:
                return clock(c);
        }
    }

    // The drive's reference goes in the first mailbox word and the wanted state in the second.
    bool setState(const SimController& c, const SimDrive& d, std::uint16_t state) {
        return send(c, "drive " + std::to_string(d.deviceId) + " to state " + std::to_string(state), FwCmd::kPdSetState,
                    mailbox(ref(d), state));
    }

    bool markMissing(const SimController& c, const SimDrive& d) {
        return send(c, "mark drive " + std::to_string(d.deviceId) + " missing", FwCmd::kPdMarkMissing, mailbox(ref(d)));
    }

    bool rebuild(const SimController& c, const SimDrive& d) {
        return send(c, "rebuild drive " + std::to_string(d.deviceId), FwCmd::kPdStartRebuild, mailbox(ref(d)));
    }

    bool replaceMissing(const SimController& c, const SimDrive& d) {
        // Takes the first gap, a row that holds 0xFFFF in place of a device id. The second mailbox
        // word has the array's reference in the low half and the row in the high half: row 2 of
        // array 1 is 0x00020001. Without a gap the clock is moved.
        for (const tarnsim::SimArray& a : c.arrays)
            for (std::size_t row = 0; row < a.drives.size(); ++row)
                if (a.drives[row] == 0xFFFF)
                    return send(c,
                                "replace missing row " + std::to_string(row) + " of array " + std::to_string(a.ref) +
                                    " with drive " + std::to_string(d.deviceId),
                                FwCmd::kPdReplaceMissing,
                                mailbox(ref(d), a.ref | static_cast<std::uint32_t>(row) << 16));
        return clock(c);
    }

    // The target drive goes first, in the parameters and in the mailbox, and the source second;
    // the text for the report names them the other way round.
    bool copyback(const SimController& c, const SimDrive& to, const SimDrive& from) {
        return send(c, "copy back drive " + std::to_string(from.deviceId) + " to " + std::to_string(to.deviceId),
                    FwCmd::kPdStartCopyback, mailbox(ref(to), ref(from)));
    }

    // The request is in the data and the mailbox stays zero. A global spare leaves the array count
    // at 0; a dedicated one names exactly one array, so it needs a controller that has one.
    bool spare(const SimController& c, const SimDrive* d, bool dedicated) {
        _CV_SPARE s;
        std::memset(&s, 0, sizeof s);
        s.ref.deviceId = d->deviceId;
        s.ref.seqNum = d->seqNum;
        s.spareType = below(2) ? _CV_SPARE::kIsRevertible : 0;
        std::string what = "make drive " + std::to_string(d->deviceId) + " a global spare";
        if (dedicated) {
            if (c.arrays.empty()) return clock(c);
            s.spareType |= _CV_SPARE::kIsDedicated;
            s.arrayCount = 1;
            s.arrayRef[0] = pick(c.arrays).ref;
            what = "make drive " + std::to_string(d->deviceId) + " a spare of array " + std::to_string(s.arrayRef[0]);
        }
        return send(c, what, FwCmd::kCfgMakeHotSpare, std::vector<std::uint8_t>(12, 0), bytesOf(s));
    }

    // A new logical drive over one to four unconfigured good drives.
    bool create(const SimController& c, std::vector<const SimDrive*> good) {
        // `good` is a copy, so shuffling it leaves the caller's list as it was.
        if (good.empty()) return clock(c);
        std::shuffle(good.begin(), good.end(), rng_);
        // One to four drives, but no more than there are: with two good drives n is 1 or 2.
        const unsigned n = 1 + below(std::min<unsigned>(4, static_cast<unsigned>(good.size())));
        // One drive allows RAID 0 only, two allow 0 or 1, three or four allow 0 or 5.
        std::vector<std::uint8_t> levels{0};
        if (n == 2) levels.push_back(1);
        if (n >= 3) levels.push_back(5);
        const std::uint8_t prl = pick(levels);
        std::uint16_t arrayRef = static_cast<std::uint16_t>(c.arrays.size());
        // The lowest target id not in use: with 0 and 2 taken it is 1.
        std::uint8_t target = 0;
        while (c.findLd(target) != nullptr) ++target;
        // An array uses the same amount of every drive, so the smallest coerced size decides:
        // drives of 100 and 80 blocks give 80.
        std::uint64_t size = 0;
        for (unsigned k = 0; k < n; ++k) size = k == 0 ? good[k]->coerced() : std::min(size, good[k]->coerced());
        const std::uint32_t len = _CV_CONFIG_DATA::packedLength(1, 1, 0);
        // While it is filled through the struct the buffer has at least kMinLength bytes. It is
        // cut to the packed length, the one cfg->size states, just before it is sent.
        std::vector<std::uint8_t> b(std::max<std::uint32_t>(len, _CV_CONFIG_DATA::kMinLength), 0);
        _CV_CONFIG_DATA* cfg = reinterpret_cast<_CV_CONFIG_DATA*>(b.data());
        cfg->size = len;
        cfg->arrayCount = 1;
        cfg->arraySize = _CV_CONFIG_DATA::kArraySize;
        cfg->logDrvCount = 1;
        cfg->logDrvSize = _CV_CONFIG_DATA::kLdSize;
        cfg->sparesSize = _CV_CONFIG_DATA::kSpareSize;
        _CV_ARRAY* a = cfg->arrayAt(0);
        a->arrayRef = arrayRef;
        a->numDrives = static_cast<std::uint8_t>(n);
        a->size = size;
        std::string what = "create RAID " + std::to_string(prl) + " of drives";
        for (unsigned k = 0; k < n; ++k) {
            a->pd[k].ref.deviceId = good[k]->deviceId;
            a->pd[k].ref.seqNum = good[k]->seqNum;
            what += " " + std::to_string(good[k]->deviceId);
        }
        _CV_LD_CONFIG* l = cfg->ldAt(0);
        l->properties.ldRef.targetId = target;
        l->properties.defaultCachePolicy = 0x05;
        l->params.PRL = prl;
        l->params.numDrives = static_cast<std::uint8_t>(n);
        l->params.spanDepth = 1;
        l->params.stripeSize = 7;
        // One in four is asked to be secured without a look at whether the drives can encrypt or
        // the controller has a key, so the rules for those cases are reached too.
        if (below(4) == 0) {
            l->params.encryptionType = 1;
            what += ", secured";
        }
        // The span finds its array by this reference, so it must equal a->arrayRef above. It
        // starts at block 0 and takes the array's full size.
        l->span[0].arrayRef = arrayRef;
        l->span[0].startBlock = 0;
        l->span[0].numBlocks = size;
        b.resize(len);
        return send(c, what, FwCmd::kCfgAdd, std::vector<std::uint8_t>(12, 0), b);
    }

    // Drives added, removed, or a level migration.
    bool recon(const SimController& c, const std::vector<const SimDrive*>& good) {
        if (c.logicalDrives.empty()) return clock(c);
        const SimLogicalDrive& l = pick(c.logicalDrives);
        _CV_RECON r;
        std::memset(&r, 0, sizeof r);
        r.ldRef.setRef(ref(l));
        std::string what = "reconstruct logical drive " + std::to_string(l.targetId);
        const tarnsim::SimArray* a = l.spans.empty() ? nullptr : c.findArray(l.spans.front().arrayRef);
        // 0 adds a drive, 1 removes one and 2 changes the level. The first two also turn into a
        // level change when there is no good drive to add, or no first array with more than one
        // drive.
        const unsigned kind = below(3);
        if (kind == 0 && !good.empty()) {
            const SimDrive& d = *pick(good);
            r.operation = 1;
            r.newPdCount = 1;
            r.newPd[0].deviceId = d.deviceId;
            r.newPd[0].seqNum = d.seqNum;
            // A RAID 1 that gets another drive is asked to become RAID 5; the other levels stay as
            // they are.
            r.newRaidLevel = l.raidLevel == 1 ? 5 : l.raidLevel;
            what += ", add drive " + std::to_string(d.deviceId);
        } else if (kind == 1 && a != nullptr && a->drives.size() > 1) {
            // The drive in the last row of the first span's array is the one to go. If no drive is
            // found for that row the clock is moved instead.
            const SimDrive* d = c.findDrive(a->drives.back());
            if (d == nullptr) return clock(c);
            r.operation = 2;
            r.newPdCount = 1;
            r.newPd[0].deviceId = d->deviceId;
            r.newPd[0].seqNum = d->seqNum;
            r.newRaidLevel = 0;
            what += ", remove drive " + std::to_string(d->deviceId);
        } else {
            r.operation = 0;
            // RAID 0 is asked to become RAID 5, and any other level RAID 0. No drives are named
            // with it.
            r.newRaidLevel = l.raidLevel == 0 ? 5 : 0;
            what += " to RAID " + std::to_string(r.newRaidLevel);
        }
        // The logical drive is named twice, in the mailbox and in the record, and both must carry
        // the same reference.
        return send(c, what, FwCmd::kLdStartRecon, mailbox(ref(l)), bytesOf(r));
    }

    bool ldCommand(const SimController& c) {
        if (c.logicalDrives.empty()) return clock(c);
        const SimLogicalDrive& l = pick(c.logicalDrives);
        const std::string ld = " logical drive " + std::to_string(l.targetId);
        switch (below(4)) {
            case 0:
                return send(c, "check" + ld, FwCmd::kLdStartCc, mailbox(ref(l)));
            case 1: {
                std::vector<std::uint8_t> m = mailbox(ref(l));
                // The first byte of the second mailbox word asks for the full initialisation.
                m[4] = 1;
                return send(c, "initialise" + ld + " in full", FwCmd::kLdStartInit, m);
            }
            case 2:
                return send(c, "delete" + ld, FwCmd::kLdDelete, mailbox(ref(l)));
            default: {
                // This choice does not use the logical drive picked above: it aborts the first
                // copyback found on the controller, and moves the clock if none runs.
                for (const SimDrive& d : c.drives)
                    if (d.operations.count("copyback"))
                        return send(c, "abort the copyback of drive " + std::to_string(d.deviceId),
                                    FwCmd::kPdAbortCopyback, mailbox(ref(d)));
                return clock(c);
            }
        }
    }

    // The configuration read, cleared and written back as the program's
    // save and restore do.
    bool saveClearRestore(const SimController& c) {
        // Kept apart from `c`, which is gone once the clear has loaded a new model.
        const std::uint32_t id = c.libId;
        // The first read is only for the true size, which stands at offset 0; the second has a
        // buffer large enough for the whole. Neither goes through send(), so they are not in the
        // list of commands and no check follows them.
        const Reply head = read(id, FwCmd::kCfgGet, _CV_CONFIG_DATA::kMinLength);
        if (head.status != 0) return clock(c);
        const std::uint32_t size = u32(head.data, 0);
        const Reply whole = read(id, FwCmd::kCfgGet, std::max<std::uint32_t>(size, _CV_CONFIG_DATA::kMinLength));
        if (whole.status != 0) return clock(c);
        std::vector<std::uint8_t> saved = whole.data;
        // `c` is the model before the clear: the next command reads the new one.
        if (!send(c, "clear the configuration", FwCmd::kCfgClear, mailbox(1))) return false;
        // before_ is still the model from before the clear, as both commands belong to one step.
        // The restored logical drives are therefore held to the sizes they had then.
        return send(*now_.findController(id), "restore the saved configuration", FwCmd::kCfgAdd,
                    std::vector<std::uint8_t>(12, 0), saved);
    }

    // A key for the controller (once), then a logical drive secured.
    bool secure(const SimController& c) {
        // Noted before the command is sent, so the key is tried once for each controller whatever
        // the answer. Later calls go on to secure logical drives even if it was refused.
        if (!keyed_.count(c.libId)) {
            keyed_.insert(c.libId);
            _CV_CTRL_LOCK_KEY_PARAMS p;
            std::memset(&p, 0, sizeof p);
            std::strcpy(p.lockKeyPassPhrase.passPhrase, "Life#Key2026");
            return send(c, "create the security key", FwCmd::kCtrlCreateLockKey, std::vector<std::uint8_t>(12, 0),
                        bytesOf(p));
        }
        if (c.logicalDrives.empty()) return clock(c);
        const SimLogicalDrive& l = pick(c.logicalDrives);
        return send(c, "secure logical drive " + std::to_string(l.targetId), FwCmd::kLdMakeSecure, mailbox(ref(l)));
    }

    // The controller's clock moved on by up to two hours.
    bool clock(const SimController& c) {
        // 60 to 7259 seconds, added to the controller's own clock in the loaded model, so the time
        // set is ahead of it.
        const std::uint32_t secs = 60 + below(7200);
        const _CV_TIME_STAMP ts = tarnsim::simTimeStamp(c.clockNow() + secs);
        return send(c, "clock on " + std::to_string(secs) + " s", FwCmd::kCtrlSetTime, std::vector<std::uint8_t>(12, 0),
                    bytesOf(ts));
    }

    const std::string file_;
    // Kept for the report only; the generator was seeded from the constructor's argument.
    const std::uint32_t seed_;
    std::mt19937 rng_;
    SimDir dir_;
    // The model after the last command that loaded; each load() replaces it whole.
    SimMachine now_;
    // The model before the current step, which may have sent two commands.
    SimMachine before_;
    tarnsim::SimModelCheck::Findings known_;
    // For each controller's libId, the operations started and not yet ended, by title and subject
    // as in the event text.
    std::map<std::uint32_t, std::set<std::string>> open_;
    // For each libId, the highest event number already looked at.
    std::map<std::uint32_t, std::uint32_t> lastEvent_;
    // Controllers that were sent a key, accepted or not.
    std::set<std::uint32_t> keyed_;
    std::vector<std::string> done_;
    std::vector<std::string> faults_;
};

// Holds no state of its own: the parameter is the machine's file name, and every seed makes a Life
// of its own.
class SimLife : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST(SimLifeMachines, AreTheExampleMachines) { EXPECT_GE(machineFiles().size(), 7u); }

// The lives of one example machine, one a seed.
TEST_P(SimLife, KeepsTheModelWhole) {
    const unsigned steps = stepsPerLife();
    for (std::uint32_t seed : seeds()) {
        Life life(GetParam(), seed);
        const std::string found = life.run(steps);
        // Not a fatal failure, so the remaining seeds still run and one report can show several of
        // them.
        if (!found.empty()) ADD_FAILURE() << found;
    }
}

// The directory is read when the tests are registered, so a new machine file gets its lives
// without a change here.
INSTANTIATE_TEST_SUITE_P(Machines, SimLife, ::testing::ValuesIn(machineFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // extension goes and each hyphen is replaced: a-b.json becomes a_b.
                             // Two files that differ only in this would clash, as names must be
                             // unique.
                             std::string name = info.param.substr(0, info.param.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });
