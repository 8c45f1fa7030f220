// Helpers for the front-end unit tests: token lists built by hand and the
// screen output captured from the print object.
#ifndef FRONTTESTSUPPORT_H
#define FRONTTESTSUPPORT_H

#include <cstdio>
#include <initializer_list>
#include <string>

#include "ArrayList.h"
#include "OstString.h"
#include "Token.h"
#include "TokenValueInt.h"
#include "TokenValueStr.h"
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
        for (const Tok& t : toks) {
            TokenValue* value = t.isInt ? static_cast<TokenValue*>(new TokenValueInt(t.number))
                                        : static_cast<TokenValue*>(new TokenValueStr(string(t.text)));
            list_.add(new Token(t.id, value));
        }
    }
    ~Tokens() {
        for (unsigned i = 0; i < list_.getCount(); ++i) delete list_.get(static_cast<unsigned char>(i));
    }
    ArrayList<Token*>* get() { return &list_; }
    Token* at(unsigned i) { return list_.get(static_cast<unsigned char>(i)); }

private:
    ArrayList<Token*> list_;
};

// Captures what the print object writes to the screen while it lives; the
// print-file copy is switched off.
class ScreenCapture {
public:
    ScreenCapture() : file_(std::tmpfile()) {
        DISABLE_FILE_OUTPUT();
        VxPrint::getInstance()->setStreams(file_, stdin);
    }
    ~ScreenCapture() {
        VxPrint::getInstance()->setStreams(stdout, stdin);
        if (file_ != nullptr) std::fclose(file_);
    }
    std::string text() {
        std::string out;
        if (file_ == nullptr) return out;
        std::fflush(file_);
        long end = std::ftell(file_);
        std::rewind(file_);
        out.resize(static_cast<std::size_t>(end));
        if (end > 0) out.resize(std::fread(&out[0], 1, out.size(), file_));
        std::fseek(file_, 0, SEEK_END);
        return out;
    }

private:
    std::FILE* file_;
};

}  // namespace fronttest

#endif
