// Base of every command parser: a table of up to 40 token handlers (searched
// newest first, so a subclass overrides a base handler by registering the
// same token id again), the adapter selection (-a / -aALL) and the master
// list of the keywords the command accepts.
#ifndef PARSER_H
#define PARSER_H

#include "ArrayList.h"
#include "CBFunctor.h"
#include "ParsedObject.h"
#include "TokenIds.h"

class Token;

// A handler takes the token list and the index of the token that selected
// it; 0 means handled, anything else stops the parse.
typedef CBFunctor2wRet<ArrayList<Token*>*, unsigned char, int> TokenHandlerMethod;

// A concrete parser registers its own handlers in its constructor (after
// the base's rows for the command word, -a and -aALL) and says how to make
// its parsed object (newParsedObject); the base's parse does the rest.
class Parser {
public:
    // A new list of parsed objects, or null when the command line cannot be
    // used: the token list is validated, the handlers run over it, and one
    // parsed object is made per selected adapter, in the order selected.
    virtual ParsedObjectList* parse(ArrayList<Token*>* tokens);
    virtual ~Parser();

    unsigned short getTokenId() const { return tokenId_; }

    static const unsigned char kMaxAdapterNumber = 250;
    static const unsigned char kMaxHandlers = 40;

    struct _TokenHandlerMethodInfoT {
        unsigned short tokenId;
        TokenHandlerMethod method;
    };

protected:
    explicit Parser(unsigned short tokenId);

    // A new parsed object of the command for one selected adapter, holding
    // tokenId_, the display number and what the handlers collected.
    virtual ParsedObject* newParsedObject(unsigned char displayId) = 0;

    // Validates the token list and runs the handlers over it: true when the
    // line can be used.
    bool acceptTokens(ArrayList<Token*>* tokens);

    // Whether the "-" the scanner dropped right before the number at `at`
    // is part of the command's syntax: the help writes a dash before that
    // value ("{RebuildRate -val}", "-phyM -speed"), and the number is the
    // value as typed without it. Anywhere else a number so typed was
    // negative and is refused. No value of the base takes a dash.
    virtual bool dashBelongsToValue(ArrayList<Token*>* tokens, unsigned at) const;

    // A new list holding one newParsedObject per display id, in order; null
    // (nothing left behind) when an object cannot be made.
    ParsedObjectList* newParsedObjects(const ArrayList<unsigned char>& displayIds);

    // Appends a handler row; a row beyond the 40 of the table is refused
    // (returns -1) instead of overrunning it.
    int registerTokenHandlerMethod(unsigned short tokenId, TokenHandlerMethod method);

    // Registers a member function of the concrete parser as the handler of
    // a token id: registerHandler(TOKEN_F, &MyParser::handleFile).
    template <class T>
    int registerHandler(unsigned short tokenId, int (T::*handler)(ArrayList<Token*>*, unsigned char)) {
        return registerTokenHandlerMethod(
            tokenId, makeFunctor(static_cast<TokenHandlerMethod*>(nullptr), *static_cast<T*>(this), handler));
    }

    // Registers a free (static) function as the handler of a token id, for
    // shared handlers such as ParserUtil::handleFileToken.
    int registerHandler(unsigned short tokenId, int (*handler)(ArrayList<Token*>*, unsigned char)) {
        return registerTokenHandlerMethod(tokenId, makeFunctor(static_cast<TokenHandlerMethod*>(nullptr), handler));
    }

    // Appends one master-list token with the keyword's text as its value.
    void addMasterToken(unsigned short tokenId, const char* keyword);

    // Runs the handlers over every token not yet marked processed; 0, or the
    // first non-zero handler result.
    int parseTokenList(ArrayList<Token*>* tokens);

    int handleFirstToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenA(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenAAll(ArrayList<Token*>* tokens, unsigned char index);

    unsigned char getCtlDisplayIdCount() const { return ctlDisplayIdList_.getCount(); }
    unsigned char getCtlDisplayId(unsigned char index) const { return ctlDisplayIdList_.get(index); }

    ArrayList<Token*>* masterTokenListPtr_;
    unsigned char handlerMethodIndex_;
    _TokenHandlerMethodInfoT list_[kMaxHandlers];
    ArrayList<unsigned char> ctlDisplayIdList_;
    unsigned short tokenId_;

private:
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    TokenHandlerMethod findTokenHandlerMethod(unsigned short tokenId);
    int defaultMethod(ArrayList<Token*>* tokens, unsigned char index);

    TokenHandlerMethod defaultMethod_;
};

#endif
