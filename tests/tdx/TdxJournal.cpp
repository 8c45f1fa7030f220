/*
 * Turns an opcode into the journal's text form and compares it with the recorded entries as a
 * string, so the digits and their case must match exactly.
 */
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
        // An entry without an opcode yields an empty string, which never equals the wanted text.
        if (entry.value("opcode", std::string()) == wanted) {
            out.push_back(entry.value("length", 0u));
        }
    }
    return out;
}
