// The tokens of the -PhysDrv [E:S,...] option as the drive parsers read
// them: the option word and the list that follows it.
#ifndef PDLISTTOKEN_H
#define PDLISTTOKEN_H

#include "ArrayList.h"
#include "RaidLists.h"

class Token;

class PdListToken {
public:
    // The -PhysDrv word at `index`: marked processed and 0, or -1 when the
    // token there is not that word.
    static int acceptPhysDrv(ArrayList<Token*>* tokens, unsigned char index);

    // The [E:S,...] list token at `index`, with its drives parsed into
    // `list` (null when the text names no usable drive list); null, with
    // `list` untouched, when the token there is not a list with a text. The
    // token is not marked processed. With `distinct` a drive named again is
    // kept once (the lists of drives to act on); without it every entry is
    // kept in its place (the drives of an array, which the command checks).
    static Token* parseList(ArrayList<Token*>* tokens, unsigned char index, EnclSlotIdList** list,
                            bool distinct = true);
};

#endif
