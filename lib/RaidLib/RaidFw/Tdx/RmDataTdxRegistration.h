// The firmware data interface as the RAID model's data provider: its creator
// is registered with the RmDataFactory while the program starts.
#ifndef RMDATATDXREGISTRATION_H
#define RMDATATDXREGISTRATION_H

class Controller;
class RmData;

// A new firmware data provider for the controller (RmDataTdx::create).
RmData* createRmDataTdx(Controller* controller);

#endif
