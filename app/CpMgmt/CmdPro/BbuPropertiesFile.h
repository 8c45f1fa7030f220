// The battery properties file of -AdpBbuCmd -SetBbuProperties: text lines
// of KEY = VALUE that change the battery properties read from the
// controller.
//
// The file is read whole (at most kMaxFileSize bytes) and every line whole,
// whatever its length. A line loses the white space at both ends; its key
// is the text up to the next '=' (leading '=' characters skipped) and its
// value the text from there to the following '=' or the line's end, each
// without the white space around it. Empty lines, lines without a key or a
// value and lines with another key are skipped; key names are compared
// case and all. Values are decimal numbers as the C library's atoi reads
// them (leading blanks, a sign, digits up to the first other character; no
// digits give 0), and must fit their field:
//   learnDelayInterval  0 to 255 hours
//   bbuMode             1 to 255, only for a Kelvra08 battery that offers
//                       battery modes
//   autoLearnMode       0, 1 or 2 (2 not for a battery that learns
//                       transparently)
// A later line with the same key wins. One refused line refuses the whole
// file: the properties are then left as they were.
#ifndef BBUPROPERTIESFILE_H
#define BBUPROPERTIESFILE_H

#include <cstdint>
#include <string>

#include "_CV_BBU_PROPERTIES.h"

class FileHandle;

class BbuPropertiesFile {
public:
    static const long kMaxFileSize = 64L * 1024L;

    // What the battery allows.
    struct Battery {
        std::uint8_t type;       // battery type of the status record
        bool transparentLearns;  // the design record says it learns transparently
        bool selectableModes;    // the design record offers battery modes
    };

    enum Result {
        kApplied,               // the lines changed the properties
        kUnreadable,            // the file could not be read whole, or is too large
        kNoMatch,               // no line holds one of the three keys
        kNoBbuMode,             // a bbuMode line for a battery without battery modes
        kInvalidBbuMode,        // bbuMode outside 1 to 255
        kInvalidAutoLearnMode,  // autoLearnMode outside 0 to 2, or 2 for a transparent learner
        kInvalidLearnDelay      // learnDelayInterval outside 0 to 255
    };

    // Opens a file the user named for reading: no link followed at the
    // name, no wait on a FIFO, regular files only. Null when it cannot be
    // opened; give it back with FileIO::fclose.
    static FileHandle* open(const char* name);
    // The same, with why it could not be opened in *why ("does not exist",
    // "is not a regular file", "cannot be opened") when null.
    static FileHandle* open(const char* name, std::string* why);

    // Reads the open file and applies its lines; on any result but
    // kApplied `properties` is left as it was.
    static Result apply(FileHandle* file, const Battery& battery, _CV_BBU_PROPERTIES* properties);
    // The same for the file's text.
    static Result applyText(const std::string& text, const Battery& battery, _CV_BBU_PROPERTIES* properties);
};

#endif
