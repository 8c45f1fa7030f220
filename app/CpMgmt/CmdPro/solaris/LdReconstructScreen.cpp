// The live reconstruction display's screen: curses.
#include "KeyScreen.h"
#include "Keyboard.h"
#include "LdReconstructCp.h"
// After the program's own headers: curses defines macros named like
// common functions.
#include <curses.h>

namespace {

const int kEscKey = 27;
void screenStart() { KeyScreen::start(); }
void screenClear() {
    wclear(stdscr);
    wrefresh(stdscr);
}
bool screenEsc() { return keyhit() != 0 && KeyScreen::readKey() == kEscKey; }
void screenRefresh() { KeyScreen::refresh(); }
void screenStop() { KeyScreen::stop(); }

}  // namespace

LdReconstructCp::Screen LdReconstructCp::screen_ = {&screenStart, &screenClear, &screenEsc, &screenRefresh,
                                                    &screenStop};
