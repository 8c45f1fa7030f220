// The opening of a processor that works on its adapter's controller with
// commands of its own: the wrapper's controller, its display number, and
// the parsed object as the command's own kind (message 0x11, "Adapter #%d:
// Dynamic cast failed on %s.", naming the kind when it is missing).
//
//     CpOpening opening(cpController);
//     MyPo* po = opening.parsedObject<MyPo>(parsedObject, "MyPo *");
//     if (po == nullptr) return -1;
//     ... opening.controller(), opening.displayId() ...
#ifndef CPOPENING_H
#define CPOPENING_H

#include "VxUtil.h"

class Controller;
class CpController;
class ParsedObject;

class Adapter;
class RaidManager;
class CpPreamble;

class CpOpening {
public:
    explicit CpOpening(CpController* cpController);
    // Stand-in for the framework's typed opening until it lands on main.
    enum Init { kInitSkipped, kInitIgnored, kInitReported, kInitPassedOn };
    CpOpening(CpController* cpController, ParsedObject* po);
    ~CpOpening();
    template <class Po>
    Po* parsedObject(const char* kind) const {
        Po* po = dynamic_cast<Po*>(po_);
        if (po == nullptr && kind != nullptr) PRINT_MESSAGE(0x11, displayId_, kind);
        return po;
    }
    int open(Init init);
    RaidManager* getRaidManager() const;
    Adapter* getAdapter() const;

    // Null when the wrapper has no controller.
    Controller* controller() const { return controller_; }
    int displayId() const { return displayId_; }

    // The parsed object as Po, or null (after message 0x11 when there is a
    // controller to name) when it is missing or of another kind.
    template <class Po>
    Po* parsedObject(ParsedObject* parsedObject, const char* kind) const {
        if (controller_ == nullptr) return nullptr;
        Po* po = dynamic_cast<Po*>(parsedObject);
        if (po == nullptr) PRINT_MESSAGE(0x11, displayId_, kind);
        return po;
    }

private:
    Controller* controller_;
    int displayId_;
    ParsedObject* po_ = nullptr;
    CpController* cp_ = nullptr;
    CpPreamble* pre_ = nullptr;
};

#endif
