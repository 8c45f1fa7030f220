// The terminal a live progress display runs on: the screen is cleared and
// drawn on, keys are read without echo, and the display pauses between its
// passes. The Solaris build's terminal is the curses screen
// (CursesProgressTerminal); tests give their own.
#ifndef PROGRESSTERMINAL_H
#define PROGRESSTERMINAL_H

#include <memory>

class ProgressTerminal {
public:
    virtual ~ProgressTerminal() {}

    // Takes the terminal over: key echo off.
    virtual void start() = 0;
    // Clears the screen; the drawing starts again at the top.
    virtual void clearScreen() = 0;
    // Draws text straight to the screen (not through the print layer, so
    // not into the output log).
    virtual void draw(const char* text) = 0;
    // True when a key is waiting; never waits.
    virtual bool keyWaiting() = 0;
    // The waiting key.
    virtual int readKey() = 0;
    // Brings the screen up to date.
    virtual void refresh() = 0;
    // Waits this many seconds.
    virtual void pause(unsigned seconds) = 0;
    // Gives the terminal back: key echo on again.
    virtual void stop() = 0;
};

// The host's terminal for the live progress displays, or null where the
// build shows none (Linux). Defined in the host's folder
// (solaris/CursesProgressTerminal.cpp, linux/NoLiveProgressTerminal.cpp).
std::unique_ptr<ProgressTerminal> newLiveProgressTerminal();

#endif
