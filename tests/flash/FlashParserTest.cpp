// The parsers of -AdpFwFlash and -AdpDiag through the real parser factory,
// and the settings-verify parsed object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdpDiagParsedObject.h"
#include "AdpFwFlashPo.h"
#include "AdpSetVerifyPo.h"
#include "FrontTestSupport.h"
#include "Parser.h"
#include "ParserFactory.h"
#include "TokenIds.h"

namespace {

using namespace fronttest;

// Feeds hand-built token lines to the parsers that the factory returns and checks the parsed
// objects that come back. Small helpers make the tokens, and parseFlash() flattens each flash
// object into one string, so a whole result can be compared as a list. The diagnostics test reads
// its single object directly. The last test uses no parser: it builds a settings-verify object and
// checks its clone.
Tok w(unsigned short id) { return word(id, "keyword"); }
Tok text(const char* t) { return word(TOKEN_ALPHANUM_CONSTANT, t); }
Tok a() { return word(TOKEN_A, "a"); }

// Each parsed object as "adapter:file:type:resetNow sigChk verChk", or
// "refused".
std::vector<std::string> parseFlash(Tokens& tokens) {
    ScreenCapture capture;
    std::unique_ptr<Parser> parser(ParserFactory::getInstance()->create(TOKEN_ADPFWFLASH));
    // A missing parser gets its own text, so that it cannot pass for a refused line in the cases
    // that expect a refusal.
    if (parser == nullptr) return {"no parser"};
    ParsedObjectList* list = parser->parse(tokens.get());
    if (list == nullptr) return {"refused"};
    std::vector<std::string> out;
    for (unsigned i = 0; i < list->getCount(); ++i) {
        // Each object is owned here and freed at the end of its turn, while the list itself is
        // deleted only after the loop has fetched them all.
        std::unique_ptr<ParsedObject> po(list->get(static_cast<unsigned char>(i)));
        const AdpFwFlashPo* f = dynamic_cast<const AdpFwFlashPo*>(po.get());
        if (f == nullptr) {
            out.push_back("other object");
            continue;
        }
        // The fields are read from a clone rather than from the parsed object, so a field that
        // clone() failed to carry over would show up in every case that sets it.
        std::unique_ptr<ParsedObject> copy(f->clone());
        const AdpFwFlashPo* c = dynamic_cast<const AdpFwFlashPo*>(copy.get());
        // Each switch has a fixed place and shows a dash when off: no reset and no version check,
        // without the signature switch, read "R-V".
        out.push_back(std::to_string(c->getDisplayControllerId()) + ":" + std::string(c->getFileName().c_str()) + ":" +
                      std::to_string(c->getFwType()) + ":" + (c->getNoResetNow() ? "R" : "-") +
                      (c->getNoSigChk() ? "S" : "-") + (c->getNoVerChk() ? "V" : "-"));
    }
    delete list;
    return out;
}

TEST(AdpFlashParser, FileTypeAndSwitches) {
    // The switches may come in either order or twice with the same result. Type 257 must be
    // refused because cut to a byte it would become 257 - 256 = 1, a different type. One object is
    // expected for each adapter, in the order given, so three adapters give three strings.
    const struct {
        const char* what;
        std::vector<Tok> line;
        std::vector<std::string> parsed;
    } cases[] = {
        {"switches after the file",
         {w(TOKEN_ADPFWFLASH), w(TOKEN_F), text("fw.rom"), w(TOKEN_NOVERCHK), w(TOKEN_RESETNOW), a(), num(0)},
         {"0:fw.rom:0:R-V"}},
        {"in the other order",
         {w(TOKEN_ADPFWFLASH), w(TOKEN_F), text("fw.rom"), w(TOKEN_RESETNOW), w(TOKEN_NOVERCHK), a(), num(0)},
         {"0:fw.rom:0:R-V"}},
        {"a repeated switch",
         {w(TOKEN_ADPFWFLASH), w(TOKEN_F), text("fw.rom"), w(TOKEN_NOSIGCHK), w(TOKEN_NOSIGCHK), a(), num(0)},
         {"0:fw.rom:0:-S-"}},
        {"type 257 does not fit the type's byte",
         {w(TOKEN_ADPFWFLASH), w(TOKEN_F), text("fw.rom"), w(TOKEN_FWTYPE), num(257), a(), num(0)},
         {"refused"}},
        {"type 255 is the largest",
         {w(TOKEN_ADPFWFLASH), w(TOKEN_F), text("fw.rom"), w(TOKEN_FWTYPE), num(255), a(), num(0)},
         {"0:fw.rom:255:---"}},
        {"type 2 is the processor's to refuse",
         {w(TOKEN_ADPFWFLASH), w(TOKEN_F), text("fw.rom"), w(TOKEN_FWTYPE), num(2), a(), num(0)},
         {"0:fw.rom:2:---"}},
        {"three adapters",
         {w(TOKEN_ADPFWFLASH), w(TOKEN_F), text("fw.rom"), a(), num(0), num(1), num(2)},
         {"0:fw.rom:0:---", "1:fw.rom:0:---", "2:fw.rom:0:---"}},
        {"-f with a number", {w(TOKEN_ADPFWFLASH), w(TOKEN_F), num(5), a(), num(0)}, {"refused"}},
        {"-FWTYPE without a number",
         {w(TOKEN_ADPFWFLASH), w(TOKEN_F), text("fw.rom"), w(TOKEN_FWTYPE), a(), num(0)},
         {"refused"}},
    };
    for (const auto& c : cases) {
        Tokens tokens(c.line);
        EXPECT_EQ(parseFlash(tokens), c.parsed) << c.what;
    }
}

TEST(AdpDiagParser, SecondsOr20) {
    // Without a number the duration is 20. A given 0 must stay 0 and not be taken for a missing
    // number.
    const struct {
        std::vector<Tok> line;
        long seconds;  // -1: refused
    } cases[] = {
        {{w(TOKEN_ADPDIAG), a(), num(0)}, 20},
        {{w(TOKEN_ADPDIAG), num(181), a(), num(0)}, 181},
        {{w(TOKEN_ADPDIAG), num(0), a(), num(0)}, 0},
    };
    for (const auto& c : cases) {
        Tokens tokens(c.line);
        ScreenCapture capture;
        std::unique_ptr<Parser> parser(ParserFactory::getInstance()->create(TOKEN_ADPDIAG));
        // The assertions stop the test here, since the lines after them dereference the pointer.
        ASSERT_NE(parser, nullptr);
        ParsedObjectList* list = parser->parse(tokens.get());
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->getCount(), 1);
        // The object is taken out before the list is deleted and is still read afterwards, so it
        // must outlive the list.
        std::unique_ptr<ParsedObject> po(list->get(0));
        delete list;
        const AdpDiagParsedObject* d = dynamic_cast<const AdpDiagParsedObject*>(po.get());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(static_cast<long>(d->getDuration()), c.seconds);
    }
}

TEST(AdpSetVerifyPo, ACloneIsEqualAndIndependent) {
    // The empty name is a case of its own, as a copy of the text must also work with no characters
    // in it.
    for (const char* name : {"settings.txt", ""}) {
        std::unique_ptr<AdpSetVerifyPo> po(new AdpSetVerifyPo(TOKEN_ADPSETVERIFY, name, 3));
        std::unique_ptr<ParsedObject> copy(po->clone());
        // The original is destroyed before the clone is read, so a clone that merely pointed at
        // the original's file name would be left with freed memory.
        po.reset();
        const AdpSetVerifyPo* c = dynamic_cast<const AdpSetVerifyPo*>(copy.get());
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(std::string(c->getFileName().c_str()), name);
        EXPECT_EQ(c->getTokenId(), TOKEN_ADPSETVERIFY);
        EXPECT_EQ(c->getDisplayControllerId(), 3);
    }
}

}  // namespace
