// The Solaris build's terminal of the live progress displays: the curses
// screen (KeyScreen), the key test on standard input and a sleep of the
// program (no shell is started for pauses or clearing).
#ifndef CURSESTERMINAL_H
#define CURSESTERMINAL_H

#include "ProgressTerminal.h"

class CursesTerminal : public ProgressTerminal {
public:
    void start() override;
    void clearScreen() override;
    bool keyHit() override;
    int readKey() override;
    void refresh() override;
    void print(const char* text) override;
    void pause(unsigned seconds) override;
    void stop() override;
};

#endif
