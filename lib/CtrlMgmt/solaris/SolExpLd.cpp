/*
 * Supplies this build's ExpLd as one shared object whose requests only return 0.
 */
#include "SolExpLd.h"

SolExpLd* SolExpLd::GetInstance() {
    static SolExpLd instance;
    return &instance;
}

ExpLd* ExpLd::GetInstance(unsigned char) { return SolExpLd::GetInstance(); }

SolExpLd::~SolExpLd() {}

unsigned int SolExpLd::ExposeLdsToOs(Controller*, unsigned short, int) { return 0; }
// The name buffer is not written, so it keeps its earlier contents.
unsigned int SolExpLd::GetOSDriveName(int, char*, Controller*) { return 0; }
unsigned int SolExpLd::GetOSDriveNameForView(int, char*, Controller*) { return 0; }
