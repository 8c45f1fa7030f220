#include "SettingsFileReader.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "CpUtil.h"
#include "FileIO.h"

namespace {

void trimEnd(std::string* s) {
    while (!s->empty() && std::isspace(static_cast<unsigned char>(s->back()))) s->pop_back();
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
    return digits <= 2;
}

}  // namespace

SettingsFileReader::SettingsFileReader(FileHandle* file) : file_(file) {}

bool SettingsFileReader::readLine(std::string* line, bool* tooLong) {
    char buffer[kMaxLineLength + 1];
    *tooLong = false;
    if (file_ == nullptr || FileIO::getInstance()->fgets(buffer, sizeof buffer, file_) == nullptr) return false;
    *line = buffer;
    if (!line->empty() && line->back() == '\n') return true;
    // The buffer filled before the line's end: read the rest of the line
    // away so that it cannot come back as a line of its own.
    if (static_cast<int>(line->size()) < kMaxLineLength) return true;  // last line without a newline
    // A line that fills the buffer exactly and is followed only by its line
    // end ("\n" or "\r\n") still fits.
    char rest[kMaxLineLength + 1];
    while (FileIO::getInstance()->fgets(rest, sizeof rest, file_) != nullptr) {
        for (const char* p = rest; *p != '\0'; ++p) {
            if (*p != '\n' && *p != '\r') *tooLong = true;
        }
        std::size_t n = std::strlen(rest);
        if (n > 0 && rest[n - 1] == '\n') break;
    }
    return true;
}

SettingsFileReader::Result SettingsFileReader::next(std::string* key, std::string* value) {
    std::string line;
    bool tooLong = false;
    while (readLine(&line, &tooLong)) {
        std::size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::size_t eq = line.find('=');
        if (tooLong) {
            *key = line.substr(0, eq == std::string::npos ? line.size() : eq);
            trimEnd(key);
            value->clear();
            return kTooLong;
        }
        if (eq == std::string::npos) continue;
        std::string k = line.substr(0, eq);
        std::size_t end = line.find('=', eq + 1);
        std::string v = line.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1);
        trimEnd(&k);
        trimEnd(&v);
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
