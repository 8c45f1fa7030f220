// The message catalogue over every module's table, as the program links
// it: each id is defined by one row, so the text a message prints does not
// depend on the order the tables registered in at start-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "VxMessageTable.h"

namespace {

TEST(MessageCatalogue, EachIdIsDefinedOnce) {
    const std::vector<std::uint32_t> twice = VxMessageTable::idsDefinedTwice();
    for (std::uint32_t id : twice) ADD_FAILURE() << "message 0x" << std::hex << id << " is defined more than once";
}

// Ids that two modules once both defined keep the text they printed.
TEST(MessageCatalogue, SharedIdsKeepTheirText) {
    EXPECT_STREQ(VxMessageTable::find(0x36067), "Failed while adding the configuration to OS.\n");
    EXPECT_STREQ(VxMessageTable::find(0x3610D),
                 "Performing this operation will result in data corruption or data lost, use -force option if you are "
                 "sure to perform this operation. \n");
}

}  // namespace
