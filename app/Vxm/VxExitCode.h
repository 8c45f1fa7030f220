// The exit-code rule: turns the command's result and the library error
// word into the code shown in the "Exit Code" line.
#ifndef VXEXITCODE_H
#define VXEXITCODE_H

#include "OstString.h"

class VxExitCode {
public:
    // The exit code for result rc with the error word errorWord:
    //  - 0 for success;
    //  - with a recorded firmware status (category 1, code not 0): 1 when rc
    //    is -1, otherwise rc itself, and *description receives the status
    //    text of rc ("\n  Unknown error \n" for a status no row names) from
    //    the Harbel table or the general one: the exit code is always the
    //    status whose description is printed, whichever firmware failure
    //    the word recorded last;
    //  - otherwise rc, with -1 reported as 1.
    // *description is left empty when no description line is due.
    static int map(int rc, unsigned int errorWord, bool harbel, string* description);

    // Reads (and so clears) the error word, prints the description line
    // when due and returns the exit code.
    static int compute(int rc);

    // What the process returns to the operating system: the exit code when
    // it lies in 0-255, else 255 (the system would cut 0x100 to success).
    static int toProcessStatus(int exitCode);

    // The same for the command whose first token is commandId. The counts
    // (-LDGetNum, -PDGetNum) are the exit status itself, which scripts read
    // as the count: their code goes to the system unchanged and the system
    // keeps its low 8 bits (256 drives exit 0; the "Exit Code" line shows
    // the whole count). Every other command as above.
    static int toProcessStatus(int exitCode, unsigned short commandId);

    // The status text of a firmware status, or null when no row names it.
    static const char* statusText(int status, bool harbel);
};

#endif
