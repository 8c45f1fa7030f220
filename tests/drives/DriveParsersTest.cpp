// The drive commands' parsers through the real parser factory: the objects
// they make per adapter, the drive list every -pdInfo object shares (freed
// once, by the last one), and the lines they refuse.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CliVersionPo.h"
#include "EnclSlotId.h"
#include "FrontTestSupport.h"
#include "Parser.h"
#include "ParserFactory.h"
#include "PdInfoParsedObject.h"
#include "TokenIds.h"

namespace {

using namespace fronttest;

// Parses the tokens with the parser the factory makes for the first one.
std::vector<ParsedObject*> parse(Tokens& tokens) {
    ScreenCapture capture;
    // The first token alone selects the parser, so each test's line must start with its command.
    std::unique_ptr<Parser> parser(ParserFactory::getInstance()->create(tokens.at(0)->getTokenId()));
    std::vector<ParsedObject*> out;
    // ASSERT_ macros cannot be used in a function that returns a value, so the failure is added by
    // hand. It still fails a test that expects an empty result.
    if (parser == nullptr) {
        ADD_FAILURE() << "no parser for " << tokens.at(0)->getTokenId();
        return out;
    }
    ParsedObjectList* list = parser->parse(tokens.get());
    // A null list gives an empty vector, so callers see a refused line the same way whether the
    // parser returns null or an empty list.
    for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
        out.push_back(list->get(static_cast<unsigned char>(i)));
    }
    // Only the list goes; the objects in it stay alive and belong to the caller, who has to delete
    // them.
    delete list;
    return out;
}

// The vector is emptied as well, so no deleted pointer stays behind in it.
void deleteAll(std::vector<ParsedObject*>& objects) {
    for (ParsedObject* po : objects) delete po;
    objects.clear();
}

// Adapters 0 and 1 give two objects, and the clone is a third holder of the same drive list. They
// are deleted one at a time to show that the list outlives all but the last.
TEST(DriveParsers, PdInfoObjectsShareOneListFreedByTheLast) {
    Tokens tokens{word(TOKEN_PDINFO, "-pdInfo"),
                  word(TOKEN_PHYSDRV, "-PhysDrv"),
                  word(TOKEN_CHANNEL_TARGET_LIST, "252:3,252:99"),
                  word(TOKEN_A, "-a"),
                  num(0),
                  num(1)};
    // The counter is shared by the whole program, so the checks compare with its value at the
    // start: 3 more with the clone, and the same again at the end.
    const int before = ParsedObject::instanceCnt_;
    std::vector<ParsedObject*> objects = parse(tokens);
    ASSERT_EQ(objects.size(), 2u);
    PdInfoParsedObject* a = dynamic_cast<PdInfoParsedObject*>(objects[0]);
    PdInfoParsedObject* b = dynamic_cast<PdInfoParsedObject*>(objects[1]);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getTokenId(), TOKEN_PDINFO);
    EXPECT_EQ(a->getDisplayControllerId(), 0);
    EXPECT_EQ(b->getDisplayControllerId(), 1);
    EnclSlotIdList* list = a->getEnclSlotIdList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(b->getEnclSlotIdList(), list);
    ASSERT_EQ(list->getCount(), 2);
    EXPECT_EQ(list->get(1)->getEnclId(), 252);
    // Slot 99 is taken as written; the parser does not ask whether such a drive exists.
    EXPECT_EQ(list->get(1)->getSlotNumber(), 99);
    ParsedObject* copy = a->clone();
    EXPECT_EQ(dynamic_cast<PdInfoParsedObject*>(copy)->getEnclSlotIdList(), list);
    EXPECT_EQ(ParsedObject::instanceCnt_, before + 3);
    delete copy;
    // a points to this object and must not be used from here on; b stays valid until objects[1] is
    // deleted.
    delete objects[0];
    // Still held by the second object (the sanitized build catches a list
    // freed too early here).
    EXPECT_EQ(b->getEnclSlotIdList()->get(0)->getSlotNumber(), 3);
    delete objects[1];
    EXPECT_EQ(ParsedObject::instanceCnt_, before);
}

