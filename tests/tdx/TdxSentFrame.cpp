/*
 * Builds and collects frames in the journal's own text form, so that expected and sent commands
 * can be compared field by field and printed readably when a test fails.
 */
#include "TdxSentFrame.h"

#include <cstdio>

#include "TdxJournal.h"

std::string TdxSentFrame::mboxText(std::vector<unsigned> bytes) {
    // Pads with zeros or cuts to 12 bytes: {1, 0x1FF} becomes "01 FF" followed by ten "00". The
    // mask keeps each byte to two digits, which fit the buffer with space and terminator.
    bytes.resize(12, 0);
    std::string text;
    char buf[4];
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        std::snprintf(buf, sizeof buf, k ? " %02X" : "%02X", bytes[k] & 0xFFu);
        text += buf;
    }
    return text;
}

std::vector<TdxSentFrame> TdxSentFrame::sentSince(const clitest::CliRun& run, std::size_t from) {
    std::vector<TdxSentFrame> sent;
    std::vector<nlohmann::json> journal = run.journal();
    for (std::size_t i = from; i < journal.size(); ++i) {
        const nlohmann::json& entry = journal[i];
        // Skipped entries still count towards the from index.
        if (!entry.contains("opcode")) {
            continue;
        }
        const std::uint32_t opcode =
            static_cast<std::uint32_t>(std::stoul(entry.value("opcode", std::string("0")), nullptr, 16));
        sent.push_back({opcode, entry.value("mbox", std::string()), entry.value("length", 0u)});
    }
    return sent;
}

bool operator==(const TdxSentFrame& a, const TdxSentFrame& b) {
    return a.opcode == b.opcode && a.mbox == b.mbox && a.length == b.length;
}

std::ostream& operator<<(std::ostream& os, const TdxSentFrame& f) {
    return os << "{" << TdxJournal::text(f.opcode) << " [" << f.mbox << "] " << f.length << "}";
}
