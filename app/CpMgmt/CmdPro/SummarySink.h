// Where the -ShowSummary page goes: the file opened for -f, else the screen
// through PageWriter (a text, a number and a blank, a bare line end). Texts
// that came from the firmware or the host are always written as text,
// never used as a format. The file is closed when the sink goes, on every
// path.
#ifndef SUMMARYSINK_H
#define SUMMARYSINK_H

#include <string>

class FileHandle;

class SummarySink {
public:
    explicit SummarySink(FileHandle* file) : file_(file) {}
    ~SummarySink();
    SummarySink(const SummarySink&) = delete;
    SummarySink& operator=(const SummarySink&) = delete;

    bool toFile() const { return file_ != nullptr; }

    // A text in either sink.
    void text(const std::string& s);
    // File form only: a fixed format of this file with its values.
    __attribute__((format(printf, 2, 3))) void file(const char* format, ...);
    // Screen form only.
    void screen(const std::string& s);
    void screenNumber(int n);
    void screenLineEnd();

private:
    FileHandle* file_;
};

#endif
