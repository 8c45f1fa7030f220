/*
 * Stores a copied text; the non-const getValue() lets the Token destructor wipe it in place.
 */
#include "TokenValueStr.h"

TokenValueStr::TokenValueStr(const string& value) : value_(value) {}

TokenValueStr::~TokenValueStr() {}

string& TokenValueStr::getValue() { return value_; }

const string& TokenValueStr::getValue() const { return value_; }

string TokenValueStr::toString() const { return value_; }
