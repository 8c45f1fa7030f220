// The display number of a wrapper's adapter: the number the user selects it
// by (-aN) and that messages name.
#ifndef CPDISPLAYID_H
#define CPDISPLAYID_H

class CpController;

// The display number of the wrapper's controller; 0xFF when the wrapper has
// no controller or the controller no id.
int cpDisplayId(CpController* cpController);

#endif
