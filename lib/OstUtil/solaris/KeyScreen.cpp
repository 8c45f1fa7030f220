/*
 * Drives the curses standard screen; start must come first, because initscr is what sets up
 * stdscr.
 */
#include "KeyScreen.h"

#include <curses.h>

void KeyScreen::start() {
    initscr();
    noecho();
}

int KeyScreen::readKey() { return wgetch(stdscr); }

void KeyScreen::refresh() { wrefresh(stdscr); }

void KeyScreen::clearScreen() {
    wclear(stdscr);
    wrefresh(stdscr);
}

void KeyScreen::stop() {
    echo();
    endwin();
}
