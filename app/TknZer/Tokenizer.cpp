/*
 * Keeps at most one token list: each tokenize() call frees the previous one, so a returned pointer
 * holds only until the next call or the destructor.
 */
#include "Tokenizer.h"

#include "TkYacc.h"

namespace {

void deleteList(TokenList* list) {
    if (list == nullptr) {
        return;
    }
    for (unsigned int i = 0; i < list->getCount(); ++i) {
        delete list->get(static_cast<unsigned char>(i));
    }
    delete list;
}

}  // namespace

Tokenizer::Tokenizer() : tokenListPtr_(nullptr) {}

Tokenizer::~Tokenizer() { deleteList(tokenListPtr_); }

TokenList* Tokenizer::tokenize(const string& line) {
    deleteList(tokenListPtr_);
    tokenListPtr_ = tokenizer(line.c_str());
    return tokenListPtr_;
}
