// Helpers for the front-end unit tests: token lists built by hand and the
// screen output captured from the print object.
#ifndef FRONTTESTSUPPORT_H
#define FRONTTESTSUPPORT_H

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ArrayList.h"
#include "ParsedObject.h"
#include "Parser.h"
#include "ParserFactory.h"
#include "OstString.h"
#include "ScreenCapture.h"
#include "Token.h"
#include "TokenValueInt.h"
#include "TokenValueStr.h"
#include "Tokenizer.h"
#include "VxPrint.h"
#include "VxUtil.h"

namespace fronttest {

// One token of a hand-built list: an integer (id 534) or a keyword/text.
struct Tok {
    unsigned short id;
    bool isInt;
    int number;
    const char* text;
};
inline Tok num(int n) { return Tok{534, true, n, nullptr}; }
inline Tok word(unsigned short id, const char* text) { return Tok{id, false, 0, text}; }

// A token list that owns its tokens.
class Tokens {
public:
    Tokens(std::initializer_list<Tok> toks) : list_(4) {
        for (const Tok& t : toks) add(t);
    }
    explicit Tokens(const std::vector<Tok>& toks) : list_(4) {
        for (const Tok& t : toks) add(t);
    }
    ~Tokens() {
        for (unsigned i = 0; i < list_.getCount(); ++i) delete list_.get(static_cast<unsigned char>(i));
    }
    ArrayList<Token*>* get() { return &list_; }
    Token* at(unsigned i) { return list_.get(static_cast<unsigned char>(i)); }

private:
    void add(const Tok& t) {
        TokenValue* value = t.isInt ? static_cast<TokenValue*>(new TokenValueInt(t.number))
                                    : static_cast<TokenValue*>(new TokenValueStr(string(t.text)));
        list_.add(new Token(t.id, value));
    }

    ArrayList<Token*> list_;
};

// The parsed objects of one command line through the real tokenizer and
// parser factory (none when it is refused), with what the run printed.
struct ParsedLine {
    std::vector<std::unique_ptr<ParsedObject>> objects;
    bool accepted = false;
    std::string printed;
};

inline ParsedLine parseLine(const std::string& line) {
    ParsedLine p;
    ScreenCapture screen;
    Tokenizer tokenizer;
    TokenList* tokens = tokenizer.tokenize(string(line.c_str()));
    if (tokens != nullptr) {
        std::unique_ptr<Parser> parser(ParserFactory::getInstance()->create(tokens->get(0)->getTokenId()));
        ParsedObjectList* list = parser != nullptr ? parser->parse(tokens) : nullptr;
        if (list != nullptr) {
            p.accepted = true;
            for (unsigned i = 0; i < list->getCount(); ++i)
                p.objects.emplace_back(list->get(static_cast<unsigned char>(i)));
            delete list;
        }
    }
    p.printed = screen.text();
    return p;
}

// Screen capture shared with the other unit tests.
using ::ScreenCapture;

}  // namespace fronttest

#endif
