/*
 * Gives tests a way to call SimLibrary::process directly with packets built in memory. library()
 * and dcmd() register their blocks in a Buffers table of their own, put the returned handles in
 * the address fields, and return the status together with the block as the simulator left it.
 * read() takes direction and length from the opcode tables and then goes through dcmd(). SimDir
 * points the environment at a private state file and drops the store's cache whenever that path or
 * file changes.
 */
#include "SimTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <dirent.h>
#include <unistd.h>

#include "OpcodeTables.h"
#include "SimStateStore.h"
#include "TlDcmdDescriptor.h"
#include "TlLibPacket.h"

namespace simtest {

std::uint32_t Buffers::add(std::vector<std::uint8_t>& buf) {
    entries_.push_back({&buf});
    // The handle is the one-based index shifted above bit 20: 0x100000 for the first buffer,
    // 0x200000 for the second. Only the pointer is kept, so the vector must outlive the table.
    return static_cast<std::uint32_t>(entries_.size()) << 20;  // never 0
}

std::uint8_t* Buffers::resolve(std::uint32_t address, std::size_t length) const {
    // Address 0 wraps around to a huge index and fails the range check. An address with low bits
    // set is refused too, so a handle stands only for the start of its buffer.
    const std::size_t k = (address >> 20) - 1;
    if (k >= entries_.size() || (address & 0xFFFFFu) != 0) return nullptr;
    std::vector<std::uint8_t>* b = entries_[k].buf;
    if (b->size() < length) return nullptr;
    return b->data();
}

SimDir::SimDir() {
    // mkdtemp() writes the final name over the X's, which is why this is a writable array.
    char templ[] = "/tmp/tarnsim-test-XXXXXX";
    if (!::mkdtemp(templ)) throw std::runtime_error("mkdtemp");
    dir_ = templ;
    ::setenv(tarnsim::kStateEnv, state().c_str(), 1);
    tarnsim::SimStateStore::forgetCache();
}

// Removes only entries that unlink() can take; a subdirectory would stay and make the rmdir()
// fail, without any report.
SimDir::~SimDir() {
    if (DIR* d = ::opendir(dir_.c_str())) {
        while (struct dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != "..") ::unlink((dir_ + "/" + n).c_str());
        }
        ::closedir(d);
    }
    ::rmdir(dir_.c_str());
    ::unsetenv(tarnsim::kStateEnv);
    tarnsim::SimStateStore::forgetCache();
}

std::string SimDir::read(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void SimDir::write(const std::string& path, const std::string& text) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the cache is dropped, so the next load finds the full text on disk.
    out.close();
    tarnsim::SimStateStore::forgetCache();
}

Reply library(std::uint8_t type, std::uint8_t command, std::uint32_t ctrl, std::uint32_t size) {
    Buffers bufs;
    Reply r;
    r.data.assign(size, 0);
    TlLibPacket pkt = {};
    pkt.type = type;
    pkt.command = command;
    pkt.controllerId = ctrl;
    pkt.dataSize = size;
    pkt.dataAddress = size ? bufs.add(r.data) : 0;
    r.status = tarnsim::SimLibrary::process(reinterpret_cast<std::uint8_t*>(&pkt), bufs);
    return r;
}

Reply dcmd(std::uint32_t ctrl, std::uint32_t opcode, std::uint8_t direction, std::uint32_t length,
           const std::vector<std::uint8_t>& mbox, const std::vector<std::uint8_t>& out) {
    Buffers bufs;
    Reply r;
    r.data.assign(length, 0);
    // `out` must not be longer than `length`; what it does not cover stays zero.
    std::copy(out.begin(), out.end(), r.data.begin());
    TlDcmdDescriptor d = {};
    d.dataLength = length;
    d.opcode = opcode;
    d.direction = direction;
    if (!mbox.empty()) std::memcpy(d.mbox, mbox.data(), std::min(mbox.size(), sizeof d.mbox));
    d.dataAddress = length ? bufs.add(r.data) : 0;
    // Buffers takes only vectors, so the descriptor is sent as a copy, and anything written into
    // its mailbox is lost to the caller.
    std::vector<std::uint8_t> desc(sizeof d);
    std::memcpy(desc.data(), &d, sizeof d);
    TlLibPacket pkt = {};
    pkt.type = TlLib::kTypeFirmware;
    pkt.command = TlLib::kCmdDcmd;
    pkt.controllerId = ctrl;
    pkt.dataSize = sizeof d;
    pkt.dataAddress = bufs.add(desc);
    r.status = tarnsim::SimLibrary::process(reinterpret_cast<std::uint8_t*>(&pkt), bufs);
    return r;
}

Reply read(std::uint32_t ctrl, std::uint32_t opcode, std::uint32_t length, const std::vector<std::uint8_t>& mbox) {
    const OpcodeTables::Row* row = OpcodeTables::findDcmd(opcode);
    if (!row) row = OpcodeTables::findPrivate(opcode);
    if (!row) throw std::invalid_argument("opcode not in the table");
    // A row with a fixed length ignores the caller's `length`.
    std::uint32_t len = row->callerLength && length ? length : row->length;
    // Bits 3 and 4 of the flag hold the direction: a flag of 0x10 gives 2.
    return dcmd(ctrl, opcode, static_cast<std::uint8_t>((row->flag >> 3) & 3u), len, mbox);
}

std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint16_t v;
    // at() checks the last byte wanted, so a value that runs past the end throws instead of being
    // read in part.
    std::memcpy(&v, &b.at(at + 1) - 1, 2);
    return v;
}
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, &b.at(at + 3) - 3, 4);
    return v;
}
std::uint64_t u64(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint64_t v;
    std::memcpy(&v, &b.at(at + 7) - 7, 8);
    return v;
}
std::vector<std::uint8_t> refWord(std::uint32_t w) {
    std::vector<std::uint8_t> m(12, 0);
    std::memcpy(&m[0], &w, 4);
    return m;
}

std::string text(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t n) {
    // `n` must be at least 1, as the bounds check is made on the field's last byte. A field
    // without a NUL gives all `n` characters.
    std::string s(reinterpret_cast<const char*>(&b.at(at + n - 1)) - (n - 1), n);
    return s.substr(0, s.find('\0'));
}

}  // namespace simtest
