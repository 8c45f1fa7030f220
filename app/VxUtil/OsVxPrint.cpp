#include "OsVxPrint.h"

#include "FileIO.h"
#include "HostPlatform.h"
#include "Keyboard.h"

#include <cstdint>
#include <cstring>

void OsVxPrint::waitForPage() {
    std::fputs("Press <ENTER> to continue....\n", out_);
    std::fflush(out_);
    if (hostPlatform().pagerReadsKey && in_ == stdin) {
        Keyboard::getInstance()->getch();
    } else if (std::getc(in_) == EOF) {
        // End of input: nothing to wait for.
    }
    curLine_ = 0;
}

// The file layer is made first, so that it is still there when the print
// object closes its file at the end of the program.
OsVxPrint::OsVxPrint() { (void)FileIO::getInstance(); }

OsVxPrint::~OsVxPrint() { closeFile(); }

void OsVxPrint::closeFile() {
    if (file_ != nullptr) {
        FileIO::getInstance()->fclose(file_);
        file_ = nullptr;
    }
}

void OsVxPrint::setFileName(string const& printFileName) {
    closeFile();
    VxPrint::setFileName(printFileName);
}

void OsVxPrint::copyToFile(string const& printString) {
    FileIO* io = FileIO::getInstance();
    // The name as it stands, not a copy of it: every piece printed comes here.
    string const& name = printFileName_;
    if (file_ != nullptr && (fileName_ != name || filePrivate_ != privateFile_)) {
        closeFile();
    }
    if (file_ == nullptr) {
        file_ = io->fopenByRules(name.c_str(), "a", privateFile_);
        if (file_ == nullptr) {
            return;  // the copy is skipped silently
        }
        fileName_ = name;
        filePrivate_ = privateFile_;
    }
    // Written up to its first zero byte, as "%s" would, without formatting.
    char const* text = printString.c_str();
    io->fwrite(text, 1, std::strlen(text), file_);
    // Nothing waits in a buffer: a run that ends early, or another run
    // appending to the same file meanwhile, finds every copy in place.
    io->fflush(file_);
}

namespace {

// Whether `c` is a control character other than the layout's own (tab,
// line feed, carriage return): the program writes no other, so any such
// byte came from a firmware text or another value and must not move the
// cursor or start an escape sequence on the terminal.
bool unshowable(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F; }

// Every text printed passes here: it is looked at eight bytes at a time,
// and only a word holding a byte below 0x20 or 0x7F (a line feed, mostly)
// byte by byte.
bool hasUnshowable(string const& text) {
    const char* p = text.c_str();
    std::size_t n = static_cast<std::size_t>(text.length());
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        const std::uint64_t del = w ^ (kOnes * 0x7F);
        const std::uint64_t suspect = ((w - kOnes * 0x20) & ~w & kHighs) | ((del - kOnes) & ~del & kHighs);
        if (suspect == 0) continue;
        for (int k = 0; k < 8; ++k) {
            if (unshowable(static_cast<unsigned char>(p[k]))) return true;
        }
    }
    for (; n != 0; ++p, --n) {
        if (unshowable(static_cast<unsigned char>(*p))) return true;
    }
    return false;
}

// The text with every unshowable byte shown as '?'.
string shownText(string const& printString) {
    string shown(printString);
    for (int i = 0; i < shown.length(); ++i) {
        if (unshowable(static_cast<unsigned char>(shown[i]))) shown[i] = '?';
    }
    return shown;
}

}  // namespace

void OsVxPrint::print(string const& raw) {
    // Most texts hold nothing to replace and are printed as they are.
    string shown;
    string const& printString = hasUnshowable(raw) ? (shown = shownText(raw)) : raw;
    if ((displayValue_ & kScreen) != 0) {
        char const* text = printString.c_str();
        std::size_t length = static_cast<std::size_t>(printString.length());
        if (pageBreakLineCount_ == 0) {
            std::fwrite(text, 1, length, out_);
        } else {
            std::size_t start = 0;
            while (start < length) {
                char const* lf = static_cast<char const*>(std::memchr(text + start, '\n', length - start));
                std::size_t end = lf != nullptr ? static_cast<std::size_t>(lf - text) + 1 : length;
                std::fwrite(text + start, 1, end - start, out_);
                if (lf != nullptr) {
                    ++curLine_;
                    if (curLine_ >= pageBreakLineCount_) {
                        waitForPage();
                    }
                }
                start = end;
            }
        }
    }
    if ((displayValue_ & kFile) != 0) {
        copyToFile(printString);
    }
}
