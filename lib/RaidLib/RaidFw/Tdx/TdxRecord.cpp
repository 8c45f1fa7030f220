#include "TdxRecord.h"

// Both steps are templates over the record and value types; nothing is
// compiled here.