TEST(DriveParsers, RefusedLinesGiveNoObjects) {
    // A piece that is not an enclosure:slot pair, and a line without a
    // drive list.
    Tokens badPiece{word(TOKEN_PDINFO, "-pdInfo"), word(TOKEN_PHYSDRV, "-PhysDrv"),
                    word(TOKEN_CHANNEL_TARGET_LIST, "252:3,7"), word(TOKEN_AALL, "-aALL")};
    Tokens noList{word(TOKEN_PDINFO, "-pdInfo"), word(TOKEN_AALL, "-aALL")};
    // The token lists are reached through pointers because parse takes a modifiable reference. In
    // the first line the valid 252:3 does not save the line from the bad piece 7.
    for (Tokens* t : {&badPiece, &noList}) {
        std::vector<ParsedObject*> objects = parse(*t);
        EXPECT_TRUE(objects.empty());
        // Has work to do only when the check above failed and objects were made after all.
        deleteAll(objects);
    }
}

TEST(DriveParsers, OneObjectPerAdapterWithTheCommandsToken) {
    struct Case {
        unsigned short command;
        const char* word;
        unsigned short carried;  // token id of the objects
    } cases[] = {
        {TOKEN_PDLIST, "-PDList", TOKEN_PDLIST},
        {TOKEN_GETPRESERVEDCACHELIST, "-GetPreservedCacheList", TOKEN_GETPRESERVEDCACHELIST},
        {TOKEN_PDGETNUM, "-PDGetNum", TOKEN_PDGETNUM},
        {TOKEN_LDGETNUM, "-LDGetNum", TOKEN_LDGETNUM},
    };
    for (const Case& c : cases) {
        // Adapters 0 and 2 leave a gap on purpose of the check below: an object numbered by its
        // position would carry 1 instead of 2.
        Tokens tokens{word(c.command, c.word), word(TOKEN_A, "-a"), num(0), num(2)};
        std::vector<ParsedObject*> objects = parse(tokens);
        ASSERT_EQ(objects.size(), 2u) << c.word;
        for (unsigned i = 0; i < 2; ++i) {
            EXPECT_EQ(objects[i]->getTokenId(), c.carried) << c.word;
            // A clone must keep both the command's token and the adapter number.
            std::unique_ptr<ParsedObject> copy(objects[i]->clone());
            EXPECT_EQ(copy->getTokenId(), c.carried) << c.word;
            EXPECT_EQ(copy->getDisplayControllerId(), objects[i]->getDisplayControllerId());
        }
        EXPECT_EQ(objects[0]->getDisplayControllerId(), 0);
        EXPECT_EQ(objects[1]->getDisplayControllerId(), 2);
        deleteAll(objects);
    }
}

// Each word after -Version must reach the object as its own suboption value, and survive cloning.
TEST(DriveParsers, VersionSuboptions) {
    struct Case {
        unsigned short id;
        const char* word;
        unsigned char value;
    } cases[] = {
        {TOKEN_CTRL, "-Ctrl", CliVersionPo::kCtrl}, {TOKEN_CLI, "-Cli", CliVersionPo::kCli},
        {TOKEN_UEFI, "-uEfi", CliVersionPo::kUefi}, {TOKEN_DRIVER, "-Driver", CliVersionPo::kDriver},
        {TOKEN_PD, "-Pd", CliVersionPo::kPd},
    };
    for (const Case& c : cases) {
        Tokens tokens{word(TOKEN_VERSION, "-Version"), word(c.id, c.word), word(TOKEN_AALL, "-aALL")};
        std::vector<ParsedObject*> objects = parse(tokens);
        // -aALL makes a single object marked for all adapters, not one object per adapter.
        ASSERT_EQ(objects.size(), 1u) << c.word;
        CliVersionPo* po = dynamic_cast<CliVersionPo*>(objects[0]);
        ASSERT_NE(po, nullptr);
        EXPECT_EQ(po->getSuboption(), c.value) << c.word;
        // The constant is narrowed to a byte to match the form in which the object reports its
        // adapter number.
        EXPECT_EQ(po->getDisplayControllerId(), static_cast<unsigned char>(ParsedObject::kAllAdapters));
        std::unique_ptr<ParsedObject> copy(po->clone());
        EXPECT_EQ(dynamic_cast<CliVersionPo*>(copy.get())->getSuboption(), c.value);
        deleteAll(objects);
    }
}

}  // namespace
