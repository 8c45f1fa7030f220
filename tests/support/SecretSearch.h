// The search of a run's outputs and files for secrets (keys, pass
// phrases), given as pieces that occur nowhere else: each piece found is a
// test failure naming where, with the text around it.
#ifndef SECRETSEARCH_H
#define SECRETSEARCH_H

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "TextFile.h"

namespace clitest {

inline void expectNoSecret(const std::string& text, const std::vector<std::string>& pieces, const std::string& where) {
    for (const std::string& piece : pieces) {
        const std::size_t at = text.find(piece);
        EXPECT_EQ(at, std::string::npos) << where << ": \"" << piece << "\" in \""
                                         << text.substr(at < 60 ? 0 : at - 60, 120) << "\"";
    }
}

// Characters no scanner rule matches, put before a key typed out of place:
// the scanner would echo them. Searched for as a piece of the key.
inline const char kUnmatchedKeyStart[] = "{}~^";

// The ways the key of `line` is typed out of place, its option standing at
// `option` and the key after it: the key without its option, where it
// stood and at the end of the line (after the adapter selection); the
// option where it stood and the key at the end; the key glued to its
// option with "=" ("-SecurityKey=K"); and the key, led by characters that
// no scanner rule matches, at the end without its option. Each is refused
// before anything is sent, naming no piece of the key.
inline std::vector<std::vector<std::string>> misplacedKeyLines(const std::vector<std::string>& line,
                                                               std::size_t option) {
    const std::string opt = line.at(option);
    const std::string key = line.at(option + 1);
    std::vector<std::string> rest = line;
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(option),
               rest.begin() + static_cast<std::ptrdiff_t>(option) + 2);
    const auto at = [&](std::vector<std::string> l, std::size_t pos, std::vector<std::string> words) {
        l.insert(l.begin() + static_cast<std::ptrdiff_t>(pos), words.begin(), words.end());
        return l;
    };
    return {
        at(rest, option, {key}),
        at(rest, rest.size(), {key}),
        at(at(rest, option, {opt}), rest.size() + 1, {key}),
        at(rest, option, {opt + "=" + key}),
        at(rest, rest.size(), {kUnmatchedKeyStart + key}),
    };
}

// Runs each line twice, the second time with the global options that send
// the screen copy to the print file "print.txt" and the application log to
// "applog.txt", with debug logging on; searches the screen output and
// standard error of every run, and hands each result to `seen`.
inline void runSearchingEachOutput(CliRun& run, const std::vector<std::vector<std::string>>& lines,
                                   const std::vector<std::string>& pieces,
                                   const std::function<void(const Result&)>& seen) {
    const std::vector<std::string> logOptions = {"-AppLogFile", "print.txt", "-SetDbgLevel",
                                                 "0",           "-LogFile",  "applog.txt"};
    for (const bool withLogOptions : {false, true}) {
        for (const std::vector<std::string>& line : lines) {
            std::vector<std::string> args = line;
            if (withLogOptions) args.insert(args.end(), logOptions.begin(), logOptions.end());
            const Result r = run.run(args);
            std::string shown;
            for (const std::string& a : args) shown += a + " ";
            expectNoSecret(r.out, pieces, "the screen of " + shown);
            expectNoSecret(r.err, pieces, "standard error of " + shown);
            seen(r);
        }
    }
}

// Every file the runs in `run`'s directory may have written: the
// application, debug and screen-copy logs, the print file "print.txt" and
// the log "applog.txt" that the runs named, the state file and the
// simulator's journal (the print file and the journal must be there).
inline void expectNoSecretInRunFiles(const CliRun& run, const std::vector<std::string>& pieces) {
    for (const char* file :
         {"Verbix.log", "VxDbg.log", "Tolvant.log", "print.txt", "applog.txt", "state.json", "state.json.journal"}) {
        if (run.fileExists(file)) expectNoSecret(run.readFile(file), pieces, file);
    }
    EXPECT_TRUE(run.fileExists("print.txt"));
    EXPECT_TRUE(run.fileExists("state.json.journal"));
#ifdef BREVANT_SOLARIS
    // The Solaris build keeps its default logs in /tmp, shared by every run
    // on the machine: read, never changed.
    for (const char* file : {"/tmp/Tolvant.log", "/tmp/Verbix.log"}) expectNoSecret(readText(file), pieces, file);
#else
    EXPECT_TRUE(run.fileExists("Tolvant.log"));
#endif
}

}  // namespace clitest

#endif
