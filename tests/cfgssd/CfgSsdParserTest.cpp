// The parsers of -CfgQuicktierAdd, -Quicktier and -CfgAllFreeDrv over real
// command lines (tokenized as the program does, through the real parser
// factory): what each line hands on to the processor, that a clone carries
// all of it in storage of its own, and the lines refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CfgAutoParsedObject.h"
#include "CfgSSCDAddParsedObject.h"
#include "EnclSlotId.h"
#include "Parser.h"
#include "ParserFactory.h"
#include "ScreenCapture.h"
#include "Tokenizer.h"

namespace {

// Flattens an object into one line of text, so that a case compares whole strings and a clone can
// be checked after its source is gone. The dynamic type decides which fields are read.
std::string describe(const ParsedObject& object) {
    std::string d = "t" + std::to_string(object.getTokenId()) + " a" + std::to_string(object.getDisplayControllerId());
    if (const auto* po = dynamic_cast<const CfgSSCDAddParsedObject*>(&object)) {
        // The number after ar is 1 for -assign, 2 for -remove and 0 when the line has neither.
        d += " r" + std::to_string(po->getRaidLevel()) + " wp" + std::to_string(po->getWritePolicy()) + " ar" +
             std::to_string(po->AssignRemove_) + (po->getEnblPI() ? " pi" : "") + " name'" +
             (po->getLdName() != nullptr ? po->getLdName() : "(null)") + "' drives";
        const EnclSlotIdList* drives = po->getEnclSlotIdList();
        // A missing drive list prints as "drives null", which keeps it apart from a list that is
        // there but empty.
        if (drives == nullptr) d += " null";
        for (unsigned i = 0; drives != nullptr && i < drives->getCount(); ++i) {
            const EnclSlotId* e = drives->get(static_cast<unsigned char>(i));
            d += " " + std::to_string(e->getEnclId()) + ":" + std::to_string(e->getSlotNumber());
        }
        d += " lds";
        // The logical-drive list is read without a null test, so the parsers must hand on a list
        // even when no -L was typed. -LALL arrives as the single entry 64.
        for (unsigned i = 0; i < po->getLdList()->getCount(); ++i)
            d += " " + std::to_string(po->getLdList()->get(static_cast<unsigned char>(i)));
    } else if (const auto* po = dynamic_cast<const CfgAutoParsedObject*>(&object)) {
        // Flags print only when set, except revertible, which prints only when it is off. The word
        // "lists" appears if one of the three list pointers is set; no expected text has it, so
        // each -CfgAllFreeDrv case also checks that all three stay null.
        d += " r" + std::to_string(po->raidLevel_) + " span" + std::to_string(po->getSpanCount()) + " hsp" +
             std::to_string(po->getHspCount()) + (po->isSataOnly() ? " sata" : "") +
             (po->isDedicated() ? " dedicated" : "") + (po->isEcnlAffinity() ? " affinity" : "") +
             (po->isRevertible() ? "" : " nonrevertible") + (po->getEnblPI() ? " pi" : "") +
             (po->cache_ ? " cache" : "") + " wr" + std::to_string(po->writePolicy_) + " rd" +
             std::to_string(po->readPolicy_) + " strip" + std::to_string(po->strpSz_) + " enc" +
             std::to_string(po->encryptTypeLDCfg_) + " ps" + std::to_string(po->getpowerSavingLevel()) + " after" +
             std::to_string(po->getAfterLd()) +
             (po->getPdListList() == nullptr && po->getLdSizeList() == nullptr && po->getHspList() == nullptr
                  ? ""
                  : " lists");
    } else {
        // This text matches no expected string, so an object of the wrong class fails the
        // comparison.
        d += " of another kind";
    }
    return d;
}

// The objects a line gives (empty, and `parsed` false, when it is refused).
std::vector<std::string> parseLine(const std::string& line, bool* parsed) {
    std::vector<std::string> objects;
    ScreenCapture screen;
    Tokenizer tokenizer;
    TokenList* tokens = tokenizer.tokenize(string((line + " ").c_str()));
    *parsed = false;
    // A line the tokenizer rejects counts as refused: nothing is returned and `parsed` stays
    // false.
    if (tokens == nullptr) return objects;
    // The first token alone picks the parser, so the command has to lead the line.
    std::unique_ptr<Parser> parser(ParserFactory::getInstance()->create(tokens->get(0)->getTokenId()));
    // An ASSERT cannot be used in a function that returns a value, so a missing parser is recorded
    // here and then handled as a refusal.
    EXPECT_NE(parser, nullptr) << line;
    ParsedObjectList* list = parser != nullptr ? parser->parse(tokens) : nullptr;
    *parsed = list != nullptr;
    for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
        // Each object is taken over and freed here; deleting the list afterwards must free the
        // list alone.
        std::unique_ptr<ParsedObject> object(list->get(static_cast<unsigned char>(i)));
        objects.push_back(describe(*object));
        // The clone outlives the object it was made from.
        std::unique_ptr<ParsedObject> copy(object->clone());
        // The source goes before the copy is read, so a clone that shared its name or lists would
        // now read freed storage.
        object.reset();
        EXPECT_EQ(describe(*copy), objects.back()) << line;
    }
    delete list;
    parser.reset();
    return objects;
}

}  // namespace

