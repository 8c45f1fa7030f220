/*
 * Opens a controller settings file through the program's no-follow opener and hands out its KEY =
 * VALUE lines one at a time. A caller gets a handle from open, gives it to a reader and calls next
 * until kEnd or a line it will not accept. For that, next takes whole lines from readLine, then
 * cuts, trims and splits them as the style asks. The static readers turn a value's text into a
 * number or a SAS address. The reader never closes the handle, so whoever opened the file must
 * give it back.
 */
#include "SettingsFileReader.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "CpUtil.h"
#include "FileHandleLibStdC.h"
#include "FileIO.h"
#include "VxUtil.h"

namespace {

void trimEnd(std::string* s) {
    while (!s->empty() && std::isspace(static_cast<unsigned char>(s->back()))) s->pop_back();
}

void trimStart(std::string* s) {
    std::size_t i = 0;
    while (i < s->size() && std::isspace(static_cast<unsigned char>((*s)[i]))) ++i;
    s->erase(0, i);
}

// Whether a SAS address piece, read as atoh reads it (blanks, an optional
// "0x", digits up to the first other character), stays within one byte.
// Counting significant digits keeps a long piece from wrapping around 2^64
// into a small value.
bool fitsOneByte(const std::string& piece) {
    std::size_t i = 0;
    while (i < piece.size() && piece[i] == ' ') ++i;
    if (i + 1 < piece.size() && piece[i] == '0' && (piece[i + 1] == 'x' || piece[i + 1] == 'X')) i += 2;
    while (i < piece.size() && piece[i] == '0') ++i;
    std::size_t digits = 0;
    for (; i < piece.size() && std::isxdigit(static_cast<unsigned char>(piece[i])); ++i) ++digits;
    // "0x0FF" leaves the two digits FF and fits; "0x100" leaves three and is refused. An empty
    // piece has no digits and fits too.
    return digits <= 2;
}

}  // namespace

FileHandle* SettingsFileReader::open(const char* name) {
    std::string why;
    return open(name, &why);
}

FileHandle* SettingsFileReader::open(const char* name, std::string* why) {
    *why = "cannot be opened";
    if (name == nullptr) return nullptr;
    // The program's one opener for named files: no link followed at the
    // name, no wait on a FIFO, regular files only. The size is taken from
    // the descriptor that is then read, so the name cannot be swapped in
    // between.
    FileIO* io = FileIO::getInstance();
    bool notRegular = false;
    // The reason below is taken from errno, and an ENOENT left from an earlier call would make
    // another failure read as "does not exist".
    errno = 0;
    FileHandle* file = io->fopenNoFollow(name, "r", &notRegular);
    if (file == nullptr) {
        if (notRegular) {
            *why = "is not a regular file";
        } else if (errno == ENOENT) {
            *why = "does not exist";
        }
        return nullptr;
    }
    // The size check needs a descriptor, so the handle must be the stdio kind; any other is closed
    // and refused with the general reason set at the top.
    FileHandleLibStdC* stream = dynamic_cast<FileHandleLibStdC*>(file);
    struct stat st;
    if (stream == nullptr || stream->getFp() == nullptr || ::fstat(::fileno(stream->getFp()), &st) != 0) {
        io->fclose(file);
        return nullptr;
    }
    if (st.st_size > kMaxFileSize) {
        *why = "is larger than " + std::to_string(kMaxFileSize) + " bytes";
        io->fclose(file);
        return nullptr;
    }
    why->clear();
    return file;
}

void SettingsFileReader::reportNotOpened(int displayId, const char* name, const std::string& why) {
    PRINT_MESSAGE(0x31E03, displayId, name, why.c_str());
}

SettingsFileReader::SettingsFileReader(FileHandle* file, Style style) : file_(file), style_(style) {}

bool SettingsFileReader::readLine(std::string* line) {
    line->clear();
    if (file_ == nullptr) return false;
    FileIO* io = FileIO::getInstance();
    char buffer[256];
    bool any = false;
    // One fgets call takes at most 255 characters, so a line of 600 comes in three pieces that are
    // joined here, and lineNumber_ rises with the first piece alone. The position is tested before
    // each piece.
    while (io->ftell(file_) < kMaxFileSize && io->fgets(buffer, sizeof buffer, file_) != nullptr) {
        if (!any) ++lineNumber_;
        any = true;
        line->append(buffer);
        if (!line->empty() && line->back() == '\n') break;
    }
    // An empty line still holds its newline, so this flag tells it from the end of the file.
    return any;
}

SettingsFileReader::Result SettingsFileReader::next(std::string* key, std::string* value) {
    std::string line;
    while (readLine(&line)) {
        std::size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        trimEnd(&line);
        std::size_t first = 0;
        while (first < line.size() && std::isspace(static_cast<unsigned char>(line[first]))) ++first;
        if (style_ == kCompareStyle) {
            while (first < line.size() && line[first] == '=') ++first;
            line.erase(0, first);
            first = 0;
        }
        std::size_t eq = line.find('=');
        // The length counts from the first character that is not white space, with the comment
        // gone, so indentation and long remarks do not matter: 254 characters pass, 255 do not.
        if (line.size() - first > static_cast<std::size_t>(kMaxLineLength)) {
            *key = line.substr(first, eq == std::string::npos ? std::string::npos : eq - first);
            trimEnd(key);
            hasKey_ = eq != std::string::npos && !key->empty();
            value->clear();
            lineStart_ = line.substr(first, kLineStartLength);
            for (char& c : lineStart_)
                if (!std::isprint(static_cast<unsigned char>(c))) c = '?';
            return kTooLong;
        }
        if (eq == std::string::npos) continue;
        std::string k = line.substr(0, eq);
        std::size_t end = line.find('=', eq + 1);
        // "MODE = A = B" gives the key "MODE" and the value "A"; kProgramStyle keeps the blank
        // before the "A".
        std::string v = line.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1);
        trimEnd(&k);
        trimEnd(&v);
        if (style_ == kCompareStyle) {
            trimStart(&k);
            trimStart(&v);
        }
        if (k.empty() || v.empty()) continue;
        *key = k;
        *value = v;
        return kLine;
    }
    return kEnd;
}

std::string SettingsFileReader::upperKey(const std::string& key) {
    std::string upper = key;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

bool SettingsFileReader::readDecimal(const std::string& value, std::int64_t* out) {
    // strtoll sets errno on overflow and does not clear it otherwise, so an older ERANGE would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(value.c_str(), &end, 10);
    if (errno == ERANGE) return false;
    *out = v;
    return true;
}

bool SettingsFileReader::parseSasAddress(const std::string& value, std::uint64_t* out) {
    std::uint64_t address = 0;
    int shift = 56;
    std::size_t start = 0;
    int pieces = 0;
    while (true) {
        std::size_t colon = value.find(':', start);
        std::string piece = value.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        // A ninth piece is refused before it is shifted, since shift is below zero by then. A
        // short address fills from the top: "50:06" gives 0x5006000000000000.
        if (++pieces > 8) return false;
        if (!fitsOneByte(piece)) return false;
        std::uint64_t byte = atoh(piece.c_str());
        address |= byte << shift;
        shift -= 8;
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    *out = address;
    return true;
}
