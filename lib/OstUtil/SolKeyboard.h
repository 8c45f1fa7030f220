/*
 * Lets code written against Keyboard read from standard input.
 */
#ifndef BREVANT_SOLKEYBOARD_H
#define BREVANT_SOLKEYBOARD_H

#include "Keyboard.h"

class SolKeyboard : public Keyboard {
public:
    int getch() const override;
};

#endif
