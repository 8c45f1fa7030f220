/*
 * Builds the single instance on the first call and returns it from then on.
 */
#include "TlTdxControllerMgmt.h"

TlTdxControllerMgmt* TlTdxControllerMgmt::getInstance() {
    static TlTdxControllerMgmt instance;
    return &instance;
}

TlTdxControllerMgmt::~TlTdxControllerMgmt() {}
