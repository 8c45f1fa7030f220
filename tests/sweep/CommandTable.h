// The fault sweep's tables of command lines: one file per test area
// (tests/<area>/sweep.txt, collected by the build into CollectedTables.h), one
// command line per row, its arguments split on blanks; '#' starts a
// comment. The sweep and the firmware fuzz target both run these lines.
#ifndef COMMANDTABLE_H
#define COMMANDTABLE_H

#include <string>
#include <vector>

#include "TextFile.h"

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
        for (const std::vector<std::string>& words : clitest::readWordLines(path)) {
            Row row;
            row.area = areaOf(path);
            row.args = words;
            for (const std::string& w : words) row.line += (row.line.empty() ? "" : " ") + w;
            rows.push_back(row);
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
