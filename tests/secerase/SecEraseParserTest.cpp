// The securing and erasing command lines through the real tokenizer and
// parser factory: what reaches the parsed objects (action, type, patterns,
// delete flag, -Force, drives or logical drives), the lines refused, and
// that the objects of one line and their copies share one drive list that
// lives as long as the last of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrontTestSupport.h"
#include "LdMakeSecureParsedObject.h"
#include "Parser.h"
#include "ParserFactory.h"
#include "PdReprovisionParsedObject.h"
#include "SecureErasePo.h"
#include "Tokenizer.h"

namespace {

using namespace fronttest;

using Parsed = ParsedLine;

Parsed parse(const std::string& line) { return parseLine(line); }

struct EraseCase {
    const char* line;
    unsigned short action;
    unsigned short type;
    unsigned patternA;
    unsigned patternB;
    bool deleteVd;
    bool force;
    std::vector<unsigned> lds;                          // LD numbers (64: all)
    std::vector<std::pair<unsigned, unsigned>> drives;  // enclosure, slot
};

const EraseCase kErase[] = {
    {"-SecureErase -Start -Thorough -ErasePattern 01001101 -ErasePattern 11110000 -PhysDrv [252:6] -Force -a0",
     TOKEN_START,
     TOKEN_THOROUGH,
     0x4D,
     0xF0,
     false,
     true,
     {},
     {{252, 6}}},
    // A pattern of eight '0' counts as none: the next one is pattern A.
    {"-SecureErase -Start -Normal -ErasePattern 00000000 -ErasePattern 00000011 -L0 -a0",
     TOKEN_START,
     TOKEN_NORMAL,
     3,
     0,
     false,
     false,
     {0},
     {}},
    {"-SecureErase -Start -Simple -DeleteVd -LAll -Force -a0", TOKEN_START, TOKEN_SIMPLE, 0, 0, true, true, {64}, {}},
    {"SecureErase Start Simple ErasePattern 10000000 DeleteVd L 1,2 Force a0",
     TOKEN_START,
     TOKEN_SIMPLE,
     0x80,
     0,
     true,
     true,
     {1, 2},
     {}},
    {"-SecureErase -Stop -PhysDrv [252:6,:3] -a0", TOKEN_STOP, 0, 0, 0, false, false, {}, {{252, 6}, {0xFFFF, 3}}},
    {"-SecureErase -ShowProg -L0 -a0", TOKEN_SHOWPROG, 0, 0, 0, false, false, {0}, {}},
    {"-SecureErase -ProgDsply -PhysDrv [?:6] -a0", TOKEN_PROGDSPLY, 0, 0, 0, false, false, {}, {{0xCCCC, 6}}},
};

TEST(SecureEraseParser, CarriesTheLineIntoItsParsedObject) {
    for (const EraseCase& c : kErase) {
        SCOPED_TRACE(c.line);
        Parsed p = parse(c.line);
        ASSERT_TRUE(p.accepted);
        ASSERT_EQ(p.objects.size(), 1u);
        const SecureErasePo* po = dynamic_cast<const SecureErasePo*>(p.objects[0].get());
        ASSERT_NE(po, nullptr);
        EXPECT_EQ(po->getActionId(), c.action);
        EXPECT_EQ(po->geteraseType(), c.type);
        EXPECT_EQ(po->geterasePatternA(), c.patternA);
        EXPECT_EQ(po->geterasePatternB(), c.patternB);
        EXPECT_EQ(po->LdDel_, c.deleteVd);
        EXPECT_EQ(po->isForced(), c.force);
        std::vector<unsigned> lds;
        for (unsigned i = 0; i < po->getLdCount(); ++i) lds.push_back(po->getLdNumber(static_cast<unsigned char>(i)));
        EXPECT_EQ(lds, c.lds);
        std::vector<std::pair<unsigned, unsigned>> drives;
        if (po->getEnclSlotIdList() != nullptr)
            for (const EnclSlotId& e : *po->getEnclSlotIdList()) drives.emplace_back(e.getEnclId(), e.getSlotNumber());
        EXPECT_EQ(drives, c.drives);
        EXPECT_EQ(po->getEnclSlotIdList() == nullptr, c.drives.empty());
    }
}

// Refused by the grammar or by the parser: no parsed object.
TEST(SecureEraseParser, RefusesWhatItCannotUse) {
    const char* lines[] = {
        "-SecureErase -Start -PhysDrv [252:6] -a0",                                           // no erase type
        "-SecureErase -Start -Simple -ErasePattern 00000001 -ErasePattern 00000010 -L0 -a0",  // two after Simple
        "-SecureErase -Start -Normal -ErasePattern 00000001 -ErasePattern 00000010 -ErasePattern 00000100 -L0 -a0",
        "-SecureErase -Stop -DeleteVd -L0 -a0",
        "-SecureErase -Stop -L0 -Force -a0",
        "-SecureErase -Start -Simple -Force -L0 -a0",                   // -Force after the target
        "-SecureErase -ShowProg -a0",                                   // no target
        "-SecureErase -Start -Normal -ErasePattern 0100 -L0 -a0",       // four characters
        "-SecureErase -Start -Normal -ErasePattern 010011012 -L0 -a0",  // nine
        "-SecureErase -Start -Normal -ErasePattern 0100x101 -L0 -a0",   // not a bit
        "-SecureErase -ShowProg -PhysDrv [252] -a0",                    // a malformed list
        "-PDInstantSecureErase -Force -a0",                             // no drives
        "-PDInstantSecureErase -PhysDrv [252] -Force -a0",
        "-LDMakeSecure -a0",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(parse(line).accepted);
    }
}

// Two adapters: two objects on one drive list, which outlives the first
// object and every copy until the last is gone.
TEST(SecureEraseParser, TheObjectsOfALineShareOneDriveList) {
    Parsed p = parse("-SecureErase -ShowProg -PhysDrv [252:6,252:7] -a0,1");
    ASSERT_EQ(p.objects.size(), 2u);
    const SecureErasePo* a = dynamic_cast<const SecureErasePo*>(p.objects[0].get());
    const SecureErasePo* b = dynamic_cast<const SecureErasePo*>(p.objects[1].get());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getDisplayControllerId(), 0);
    EXPECT_EQ(b->getDisplayControllerId(), 1);
    EXPECT_EQ(a->getEnclSlotIdList(), b->getEnclSlotIdList());
    std::unique_ptr<ParsedObject> copy(b->clone());
    const std::vector<EnclSlotId>* shared = b->getEnclSlotIdList();
    p.objects.clear();
    const SecureErasePo* c = dynamic_cast<const SecureErasePo*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getEnclSlotIdList(), shared);
    ASSERT_EQ(c->getEnclSlotIdList()->size(), 2u);
    EXPECT_EQ((*c->getEnclSlotIdList())[1].getSlotNumber(), 7);
}

