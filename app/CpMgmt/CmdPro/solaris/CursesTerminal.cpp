/*
 * Prints through stdio but clears, refreshes and reads keys through KeyScreen, so pending output
 * is flushed before a screen change, a key poll or a pause.
 */
#include "CursesTerminal.h"

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "KeyScreen.h"
#include "Keyboard.h"

void CursesTerminal::start() { KeyScreen::start(); }

void CursesTerminal::clearScreen() {
    // What was printed so far goes out before the screen is cleared.
    std::fflush(stdout);
    KeyScreen::clearScreen();
}

bool CursesTerminal::keyHit() {
    std::fflush(stdout);
    return keyhit() != 0;
}

int CursesTerminal::readKey() { return KeyScreen::readKey(); }

void CursesTerminal::refresh() {
    std::fflush(stdout);
    KeyScreen::refresh();
}

void CursesTerminal::print(const char* text) { std::fputs(text, stdout); }

void CursesTerminal::pause(unsigned seconds) {
    std::fflush(stdout);
    timespec left{static_cast<time_t>(seconds), 0};
    // A signal makes nanosleep store the unslept time in left: 5 seconds interrupted after 2
    // continue with 3. Other errors end the wait.
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

void CursesTerminal::stop() {
    std::fflush(stdout);
    KeyScreen::stop();
}