// The whole vector is compared, so the number of objects counts too: -a0,1 gives one object for
// each controller, while -aALL gives a single one with controller 252. For -CfgAllFreeDrv a span
// count of 2 or more turns level 1 into 10 and 5 into 50, but leaves 0 and 10 alone. Options not
// typed show as wr255, rd255 and strip65535.
TEST(CfgSsdParser, Lines) {
    const struct {
        const char* line;
        std::vector<std::string> objects;
    } cases[] = {
        {"-CfgQuicktierAdd -Physdrv[252:0] -a0", {"t111 a0 r0 wp1 ar0 name'' drives 252:0 lds"}},
        {"-CfgQuicktierAdd -r1 -Physdrv[252:0,252:1] -Name cache1 WB -assign -L0,1 -a2",
         {"t111 a2 r1 wp0 ar1 name'cache1' drives 252:0 252:1 lds 0 1"}},
        {"-CfgQuicktierAdd -Physdrv[252:0] ForcedWB -a0", {"t111 a0 r0 wp3 ar0 name'' drives 252:0 lds"}},
        {"-CfgQuicktierAdd -Physdrv[252:0] WT -assign -LALL -a0", {"t111 a0 r0 wp1 ar1 name'' drives 252:0 lds 64"}},
        {"-CfgQuicktierAdd -Physdrv[:3,?:4] -a0", {"t111 a0 r0 wp1 ar0 name'' drives 65535:3 52428:4 lds"}},
        // A text that is no list of drives leaves none; the processor refuses.
        {"-CfgQuicktierAdd -Physdrv[252:300] -a0", {"t111 a0 r0 wp1 ar0 name'' drives null lds"}},
        {"-Quicktier -assign -LALL -a0", {"t130 a0 r0 wp1 ar1 name'' drives null lds 64"}},
        {"-Quicktier -remove -L3 -a0", {"t130 a0 r0 wp1 ar2 name'' drives null lds 3"}},
        {"-Quicktier -assign -L0,1,2 -a0,1",
         {"t130 a0 r0 wp1 ar1 name'' drives null lds 0 1 2", "t130 a1 r0 wp1 ar1 name'' drives null lds 0 1 2"}},
        {"-Quicktier -remove -L1 -aALL", {"t130 a252 r0 wp1 ar2 name'' drives null lds 1"}},
        {"-CfgAllFreeDrv -r5 -a0", {"t82 a0 r5 span1 hsp0 wr255 rd255 strip65535 enc0 ps25 after255"}},
        {"-CfgAllFreeDrv -r1 -SpanCount 2 -a0", {"t82 a0 r10 span2 hsp0 wr255 rd255 strip65535 enc0 ps25 after255"}},
        {"-CfgAllFreeDrv -r5 -SpanCount 3 -a0", {"t82 a0 r50 span3 hsp0 wr255 rd255 strip65535 enc0 ps25 after255"}},
        {"-CfgAllFreeDrv -r10 -SpanCount 2 -a0", {"t82 a0 r10 span2 hsp0 wr255 rd255 strip65535 enc0 ps25 after255"}},
        {"-CfgAllFreeDrv -r0 -SpanCount 2 -a0", {"t82 a0 r0 span2 hsp0 wr255 rd255 strip65535 enc0 ps25 after255"}},
        {"-CfgAllFreeDrv -r5 -SpanCount 0 -a0", {"t82 a0 r5 span0 hsp0 wr255 rd255 strip65535 enc0 ps25 after255"}},
        {"-CfgAllFreeDrv -r6 -SATAOnly -WB -RA -strpsz64 -HspCount 2 -HspType -Dedicated -nonRevertible "
         "-EnclAffinity -Cache -enblPI -a1",
         {"t82 a1 r6 span1 hsp2 sata dedicated affinity nonrevertible pi cache wr0 rd0 strip64 enc0 ps25 after255"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        bool parsed = false;
        EXPECT_EQ(parseLine(c.line, &parsed), c.objects);
        // Checked apart from the texts, because a refused line and an empty list of objects both
        // give an empty vector.
        EXPECT_TRUE(parsed);
    }
}

// The lines lie close to accepted ones in the table above. Cut to a byte, 300 would become 44 and
// 256 would become 0, and a span count of 0 is accepted there. The refused name has 16 characters.
// Several controllers are fine for -Quicktier but not for the other two commands.
TEST(CfgSsdParser, Refused) {
    const char* lines[] = {
        // Numbers that do not fit their byte are not cut to another value.
        "-CfgQuicktierAdd -r300 -Physdrv[252:0] -a0",
        "-Quicktier -assign -L300 -a0",
        // 64 typed as a number is not "all logical drives".
        "-Quicktier -remove -L64 -a0",
        // A name longer than the logical drive's name field.
        "-CfgQuicktierAdd -Physdrv[252:0] -Name abcdefghijklmnop -a0",
        "-CfgQuicktierAdd -Physdrv[252:0] -a0,1",
        "-CfgQuicktierAdd -Physdrv[252:0] -remove -L0 -a0",
        "-Quicktier -L0 -a0",
        "-CfgAllFreeDrv -r5 -SpanCount 256 -a0",
        "-CfgAllFreeDrv -r5 -HspCount 300 -a0",
        "-CfgAllFreeDrv -r5 -HspType -a0",
        "-CfgAllFreeDrv -r5 -a0,1",
        "-CfgAllFreeDrv -r5 -aALL",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        // Starts as true, so the check below proves that parseLine() cleared it.
        bool parsed = true;
        EXPECT_TRUE(parseLine(line, &parsed).empty());
        EXPECT_FALSE(parsed);
    }
}
