/*
 * Opens a battery properties file, reads it into memory and applies its lines to a properties
 * record. apply() collects the text up to the size limit and passes it to applyText(), which
 * splits it into lines, checks each known key against its range and what the battery allows, and
 * changes a copy of the record. The copy replaces the caller's record only after the last line has
 * passed. apply() leaves the file open, so closing it remains with the caller.
 */
#include "BbuPropertiesFile.h"

#include <cctype>
#include <cerrno>
#include <cstring>

#include "FileIO.h"
#include "SettingsFileReader.h"
#include "_CV_BBU_STATUS.h"

namespace {

// The cast is needed because isspace() is undefined for negative values, which a plain char above
// 127 can have.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string trimmed(const std::string& s, std::size_t from, std::size_t to) {
    while (from < to && isSpace(s[from])) ++from;
    while (to > from && isSpace(s[to - 1])) --to;
    // Works on the half-open range from..to; a range of white space alone gives an empty string.
    return s.substr(from, to - from);
}

// Key and value of a line: the first two runs of characters other than
// '=', each trimmed. False when the line has no second run.
bool keyAndValue(const std::string& line, std::string* key, std::string* value) {
    // The line "==bbuMode = 3 = x" gives the key "bbuMode" and the value "3"; the text after the
    // third run's '=' is ignored.
    std::size_t k = line.find_first_not_of('=');
    if (k == std::string::npos) return false;
    std::size_t kEnd = line.find('=', k);
    if (kEnd == std::string::npos) return false;
    std::size_t v = line.find_first_not_of('=', kEnd);
    if (v == std::string::npos) return false;
    std::size_t vEnd = line.find('=', v);
    if (vEnd == std::string::npos) vEnd = line.size();
    *key = trimmed(line, k, kEnd);
    *value = trimmed(line, v, vEnd);
    return !key->empty() && !value->empty();
}

bool inRange(const std::string& value, std::int64_t low, std::int64_t high, std::int64_t* out) {
    return SettingsFileReader::readDecimal(value, out) && *out >= low && *out <= high;
}

}  // namespace

FileHandle* BbuPropertiesFile::open(const char* name) {
    std::string why;
    return open(name, &why);
}

FileHandle* BbuPropertiesFile::open(const char* name, std::string* why) {
    *why = "cannot be opened";
    if (name == nullptr || *name == '\0') return nullptr;
    bool notRegular = false;
    // Cleared first so that an ENOENT left by an earlier call cannot be taken for the reason of
    // this failure.
    errno = 0;
    FileHandle* file = FileIO::getInstance()->fopenNoFollow(name, "r", &notRegular);
    if (file == nullptr) {
        if (notRegular) {
            *why = "is not a regular file";
        } else if (errno == ENOENT) {
            *why = "does not exist";
        }
        return nullptr;
    }
    why->clear();
    return file;
}

BbuPropertiesFile::Result BbuPropertiesFile::apply(FileHandle* file, const Battery& battery,
                                                   _CV_BBU_PROPERTIES* properties) {
    FileIO* io = FileIO::getInstance();
    std::string text;
    char chunk[4096];
    while (true) {
        const std::size_t n = io->fread(chunk, 1, sizeof chunk, file);
        text.append(chunk, n);
        // Checked after every chunk, so an endless or huge file stops the reading at most one
        // chunk past the limit.
        if (text.size() > static_cast<std::size_t>(kMaxFileSize)) return kUnreadable;
        // A short read means either the end of the file or an error; ferror() below tells them
        // apart.
        if (n < sizeof chunk) break;
    }
    if (io->ferror(file) != 0) return kUnreadable;
    return applyText(text, battery, properties);
}

BbuPropertiesFile::Result BbuPropertiesFile::applyText(const std::string& text, const Battery& battery,
                                                       _CV_BBU_PROPERTIES* properties) {
    _CV_BBU_PROPERTIES changed = *properties;
    bool matched = false;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // Trimming also removes the carriage return of a line ended by CR and LF.
        const std::string line = trimmed(text, start, end);
        // For a last line without a line feed this becomes size + 1, which ends the loop.
        start = end + 1;
        std::string key;
        std::string value;
        if (!keyAndValue(line, &key, &value)) continue;
        std::int64_t number = 0;
        if (key == "learnDelayInterval") {
            if (!inRange(value, 0, 255, &number)) return kInvalidLearnDelay;
            changed.learnDelayInterval = static_cast<std::uint8_t>(number);
        } else if (key == "bbuMode") {
            // Tested before the value, so "bbuMode = 0" on a battery without modes gives
            // kNoBbuMode and not kInvalidBbuMode.
            if (!battery.selectableModes || battery.type != _CV_BBU_STATUS::kKelvra08) return kNoBbuMode;
            if (!inRange(value, 1, 255, &number)) return kInvalidBbuMode;
            changed.bbuMode = static_cast<std::uint8_t>(number);
        } else if (key == "autoLearnMode") {
            if (!inRange(value, 0, _CV_BBU_PROPERTIES::kAutoLearnWarnViaEvent, &number) ||
                (battery.transparentLearns && number == _CV_BBU_PROPERTIES::kAutoLearnWarnViaEvent))
                return kInvalidAutoLearnMode;
            changed.autoLearnMode = static_cast<std::uint8_t>(number);
        } else {
            continue;
        }
        // Reached only by an accepted line with a known key; a value equal to the current one
        // counts too.
        matched = true;
    }
    if (!matched) return kNoMatch;
    *properties = changed;
    return kApplied;
}
