#ifndef RAIDLIBINIT_H
#define RAIDLIBINIT_H

class Controller;
class RmData;

// Fills the element factory with the seven element creators and registers
// the firmware data provider's creator with the RmDataFactory. Run once, by
// the first RaidManager::getInstance of the process.
void initRaidLib();

// Creator of a controller's firmware data provider (RmDataTdx::create).
// Defined by the firmware data interface; until it is linked in, a default
// that yields no provider is used.
RmData* createRmDataTdx(Controller* controller);

#endif
