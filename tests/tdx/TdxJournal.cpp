#include "TdxJournal.h"

#include <algorithm>
#include <cstdio>

std::string TdxJournal::text(std::uint32_t opcode) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(opcode));
    return buf;
}

long TdxJournal::count(const clitest::CliRun& run, std::uint32_t opcode) {
    const std::vector<std::string> ops = run.journalOpcodes();
    return std::count(ops.begin(), ops.end(), text(opcode));
}

std::vector<std::uint32_t> TdxJournal::lengths(const clitest::CliRun& run, std::uint32_t opcode) {
    const std::string wanted = text(opcode);
    std::vector<std::uint32_t> out;
    for (const nlohmann::json& entry : run.journal()) {
        if (entry.value("opcode", std::string()) == wanted) {
            out.push_back(entry.value("length", 0u));
        }
    }
    return out;
}

std::string TdxJournal::mbox(std::vector<unsigned> bytes) {
    bytes.resize(12, 0);
    std::string text;
    char buf[4];
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        std::snprintf(buf, sizeof buf, k ? " %02X" : "%02X", bytes[k] & 0xFFu);
        text += buf;
    }
    return text;
}

std::vector<TdxJournal::Frame> TdxJournal::framesSince(const clitest::CliRun& run, std::size_t mark) {
    std::vector<Frame> sent;
    std::vector<nlohmann::json> journal = run.journal();
    for (std::size_t i = mark; i < journal.size(); ++i) {
        const nlohmann::json& entry = journal[i];
        if (entry.contains("opcode")) {
            sent.push_back(
                {entry.value("opcode", std::string()), entry.value("mbox", std::string()), entry.value("length", 0u)});
        }
    }
    return sent;
}

std::ostream& operator<<(std::ostream& os, const TdxJournal::Frame& f) {
    return os << "{" << f.opcode << " [" << f.mbox << "] " << f.length << "}";
}
