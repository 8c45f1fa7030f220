#ifndef RAIDLIBINIT_H
#define RAIDLIBINIT_H

// Fills the element factory with the seven element creators. Run once, by
// the first RaidManager::getInstance of the process. The data providers'
// creators are not the model's to know: the layer that provides the data
// (the firmware data interface, or a test) registers its creator with the
// RmDataFactory while the program starts.
void initRaidLib();

#endif