// The instant erase: each object and copy holds its own drives; the older
// keyword parses (the processor refuses it).
TEST(PdReprovisionParser, EveryObjectOwnsItsDrives) {
    Parsed p = parse("-PDInstantSecureErase -PhysDrv [252:6,252:7] -Force -a0,1");
    ASSERT_EQ(p.objects.size(), 2u);
    const PdReprovisionParsedObject* a = dynamic_cast<const PdReprovisionParsedObject*>(p.objects[0].get());
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->forceReProvision_);
    EXPECT_EQ(a->getActionId(), TOKEN_PDINSTANTSECUREERASE);
    std::unique_ptr<ParsedObject> copy(a->clone());
    p.objects.clear();
    const PdReprovisionParsedObject* c = dynamic_cast<const PdReprovisionParsedObject*>(copy.get());
    ASSERT_EQ(c->getEnclSlotIdList().size(), 2u);
    EXPECT_EQ(c->getEnclSlotIdList()[0].getEnclId(), 252);

    Parsed old = parse("-PDREPROVISION -PhysDrv [252:6] -a0");
    ASSERT_EQ(old.objects.size(), 1u);
    const PdReprovisionParsedObject* o = dynamic_cast<const PdReprovisionParsedObject*>(old.objects[0].get());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->getActionId(), TOKEN_PDREPROVISION);
    EXPECT_FALSE(o->forceReProvision_);
}

TEST(LdMakeSecureParser, TakesTheLogicalDrives) {
    Parsed p = parse("-LDMakeSecure -L0,1 -aALL");
    ASSERT_EQ(p.objects.size(), 1u);
    const LdMakeSecureParsedObject* po = dynamic_cast<const LdMakeSecureParsedObject*>(p.objects[0].get());
    ASSERT_NE(po, nullptr);
    EXPECT_EQ(po->getLdCount(), 2);
    EXPECT_EQ(po->getLdNumber(1), 1);
    EXPECT_EQ(po->getDisplayControllerId(), 252);
    Parsed all = parse("-LDMakeSecure -Lall -a0");
    ASSERT_EQ(all.objects.size(), 1u);
    EXPECT_TRUE(dynamic_cast<const LdMakeSecureParsedObject*>(all.objects[0].get())->isAllLds());
}

}  // namespace
