// Reader of controller settings files: text files of KEY = VALUE lines.
//
// Everything from the first '#' of a line is a comment. The key is the text
// before the first '=', the value the text between it and the next '=' (or
// the line's end); blanks at the end of both are dropped, blanks before the
// value are left for the number readers, and a blank before the key is kept
// (so such a key never matches a name). Lines without a key or a value are
// skipped. A line longer than the read buffer (not counting its line end)
// is reported as too long and skipped whole: it is never taken in pieces,
// so its tail can never pass for a line of its own.
#ifndef SETTINGSFILEREADER_H
#define SETTINGSFILEREADER_H

#include <cstdint>
#include <string>

class FileHandle;

class SettingsFileReader {
public:
    enum Result { kLine, kTooLong, kEnd };

    // Characters one line may hold (the read buffer keeps one more for the
    // terminator).
    static const int kMaxLineLength = 254;

    explicit SettingsFileReader(FileHandle* file);

    // The next line with a key and a value; for a too-long line the key is
    // what stands before its first '=' (or its first characters).
    Result next(std::string* key, std::string* value);

    // The key in upper case, as keys are compared.
    static std::string upperKey(const std::string& key);

    // A decimal value read like a C long integer (leading white space, an
    // optional sign, digits up to the first other character; no digits give
    // 0). False when the number does not fit in 64 bits.
    static bool readDecimal(const std::string& value, std::int64_t* out);

    // A SAS address written as up to eight hexadecimal byte pairs separated
    // by ':' (each with an optional "0x"), the first the most significant.
    // False for a piece above 0xFF or more than eight pieces.
    static bool parseSasAddress(const std::string& value, std::uint64_t* out);

private:
    bool readLine(std::string* line, bool* tooLong);

    FileHandle* file_;
};

#endif
