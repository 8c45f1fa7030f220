#ifndef BREVANT_KEYBOARD_H
#define BREVANT_KEYBOARD_H

// Keyboard input (used by the Solaris build's pager and progress displays;
// compiled in both builds).
class Keyboard {
public:
    // The single keyboard object (a SolKeyboard).
    static Keyboard* getInstance();

    virtual ~Keyboard() = default;
    // Next character of standard input (buffered), or EOF.
    virtual int getch() const = 0;
};

// 1 when standard input has a character ready now, else 0; never waits and
// consumes nothing.
int keyhit();
// The same test on any descriptor.
int keyhitFd(int fd);

#endif
