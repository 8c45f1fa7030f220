// The tokens of one command line, in command-line order. The list does not
// own its tokens: whoever owns the list deletes every token, then the list.
#ifndef BREVANT_TOKENLIST_H
#define BREVANT_TOKENLIST_H

#include "ArrayList.h"
#include "Token.h"

typedef ArrayList<Token*> TokenList;

#endif
