// The adapter dispatcher: finds the controllers, numbers them in discovery
// order (the adapter numbers typed after -a), wraps each selected controller
// with its parsed object and runs the wrappers.
#ifndef CPCONTROLLERMGMT_H
#define CPCONTROLLERMGMT_H

#include "ArrayList.h"
#include "ParsedObject.h"

class Controller;
class ControllerId;
class CpController;

class CpControllerMgmt {
public:
    static CpControllerMgmt* getInstance();

    // Runs the command on the selected adapters; takes ownership of the list
    // and of every parsed object; returns the command result.
    int process(ParsedObjectList* objects);

    // The wrapper for the parsed object's one adapter, or null (the parsed
    // object then still belongs to the caller).
    CpController* getCpController(ParsedObject* parsedObject);
    // A new list with one wrapper per detected controller, each with its own
    // copy of the parsed object; null when none can be made. Always takes
    // ownership of the parsed object it is given.
    ArrayList<CpController*>* getAllCpControllers(ParsedObject* parsedObject);
    // Explores the controllers once (fills the identity list when empty).
    void getControllerIdList(unsigned short tokenId);
    // The controller of the list whose identity carries the display id.
    Controller* matchCtrlForDisplayId(unsigned char displayId, ArrayList<Controller*>* controllers);

    // Deletes the controllers and identities and forgets both lists (done
    // at the end of every command; public for a caller that runs several
    // commands in one process).
    void releaseControllers();

    virtual ~CpControllerMgmt();

private:
    CpControllerMgmt();
    CpControllerMgmt(const CpControllerMgmt&) = delete;
    CpControllerMgmt& operator=(const CpControllerMgmt&) = delete;

    // The controller numbered `displayId`, detecting controllers up to it
    // when it is not known yet; null with its message when there is none
    // (without one for the version and help commands, which run without,
    // and without "not present" when not `reportMissing`).
    Controller* findController(unsigned char displayId, unsigned short tokenId, bool reportMissing = true);
    // Whether every adapter a list of several parsed objects names is
    // there; when some are not, "User specified controller is not present."
    // and a line naming them.
    bool listedAdaptersPresent(ParsedObjectList* objects);
    // Gives the controller the next display number after previous (the
    // controller's start number when there is none yet).
    static unsigned char nextDisplayId(Controller* controller, bool* havePrevious, unsigned char* previous);
    ArrayList<ControllerId*>* controllerIdListPtr_;
    ArrayList<Controller*>* controllerListPtr_;
};

#endif
