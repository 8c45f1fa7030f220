// One selected adapter: its controller, the command's parsed object for it
// and the command's processor. The wrapper owns the parsed object and the
// processor; the controller belongs to the dispatcher.
#ifndef CPCONTROLLER_H
#define CPCONTROLLER_H

class CommandProcessor;
class Controller;
class HostLock;
class ParsedObject;

// Whether the last adapter whose OEM code was read reported the Harbel
// edition (code 2); chooses the firmware-status texts at exit.
extern bool isOEMHarbel;

class CpController {
public:
    CpController(Controller* controller, ParsedObject* parsedObject);

    virtual unsigned short getCpControllerType();
    // Prepares the adapter (RAID manager refresh, compatibility checks),
    // creates the processor on the first call and runs it; the adapter's
    // result (0, -1, a firmware status or a count).
    virtual int process();
    // The controller; null for commands that run without an adapter.
    virtual Controller* getController();
    virtual ~CpController();

    // True while there is no processor yet, else the processor's answer.
    bool isDone();
    // The processor's answer (false while there is none): whether the
    // other adapters of the command still run after this one failed.
    bool runsOtherAdaptersAfterFailure() const;
    // Lets go of the controller's host lock before `process` returns, for a
    // command whose changes are all made and that goes on only to show what
    // it read (a display that waits at page prompts must not keep other
    // runs out). Nothing may be written after it.
    void releaseHostLock();

    static const unsigned short cpControllerType_ = 0;

protected:
    Controller* controllerPtr_;
    ParsedObject* parsedObjectPtr_;
    CommandProcessor* cpPtr_;

private:
    // The lock `process` holds for a command that changes the controller,
    // while it runs; null otherwise.
    HostLock* heldLock_ = nullptr;

    CpController(const CpController&) = delete;
    CpController& operator=(const CpController&) = delete;
};

#endif
