// The display number of the adapter a command runs on, as messages name it.
#ifndef CPDISPLAYID_H
#define CPDISPLAYID_H

class CpController;

// The display number of the wrapper's controller; 0 without one.
int displayIdOf(CpController* cpController);

#endif
