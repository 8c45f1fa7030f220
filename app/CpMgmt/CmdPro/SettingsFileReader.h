// Reader of controller settings files: text files of KEY = VALUE lines.
//
// Each line is read whole, whatever its length. Everything from its first
// '#' is a comment; what is left is trimmed, and a line then longer than
// kMaxLineLength characters is reported as too long (the programming of a
// file stops there, its value being cut short): it is never taken in
// pieces, so its tail can never pass for a line of its own. The key is the text before the first '=', the value the
// text between it and the next '=' (or the line's end). Lines without a key or a value are skipped.
//
// Two styles differ in the blanks they keep:
//   kProgramStyle - blanks at the end of key and value are dropped, blanks
//                   before the value are left for the number readers, and a
//                   blank before the key is kept (so such a key never
//                   matches a name);
//   kCompareStyle - '=' characters at the very start of the line are
//                   skipped and key and value lose the white space around
//                   them.
#ifndef SETTINGSFILEREADER_H
#define SETTINGSFILEREADER_H

#include <cstddef>
#include <cstdint>
#include <string>

class FileHandle;

class SettingsFileReader {
public:
    enum Result { kLine, kTooLong, kEnd };
    enum Style { kProgramStyle, kCompareStyle };

    // Characters one line may hold once its comment is cut and it is
    // trimmed.
    static const int kMaxLineLength = 254;
    // Largest settings file read; a longer one is refused when opened, and
    // reading stops there should the file grow.
    static const long kMaxFileSize = 1024L * 1024L;

    // Opens a settings file for reading. Null when it cannot be opened, is
    // a symbolic link or not a regular file (a directory, a device or a FIFO
    // is never read, and opening a FIFO does not wait for a writer) or is
    // larger than kMaxFileSize. Give the handle back with FileIO::fclose.
    static FileHandle* open(const char* name);
    // The same; when the file cannot be had, `why` says what stands in the
    // way ("does not exist", "is not a regular file", ...), for a message
    // that names the file.
    static FileHandle* open(const char* name, std::string* why);
    // Message 0x31E03 for a settings file `open` refused: the adapter, the
    // file and why.
    static void reportNotOpened(int displayId, const char* name, const std::string& why);

    explicit SettingsFileReader(FileHandle* file, Style style = kProgramStyle);

    // The next line with a key and a value; for a too-long line the key is
    // what stands before its first '=' (the whole line when it has none).
    Result next(std::string* key, std::string* value);

    // Characters of a line that name it where it has no key.
    static const std::size_t kLineStartLength = 20;
    // Of the too-long line `next` last returned: whether it has a key (text
    // before an '='), its number (1 for the first line of the file), and
    // its first kLineStartLength characters once the comment is cut and it
    // is trimmed, each character that is not printable shown as '?'.
    bool hasKey() const { return hasKey_; }
    unsigned lineNumber() const { return lineNumber_; }
    const std::string& lineStart() const { return lineStart_; }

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
    bool readLine(std::string* line);

    FileHandle* file_;
    Style style_;
    unsigned lineNumber_ = 0;
    bool hasKey_ = false;
    std::string lineStart_;
};

#endif
