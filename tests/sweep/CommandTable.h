// The fault sweep's tables of command lines: one file per test area
// (tests/<area>/sweep.txt, collected by the build into CollectedTables.h), one
// command line per row, its arguments split on blanks; '#' starts a
// comment. The sweep and the firmware fuzz target both run these lines.
#ifndef COMMANDTABLE_H
#define COMMANDTABLE_H

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class CommandTable {
public:
    struct Row {
        std::string area;  // the test area whose table holds the row
        std::string line;  // the arguments joined by one blank
        std::vector<std::string> args;
    };

    // The test area of a table: the name of the directory that holds it.
    static std::string areaOf(const std::string& path) {
        const std::size_t slash = path.rfind('/');
        const std::string dir = path.substr(0, slash == std::string::npos ? 0 : slash);
        return dir.substr(dir.rfind('/') + 1);
    }

    static std::vector<Row> load(const std::string& path) {
        std::vector<Row> rows;
        std::ifstream in(path);
        std::string text;
        while (std::getline(in, text)) {
            const std::size_t hash = text.find('#');
            if (hash != std::string::npos) text.erase(hash);
            std::istringstream words(text);
            Row row;
            row.area = areaOf(path);
            std::string w;
            while (words >> w) {
                row.args.push_back(w);
                row.line += (row.line.empty() ? "" : " ") + w;
            }
            if (!row.args.empty()) rows.push_back(row);
        }
        return rows;
    }

    // Every row of these tables, table by table.
    static std::vector<Row> loadAll(const std::vector<std::string>& paths) {
        std::vector<Row> rows;
        for (const std::string& p : paths) {
            std::vector<Row> more = load(p);
            rows.insert(rows.end(), more.begin(), more.end());
        }
        return rows;
    }
};

#endif
