/*
 * Waits in getchar for standard input; EOF passes through unchanged.
 */
#include "SolKeyboard.h"

#include <cstdio>

int SolKeyboard::getch() const { return std::getchar(); }
