// The fault sweep's known gaps: failed firmware commands a command does not
// handle yet, one file per test area (tests/<area>/known-gaps.txt), one line
// per rule broken:
//
//     command line | failed command | fault | rule | why
//
// The fault is how the command failed: "status" (answered with a failure
// status), "short" (half its reply withheld), "count" (a list's count larger
// than the list), "empty" (in a run that writes, a read before its first
// write answered with status 0 and no data at all: a reply that a run could
// take for a record of zeros and write back) or "every" (the command failed
// on every call of the run, a DCMD with one status on its first call and
// another on the later ones).
//
// The rule is one of kRules. A case the sweep runs must break exactly the
// rules its lines name: a rule broken that no line names fails the sweep, and
// so does a line whose rule the case keeps now (remove the line then).
#ifndef KNOWNGAPS_H
#define KNOWNGAPS_H

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

class KnownGaps {
public:
    // The rules a run with a failed firmware command keeps, unless it is the
    // same as the run without the failure (output, exit code and state):
    //   exit             it ends with a non-zero exit code, unless it prints
    //                    what the run without the failure prints, and that
    //                    run ends 0 too;
    //   same-as-without  ending 0, it leaves the state the run without the
    //                    failure leaves;
    //   message          ending otherwise, it prints a message (more than
    //                    the accepted line and the exit-code line);
    //   state            ending otherwise, it leaves the state file as it
    //                    was when the failed command (its first failed
    //                    call) came before the first write.
    // Beyond these rules, and never a known gap: a run that prints a
    // firmware status's description exits with that status.
    static constexpr const char* kRules[] = {"exit", "same-as-without", "message", "state"};

    struct Line {
        std::string file;
        unsigned number = 0;
        std::string row, command, fault, rule, why;
        std::string key() const { return row + " | " + command + " | " + fault; }
    };

    static bool knownRule(const std::string& rule) {
        for (const char* r : kRules)
            if (rule == r) return true;
        return false;
    }

    // Every line of these files; a line that does not have the five fields
    // keeps its text in `why` and an empty rule.
    static std::vector<Line> load(const std::vector<std::string>& paths) {
        std::vector<Line> lines;
        for (const std::string& path : paths) {
            std::ifstream in(path);
            std::string text;
            unsigned number = 0;
            while (std::getline(in, text)) {
                ++number;
                if (text.empty() || text[0] == '#') continue;
                Line l;
                l.file = path;
                l.number = number;
                std::vector<std::string> fields;
                std::size_t at = 0;
                while (fields.size() < 4) {
                    const std::size_t bar = text.find(" | ", at);
                    if (bar == std::string::npos) break;
                    fields.push_back(text.substr(at, bar - at));
                    at = bar + 3;
                }
                if (fields.size() == 4) {
                    l.row = fields[0];
                    l.command = fields[1];
                    l.fault = fields[2];
                    l.rule = fields[3];
                    l.why = text.substr(at);
                } else {
                    l.why = text;
                }
                lines.push_back(l);
            }
        }
        return lines;
    }

    // The rules each case's lines name.
    static std::map<std::string, std::set<std::string>> rulesByCase(const std::vector<Line>& lines) {
        std::map<std::string, std::set<std::string>> rules;
        for (const Line& l : lines)
            if (!l.rule.empty()) rules[l.key()].insert(l.rule);
        return rules;
    }
};

#endif
