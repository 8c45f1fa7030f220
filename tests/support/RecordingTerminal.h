// A live progress display's terminal for tests: it records every call, with
// what the print layer printed before it, draws into the transcript, and
// its pauses only count themselves, so that nothing waits.
#ifndef RECORDINGTERMINAL_H
#define RECORDINGTERMINAL_H

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ProgressTerminal.h"
#include "ScreenCapture.h"

class RecordingTerminal : public ProgressTerminal {
public:
    // Keys waiting at a pass (counted by the one-second pauses).
    std::map<unsigned, int> keys;
    // Runs after the n-th one-second pause.
    std::function<void(unsigned)> afterPause;

    std::string transcript() {
        flush();
        return text_;
    }
    std::vector<std::string> rows;  // every row drawn, in order
    unsigned passes = 0;            // one-second pauses
    unsigned keysRead = 0;

    void start() override { event("[start]"); }
    void clearScreen() override { event("[clear]"); }
    void draw(const char* text) override {
        flush();
        text_ += text;
        rows.push_back(text);
    }
    bool keyWaiting() override { return keys.count(passes) != 0; }
    int readKey() override {
        ++keysRead;
        const int key = keys[passes];
        keys.erase(passes);
        event("[key " + std::to_string(key) + "]");
        return key;
    }
    void refresh() override { event("[refresh]"); }
    void pause(unsigned seconds) override {
        event("[pause " + std::to_string(seconds) + "]");
        if (seconds == 1) {
            ++passes;
            if (afterPause) afterPause(passes);
        }
    }
    void stop() override { event("[stop]"); }

private:
    void flush() { text_ += capture_.take(); }
    void event(const std::string& what) {
        flush();
        text_ += what + "\n";
    }
    ScreenCapture capture_;
    std::string text_;
};

#endif
