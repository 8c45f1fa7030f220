// The live progress displays' terminal of the Solaris build: keys, echo,
// refresh and screen clearing through the curses screen (KeyScreen), the
// drawing on standard output and the pauses in the program itself.
#ifndef CURSESPROGRESSTERMINAL_H
#define CURSESPROGRESSTERMINAL_H

#include "ProgressTerminal.h"

class CursesProgressTerminal : public ProgressTerminal {
public:
    void start() override;
    void clearScreen() override;
    void draw(const char* text) override;
    bool keyWaiting() override;
    int readKey() override;
    void refresh() override;
    void pause(unsigned seconds) override;
    void stop() override;
};

#endif
