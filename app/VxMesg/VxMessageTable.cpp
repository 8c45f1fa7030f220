#include "VxMessageTable.h"

#include <algorithm>
#include <vector>

namespace {

struct Registered {
    _Message const* rows;
    std::size_t count;
};

// Built on first use, so tables registered from any translation unit's
// static initialisation find it ready.
std::vector<Registered>& registry() {
    static std::vector<Registered> tables;
    return tables;
}

// The texts found so far, by a hash of their number: a command prints the
// same few dozen messages again and again (a line per drive), and each is
// searched for in the tables once. Emptied whenever a table comes or goes.
struct Found {
    std::uint32_t id;
    char const* text;
};
constexpr std::size_t kFoundSlots = 64;
Found gFound[kFoundSlots];
bool gAnyFound = false;

void forgetFound() {
    if (!gAnyFound) return;
    for (Found& f : gFound) f = Found{0, nullptr};
    gAnyFound = false;
}

Found& foundSlot(std::uint32_t messageId) { return gFound[(messageId * 2654435761u) >> 26]; }

}  // namespace

VxMessageTable::VxMessageTable(_Message const* rows, std::size_t count) : rows_(rows), count_(count) {
    if (rows_ != nullptr && count_ != 0) {
        registry().push_back(Registered{rows_, count_});
        forgetFound();
    }
}

VxMessageTable::~VxMessageTable() {
    std::vector<Registered>& tables = registry();
    tables.erase(std::remove_if(tables.begin(), tables.end(),
                                [this](Registered const& r) { return r.rows == rows_ && r.count == count_; }),
                 tables.end());
    forgetFound();
}

char const* VxMessageTable::find(std::uint32_t messageId) {
    Found& slot = foundSlot(messageId);
    if (slot.text != nullptr && slot.id == messageId) return slot.text;
    for (Registered const& table : registry()) {
        for (std::size_t i = 0; i < table.count; ++i) {
            if (table.rows[i].messageID == messageId) {
                if (table.rows[i].mesgStr != nullptr) {
                    slot = Found{messageId, table.rows[i].mesgStr};
                    gAnyFound = true;
                }
                return table.rows[i].mesgStr;
            }
        }
    }
    return nullptr;
}

std::vector<std::uint32_t> VxMessageTable::idsDefinedTwice() {
    std::vector<std::uint32_t> ids;
    for (Registered const& table : registry()) {
        for (std::size_t i = 0; i < table.count; ++i) ids.push_back(table.rows[i].messageID);
    }
    std::sort(ids.begin(), ids.end());
    std::vector<std::uint32_t> twice;
    for (std::size_t i = 1; i < ids.size(); ++i) {
        if (ids[i] == ids[i - 1] && (twice.empty() || twice.back() != ids[i])) twice.push_back(ids[i]);
    }
    return twice;
}
