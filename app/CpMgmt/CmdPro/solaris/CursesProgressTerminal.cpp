/*
 * Shares one terminal between two writers, stdio for the drawn text and KeyScreen for the curses
 * screen and keys, by flushing stdout before KeyScreen changes the screen.
 */
#include "CursesProgressTerminal.h"

#include <cstdio>

#include "KeyScreen.h"
#include "Keyboard.h"
#include "Pause.h"

// What the print layer and the rows wrote goes out before curses writes.
void CursesProgressTerminal::start() {
    std::fflush(stdout);
    KeyScreen::start();
}

void CursesProgressTerminal::clearScreen() {
    std::fflush(stdout);
    KeyScreen::clearScreen();
}

// The text may stay in the stdio buffer until a later refresh, pause, clearScreen or stop flushes
// it.
void CursesProgressTerminal::draw(const char* text) { std::fputs(text, stdout); }

bool CursesProgressTerminal::keyWaiting() { return keyhit() != 0; }

int CursesProgressTerminal::readKey() { return KeyScreen::readKey(); }

void CursesProgressTerminal::refresh() {
    std::fflush(stdout);
    KeyScreen::refresh();
}

// Flushed first so that the latest drawing is visible during the wait.
void CursesProgressTerminal::pause(unsigned seconds) {
    std::fflush(stdout);
    waitSeconds(seconds);
}

void CursesProgressTerminal::stop() {
    std::fflush(stdout);
    KeyScreen::stop();
}

std::unique_ptr<ProgressTerminal> newLiveProgressTerminal() { return std::make_unique<CursesProgressTerminal>(); }
