// The lists the creation commands collect from their command line: drive
// lists ("[E0:S0,E1:S1,...]", one per span), sizes in 512-byte blocks and
// the hot-spare drives. Each list owns what it holds; the helpers copy a
// list deeply (a drive keeps only its enclosure and slot) and free it with
// its entries. Null stays null.
#ifndef CFGLISTS_H
#define CFGLISTS_H

#include "ArrayList.h"
#include "PdIdListObject.h"
#include "RaidTypes.h"

typedef ArrayList<PdIdListObject*> CfgPdList;
typedef ArrayList<CfgPdList*> CfgPdListList;
typedef ArrayList<U64*> CfgSizeList;

namespace CfgLists {

// New copies; null when the list is null or memory runs out.
CfgPdList* copy(const CfgPdList* list);
CfgPdListList* copy(const CfgPdListList* lists);
CfgSizeList* copy(const CfgSizeList* sizes);

void free(CfgPdList* list);
void free(CfgPdListList* lists);
void free(CfgSizeList* sizes);
// Frees the entries only (for lists held by value).
void clear(CfgPdList& list);
void clear(CfgSizeList& sizes);

}  // namespace CfgLists

#endif
