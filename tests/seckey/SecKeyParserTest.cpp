// The security-key command lines through the real tokenizer and parser
// factory: what reaches the parsed objects, which values the scanner marks
// secret, and that no message names a secret value.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdPdKeyIDGetSetParsedObject.h"
#include "DestroyLockKeyParsedObject.h"
#include "EnclSlotId.h"
#include "FrontTestSupport.h"
#include "LockKeyParsedObject.h"
#include "Parser.h"
#include "ParserFactory.h"
#include "SecretText.h"
#include "Tokenizer.h"

namespace {

using namespace fronttest;

using Parsed = ParsedLine;

// Shortens the call for the tests below: the result tells whether the line was accepted, what was
// printed, and holds the parsed objects, which go when it does.
Parsed parse(const std::string& line) { return parseLine(line); }

// One command line and the fields its parsed object must show. The old pass phrase has no field of
// its own: oldKey holds the text of either old option, and oldPassphrase tells that -OldPassphrase
// was typed.
struct KeyCase {
    const char* line;
    unsigned short tokenId;
    const char* key;
    const char* phrase;
    const char* oldKey;
    const char* keyId;
    bool useEkms;
    bool oldPassphrase;
};

// The command line names the case (without its closing blank).
void PrintTo(const KeyCase& c, std::ostream* os) {
    // GoogleTest finds this printer through the namespace of KeyCase, so the two must stay
    // together. Without it a failing row would be shown as raw bytes.
    std::string line = c.line;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    *os << line;
}

// An old key left out reads differently by command: a single blank for 89 and 93, an empty text
// for 88. The useEKMS rows also fix that the word is taken with or without its dash and in either
// case.
const KeyCase kKeyCases[] = {
    // Create and verify carry no old key: a single blank.
    {"-CreateSecurityKey -SecurityKey MiXed!Case9 -Passphrase Pp+1aaaa -KeyID Id-1 -a0 ", 89, "MiXed!Case9", "Pp+1aaaa",
     " ", "Id-1", false, false},
    {"-CreateSecurityKey useEKMS -a0 ", 89, "", "", " ", "", true, false},
    {"CreateSecurityKey -useekms -a0 ", 89, "", "", " ", "", true, false},
    {"-VerifySecurityKey -SecurityKey K -a0 ", 93, "K", "", " ", "", false, false},
    {"-VerifySecurityKey -Passphrase P -a0 ", 93, "", "P", " ", "", false, false},
    {"-ChangeSecurityKey -OldSecurityKey Old!1 -SecurityKey New!2 -Passphrase Ph -KeyID I2 -a0 ", 88, "New!2", "Ph",
     "Old!1", "I2", false, false},
    {"-ChangeSecurityKey -OldPassphrase OldP -Passphrase NewP -a0 ", 88, "", "NewP", "OldP", "", false, true},
    {"-ChangeSecurityKey -SecurityKey New!2 -a0 ", 88, "New!2", "", "", "", false, false},
    {"-ChangeSecurityKey useEKMS -oldPassphrase OldP -a0 ", 88, "", "", "OldP", "", true, true},
    {"-ChangeSecurityKey -useEKMS -a0 ", 88, "", "", "", "", true, false},
};

class KeyLine : public ::testing::TestWithParam<KeyCase> {};

// The ASSERT checks come before each use of what they guard: a refused line has no first object to
// index, and an object of another type makes the cast null.
TEST_P(KeyLine, ReachesTheParsedObjectAsTyped) {
    const KeyCase& c = GetParam();
    Parsed p = parse(c.line);
    ASSERT_TRUE(p.accepted) << p.printed;
    ASSERT_EQ(p.objects.size(), 1u);
    const LockKeyParsedObject* po = dynamic_cast<const LockKeyParsedObject*>(p.objects[0].get());
    ASSERT_NE(po, nullptr);
    EXPECT_EQ(po->getTokenId(), c.tokenId);
    EXPECT_EQ(po->getDisplayControllerId(), 0);
    // The texts are compared by their characters; EXPECT_EQ on two char pointers would compare
    // addresses.
    EXPECT_STREQ(po->getSecurityKey().c_str(), c.key);
    EXPECT_STREQ(po->getPassPhrase().c_str(), c.phrase);
    EXPECT_STREQ(po->getOldSecurityKey().c_str(), c.oldKey);
    EXPECT_STREQ(po->getKeyID().c_str(), c.keyId);
    EXPECT_EQ(po->useEkms_, c.useEkms);
    EXPECT_EQ(po->oldPassphrase_, c.oldPassphrase);
    // A clone holds its own copies.
    std::unique_ptr<ParsedObject> copy(po->clone());
    // The original is destroyed before the clone is read, so a clone that shared its buffers would
    // be left with dangling ones. From here on po must not be used.
    p.objects.clear();
    const LockKeyParsedObject* cpo = dynamic_cast<const LockKeyParsedObject*>(copy.get());
    ASSERT_NE(cpo, nullptr);
    EXPECT_STREQ(cpo->getSecurityKey().c_str(), c.key);
    EXPECT_STREQ(cpo->getOldSecurityKey().c_str(), c.oldKey);
}

// Makes one test of each row, numbered from 0 in table order, so a row put in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Table, KeyLine, ::testing::ValuesIn(kKeyCases));

// Token lists the grammar would refuse, handed to the parsers directly.
TEST(KeyParsers, TheLaterValueWinsAndBothOldOptionsWriteOneField) {
    // The factory picks the parser by the command's token id, the same number that opens the token
    // list.
    std::unique_ptr<Parser> create(ParserFactory::getInstance()->create(89));
    Tokens twice({word(89, "CreateSecurityKey"), word(579, "SecurityKey"), word(523, "First!1a"),
                  word(579, "SecurityKey"), word(523, "Second!2b"), word(532, "a"), num(0)});
    std::unique_ptr<ParsedObjectList> list(create->parse(twice.get()));
    ASSERT_NE(list, nullptr);
    // The list does not free its objects, so each one taken from it is given an owner here.
    std::unique_ptr<ParsedObject> po(list->get(0));
    EXPECT_STREQ(dynamic_cast<LockKeyParsedObject*>(po.get())->getSecurityKey().c_str(), "Second!2b");

    std::unique_ptr<Parser> change(ParserFactory::getInstance()->create(88));
    // Token 523 carries the text that belongs to the option before it. "OldP" is stored first,
    // then "OldK" overwrites it in the same field.
    Tokens both({word(88, "ChangeSecurityKey"), word(270, "OldPassphrase"), word(523, "OldP"),
                 word(577, "OldSecurityKey"), word(523, "OldK"), word(532, "a"), num(3)});
    std::unique_ptr<ParsedObjectList> list2(change->parse(both.get()));
    ASSERT_NE(list2, nullptr);
    std::unique_ptr<ParsedObject> po2(list2->get(0));
    const LockKeyParsedObject* lk = dynamic_cast<LockKeyParsedObject*>(po2.get());
    EXPECT_STREQ(lk->getOldSecurityKey().c_str(), "OldK");
    // The flag set by -OldPassphrase stays set though the later -OldSecurityKey supplied the text
    // that was kept.
    EXPECT_TRUE(lk->oldPassphrase_);
    EXPECT_EQ(lk->getDisplayControllerId(), 3);
}

TEST(KeyParsers, AValueOptionWithoutItsTextIsRefused) {
    // The text is missing in three ways: the list ends after the option, another option follows
    // it, or a number stands in its place.
    const struct {
        unsigned short command;
        std::vector<Tok> tokens;
    } cases[] = {
        {89, {word(89, "CreateSecurityKey"), word(579, "SecurityKey")}},
        {89, {word(89, "CreateSecurityKey"), word(578, "Passphrase"), word(532, "a"), num(0)}},
        {88, {word(88, "ChangeSecurityKey"), word(577, "OldSecurityKey"), num(5)}},
        {91, {word(91, "SetKeyID"), word(576, "KeyID")}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Parser> parser(ParserFactory::getInstance()->create(c.command));
        Tokens tokens(c.tokens);
        // The capture has to exist before parse runs, or a message would pass it by. A refusal
        // here is a null result and no output.
        ScreenCapture screen;
        EXPECT_EQ(parser->parse(tokens.get()), nullptr);
        EXPECT_EQ(screen.text(), "");
    }
}

// Both words give token id 87, so only deleteKey_ still tells which one was typed.
TEST(KeyParsers, DestroyAndDeleteMakeOneCommand) {
    const struct {
        const char* line;
        bool force;
        bool deleteKey;
    } cases[] = {
        {"-DestroySecurityKey -a0 ", false, false},
        {"-DestroySecurityKey -Force -a0 ", true, false},
        {"-DeleteSecurityKey -force -a0 ", true, true},
    };
    for (const auto& c : cases) {
        Parsed p = parse(c.line);
        ASSERT_EQ(p.objects.size(), 1u) << c.line;
        const DestroyLockKeyParsedObject* po = dynamic_cast<const DestroyLockKeyParsedObject*>(p.objects[0].get());
        ASSERT_NE(po, nullptr);
        EXPECT_EQ(po->getTokenId(), 87) << "both words name -DestroySecurityKey";
        EXPECT_EQ(po->forceDestroyKey_, c.force);
        EXPECT_EQ(po->deleteKey_, c.deleteKey);
    }
}

TEST(KeyParsers, KeyIdObjectsOwnTheirDriveLists) {
    Parsed p = parse("-GetKeyID -PhysDrv [252:1, ?:4] -a0 ");
    ASSERT_EQ(p.objects.size(), 1u);
    const AdPdKeyIDGetSetParsedObject* po = dynamic_cast<const AdPdKeyIDGetSetParsedObject*>(p.objects[0].get());
    ASSERT_NE(po, nullptr);
    std::unique_ptr<ParsedObject> copy(po->clone());
    const AdPdKeyIDGetSetParsedObject* cpo = dynamic_cast<const AdPdKeyIDGetSetParsedObject*>(copy.get());
    ASSERT_NE(cpo->getEnclSlotIdList(), nullptr);
    // Different addresses show that the clone made a list of its own; the checks after the
    // original is gone show that its entries are whole too.
    EXPECT_NE(cpo->getEnclSlotIdList(), po->getEnclSlotIdList());
    p.objects.clear();  // the original goes; the copy's list stays whole
    ASSERT_EQ(cpo->getEnclSlotIdList()->getCount(), 2);
    EXPECT_EQ(cpo->getEnclSlotIdList()->get(0)->getEnclId(), 252);
    // A "?" typed for the enclosure is stored as 0xCCCC, so "?:4" becomes enclosure 0xCCCC, slot
    // 4.
    EXPECT_EQ(cpo->getEnclSlotIdList()->get(1)->getEnclId(), 0xCCCC);
    EXPECT_EQ(cpo->getEnclSlotIdList()->get(1)->getSlotNumber(), 4);
    // With no -KeyID on the line the key id reads as a single blank, not as an empty text.
    EXPECT_STREQ(cpo->getKeyID().c_str(), " ");

    Parsed set = parse("-SetKeyID -KeyID Label-9 -a2 ");
    ASSERT_EQ(set.objects.size(), 1u);
    const AdPdKeyIDGetSetParsedObject* spo = dynamic_cast<const AdPdKeyIDGetSetParsedObject*>(set.objects[0].get());
    EXPECT_EQ(spo->getTokenId(), 91);
    // Without -PhysDrv there is no list at all, so code using it must test for null rather than
    // for a count of zero.
    EXPECT_EQ(spo->getEnclSlotIdList(), nullptr);
    EXPECT_STREQ(spo->getKeyID().c_str(), "Label-9");
    EXPECT_EQ(spo->getDisplayControllerId(), 2);
}

// The scanner marks the values of the key options secret, and only those.
TEST(SecretTokens, TheValuesOfKeyOptionsAreSecret) {
    // Positions count from the command at 0. In the first line the key is token 2 and the pass
    // phrase token 4, while the key id at 6 stays unmarked.
    const struct {
        const char* line;
        std::vector<int> secret;  // positions of the secret tokens
    } cases[] = {
        {"-CreateSecurityKey -SecurityKey K1!a -Passphrase P1 -KeyID Id -a0 ", {2, 4}},
        {"-ChangeSecurityKey -OldSecurityKey O -SecurityKey N -a0 ", {2, 4}},
        {"-ChangeSecurityKey -OldPassphrase O -Passphrase N -KeyID I -a0 ", {2, 4}},
        {"-SetKeyID -KeyID NotSecret -a0 ", {}},
        {"-CreateSecurityKey useEKMS -a0 ", {}},
    };
    for (const auto& c : cases) {
        Tokenizer tokenizer;
        ScreenCapture screen;
        TokenList* tokens = tokenizer.tokenize(string(c.line));
        ASSERT_NE(tokens, nullptr) << c.line << screen.text();
        std::vector<int> secret;
        // The cast narrows the index to one byte, enough for these short lines; past 255 it would
        // wrap to the first tokens.
        for (unsigned i = 0; i < tokens->getCount(); ++i)
            if (tokens->get(static_cast<unsigned char>(i))->isSecret()) secret.push_back(static_cast<int>(i));
        EXPECT_EQ(secret, c.secret) << c.line;
    }
}

// A refused line names the word it stopped at, but never a key or a piece
// of one: the placeholder stands in its place.
TEST(SecretTokens, RefusedLinesNameThePlaceholder) {
    // After a key value, even a plain word such as 12 or -Bogus is hidden, since it could be the
    // rest of a key typed with a blank. A known option is still named, and so is -Bogus where no
    // key came before it.
    const struct {
        const char* line;
        const char* named;
    } cases[] = {
        {"-VerifySecurityKey -SecurityKey Qz7!Secret ", "******"},
        {"-VerifySecurityKey -SecurityKey Qz7! Split+Key -a0 ", "******"},
        {"-VerifySecurityKey -SecurityKey Qz7!Secret 12 -a0 ", "******"},
        {"-CreateSecurityKey -SecurityKey Qz7!Secret -Bogus -a0 ", "******"},
        {"-CreateSecurityKey -SecurityKey Qz7!Secret -SecurityKey Other!1 -a0 ", "-SecurityKey"},
        {"-CreateSecurityKey -a0 -SecurityKey Qz7!Secret ", "-a"},
        {"-SecurityKey Qz7!Secret -a0 ", "-SecurityKey"},
        {"-GetKeyID -a0 -Bogus ", "-Bogus"},
    };
    for (const auto& c : cases) {
        Tokenizer tokenizer;
        ScreenCapture screen;
        EXPECT_EQ(tokenizer.tokenize(string(c.line)), nullptr) << c.line;
        const std::string shown = screen.text();
        // The closing blank makes the match exact: "-a " is not found in a message that names
        // "-a0".
        EXPECT_NE(shown.find(std::string("at or near token ") + c.named + " "), std::string::npos) << c.line << "\n"
                                                                                                   << shown;
        // The plus sign stays in "+Key" because a bare "Key" would match the option name
        // -SecurityKey, which some messages rightly show.
        for (const char* piece : {"Qz7", "Secret", "Split", "+Key", "Other"})
            EXPECT_EQ(shown.find(piece), std::string::npos) << c.line << "\n" << shown;
    }
}

// A parser with no handler for a secret value reports it by the
// placeholder.
TEST(SecretTokens, AnUnexpectedSecretValueIsNamedByThePlaceholder) {
    Tokens tokens({word(90, "GetKeyID"), word(523, "Hidden!Key9"), word(532, "a"), num(0)});
    // The list is built by hand, without the scanner that would mark the value, so the mark is set
    // here.
    tokens.at(1)->markSecret();
    std::unique_ptr<Parser> parser(ParserFactory::getInstance()->create(90));
    ScreenCapture screen;
    std::unique_ptr<ParsedObjectList> list(parser->parse(tokens.get()));
    // An unexpected value is reported but does not stop the parse: a list with its object still
    // comes back, and the test must free that object.
    ASSERT_NE(list, nullptr);
    delete list->get(0);
    EXPECT_EQ(screen.text(), "Unexpected parameter ****** given in the command line.\n");
}

// A wiped text leaves zeros where it stood, in the whole buffer.
TEST(SecretTokens, WipingOverwritesTheText) {
    // The first text has 30 characters, the second 8, so the tail of the longer one may remain
    // behind the shorter. Clearing only the current length would leave it there.
    SecretText key(string("Longer-than-the-short-buffer!9"));
    key = string("Short!1a");
    // Taken after the assignment, which may move the text, and read again after the wipe, so wipe
    // has to clear the buffer in place and keep it.
    const char* buffer = key.c_str();
    key.wipe();
    // 31 bytes are the 30 characters of the longer text and its closing zero.
    for (int i = 0; i < 31; ++i) EXPECT_EQ(buffer[i], '\0') << i;
    EXPECT_EQ(key.length(), 0);
}

}  // namespace
