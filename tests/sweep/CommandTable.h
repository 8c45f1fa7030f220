// The fault sweep's table of command lines (commands.txt): one command line
// per row, its arguments split on blanks; '#' starts a comment. The sweep
// and the firmware fuzz target both run these lines.
#ifndef COMMANDTABLE_H
#define COMMANDTABLE_H

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class CommandTable {
public:
    struct Row {
        std::string line;  // the arguments joined by one blank
        std::vector<std::string> args;
    };

    static std::vector<Row> load(const char* path) {
        std::vector<Row> rows;
        std::ifstream in(path);
        std::string text;
        while (std::getline(in, text)) {
            const std::size_t hash = text.find('#');
            if (hash != std::string::npos) text.erase(hash);
            std::istringstream words(text);
            Row row;
            std::string w;
            while (words >> w) {
                row.args.push_back(w);
                row.line += (row.line.empty() ? "" : " ") + w;
            }
            if (!row.args.empty()) rows.push_back(row);
        }
        return rows;
    }
};

#endif
