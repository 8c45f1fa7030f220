// Base of every command processor. A processor class T offers
//     static <CommandProcessor or T>* create(unsigned short controllerType);
//     static ArrayList<unsigned short>* getSupportedTokenId();  // caller deletes
// and registers itself in its own source file with
//     static CpRegistration<T> gTReg;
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

    // For a processor's create(): true when controllerType is one of the
    // `count` types in `supported`.
    static bool servesControllerType(unsigned short controllerType, const unsigned short* supported, unsigned count);
};

#endif
