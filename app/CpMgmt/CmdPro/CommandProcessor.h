// Base of every command processor. A processor class T names what it
// serves as data,
//     static constexpr unsigned short kTokenIds[] = {TOKEN_PDLIST};
//     static constexpr unsigned short kControllerTypes[] = {0};
// and registers itself in its own source file with
//     static CpRegistration<T> gTReg;
// Processors that use the RAID model open with a CpPreamble.
#ifndef COMMANDPROCESSOR_H
#define COMMANDPROCESSOR_H

class CpController;
class ParsedObject;

class CommandProcessor {
public:
    // Does the command on the wrapper's adapter; 0, -1 (local failure), a
    // firmware status, or a count for the counting commands. Takes ownership
    // of neither argument.
    virtual int process(CpController* cpController, ParsedObject* parsedObject) = 0;
    // True when no further pass is needed (the dispatcher runs the
    // processor again while it answers false).
    virtual bool isDone();
    virtual ~CommandProcessor();

    // Resolves an enclosure id given as "?" (0xCCCC) to the controller's only
    // enclosure: 0 (id replaced or left as it was), 1 several enclosures
    // (message 0x33008), 2 a directly connected drive (0x33009), -1 no RAID
    // manager (0x30021).
    int validateEnclId(CpController* cpController, unsigned short* enclId);

protected:
    CommandProcessor();
};

#endif
