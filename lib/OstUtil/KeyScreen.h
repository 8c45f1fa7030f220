#ifndef BREVANT_KEYSCREEN_H
#define BREVANT_KEYSCREEN_H

// The terminal of the Solaris build's live progress displays, over the
// system curses library: key input without echo and screen refresh. The
// drawing itself is plain standard output. Solaris build only (the Linux
// build has no live displays and does not link curses).
class KeyScreen {
public:
    // Starts the curses screen and turns key echo off.
    static void start();
    // Reads one key from the curses standard screen (call after keyhit()).
    static int readKey();
    // Refreshes the curses standard screen.
    static void refresh();
    // Clears the terminal at once (the curses standard screen, written out).
    static void clearScreen();
    // Turns key echo back on and ends the curses screen.
    static void stop();
};

#endif
