#include "VerbixCleaner.h"

#include "ControllerMgmt.h"

VerbixCleaner::VerbixCleaner() {}

VerbixCleaner::~VerbixCleaner() {
    // Creates the controller management when no command did, so that the
    // registry of supported ids is always released the same way.
    ControllerMgmt::getInstance(0xFF);
    ControllerMgmt::deregisterVdIdList();
}
