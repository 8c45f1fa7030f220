/*
 * Answers every request with 0 and ignores the arguments; the single instance is built on first
 * use.
 */
#include "TlExpLd.h"

TlExpLd* TlExpLd::GetInstance() {
    static TlExpLd instance;
    return &instance;
}

TlExpLd::~TlExpLd() {}

unsigned int TlExpLd::ExposeLdsToOs(Controller*, unsigned short, int) { return 0; }
unsigned int TlExpLd::GetOSDriveName(int, char*, Controller*) { return 0; }
unsigned int TlExpLd::GetOSDriveNameForView(int, char*, Controller*) { return 0; }
