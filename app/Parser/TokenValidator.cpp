/*
 * Accepts without reading either list, so null pointers pass as well.
 */
#include "TokenValidator.h"

bool TokenValidator::validateTokenList(ArrayList<Token*>*, ArrayList<Token*>*) { return true; }
