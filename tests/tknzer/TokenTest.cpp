// Tokens, their values and the Tokenizer object that owns a line's tokens.
#include "TokenIds.h"
#include "Token.h"
#include "TokenValueInt.h"
#include "TokenValueStr.h"
#include "Tokenizer.h"
#include "TokenizerHarness.h"

#include <gtest/gtest.h>

namespace {

TEST(TokenValues, FormatAndCopy) {
    TokenValueInt negative(-42);
    EXPECT_EQ(-42, negative.getValue());
    EXPECT_STREQ("-42", negative.toString().c_str());

    // The value must hold its own text: changing the source string after construction, or the
    // string that toString returned, leaves 252:0 in place.
    string text("252:0");
    TokenValueStr value(text);
    text = "changed";
    EXPECT_STREQ("252:0", value.getValue().c_str());
    string copy = value.toString();
    copy = "other";
    EXPECT_STREQ("252:0", value.getValue().c_str());
}

// The token deletes its value (the sanitizer reports a leak otherwise).
TEST(Tokens, OwnValueAndProcessedFlag) {
    Token* token = new Token(TOKEN_NUMBER, new TokenValueInt(7));
    EXPECT_EQ(TOKEN_NUMBER, token->getTokenId());
    EXPECT_FALSE(token->isProcessed());
    token->setProcessedFlag(true);
    EXPECT_TRUE(token->isProcessed());
    // The static_cast is valid only because this token was built with a TokenValueInt.
    EXPECT_EQ(7, static_cast<TokenValueInt*>(token->getTokenValue())->getValue());
    delete token;

    // A token may carry no value, so users of getTokenValue have to expect null.
    Token bare(TOKEN_AALL, nullptr);
    EXPECT_EQ(nullptr, bare.getTokenValue());
}

TEST(TokenizerObject, OwnsTheListOfTheLastLine) {
    Tokenizer tokenizer;
    testing::internal::CaptureStdout();
    // Each list is rendered before the next tokenize call and not deleted here, since the
    // Tokenizer keeps ownership.
    TokenList* first = tokenizer.tokenize(string("-AdpAllInfo -aALL "));
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("5:AdpAllInfo 533:aALL", renderTokens(first));
    TokenList* second = tokenizer.tokenize(string("-PDList -a0 "));
    ASSERT_NE(nullptr, second);
    EXPECT_EQ("36:PDList 532:a 534#0", renderTokens(second));
    EXPECT_EQ(nullptr, tokenizer.tokenize(string("-Foo ")));
    std::string out = testing::internal::GetCapturedStdout();
    // One capture spans all three calls: each accepted line leaves one kAcceptedTail, then the
    // refused line its message.
    EXPECT_EQ(kAcceptedTail + kAcceptedTail + invalidInput("-Foo"), out);
}

}  // namespace
