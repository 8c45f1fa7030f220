/*
 * Defines the body of the pure virtual destructor, which derived destructors call.
 */
#include "TokenValue.h"

void TokenValue::dummy() {}

TokenValue::~TokenValue() {}
