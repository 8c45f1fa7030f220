// The adapter object of a controller, as the firmware data classes reach it
// for capability answers: through the controller's RAID manager.
#ifndef TDXADAPTER_H
#define TDXADAPTER_H

class Adapter;
class Controller;

class TdxAdapter {
public:
    // The controller's adapter; null when there is no RAID manager or the
    // manager cannot make the adapter.
    static Adapter* of(Controller* controller);
};

#endif
