// The terminal a live progress display runs on: the screen it clears and
// refreshes, the keys it reads and the pauses between its cycles. The
// program's is CursesTerminal; tests give their own.
#ifndef PROGRESSTERMINAL_H
#define PROGRESSTERMINAL_H

class ProgressTerminal {
public:
    virtual ~ProgressTerminal() = default;
    // Takes the screen over (keys without echo).
    virtual void start() = 0;
    // Clears the screen at once.
    virtual void clearScreen() = 0;
    // True when a key is waiting; readKey then reads it.
    virtual bool keyHit() = 0;
    virtual int readKey() = 0;
    virtual void refresh() = 0;
    // Writes a bar line straight to the screen (outside the message
    // catalogue and the output log).
    virtual void print(const char* text) = 0;
    // Waits this many seconds.
    virtual void pause(unsigned seconds) = 0;
    // Gives the screen back (echo on).
    virtual void stop() = 0;
};

#endif
