/*
 * The print object is one per process, so the fixture saves its settings before changing them and
 * puts them back after each test. Screen and input are temporary files: a test prints, then reads
 * the screen and the print file back as strings. A test that expects page prompts calls setInput
 * before it prints.
 */
#ifndef BREVANT_TESTS_FOUND_PRINTFIXTURE_H
#define BREVANT_TESTS_FOUND_PRINTFIXTURE_H

// Points the print object at a temporary print file, a captured screen and
// a scripted page-prompt input, and restores it afterwards.

#include "TempDir.h"
#include "VxPrint.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

class PrintFixture : public ::testing::Test {
protected:
    void SetUp() override {
        VxPrint* p = VxPrint::getInstance();
        savedDisplay_ = p->getDisplayValue();
        savedPage_ = p->getPageBreakLineCount();
        savedLine_ = p->getCurLine();
        savedName_ = p->getFileName();
        savedPrivate_ = p->getPrivateFile();
        screen_ = std::tmpfile();
        ASSERT_NE(screen_, nullptr);
        // This hands both streams to the print object, so the screen file must already be open.
        setInput("");
        printFile_ = dir_.file("Tolvant.log");
        p->setFileName(string(printFile_.c_str()));
        p->setDisplayValue(VxPrint::kScreen | VxPrint::kFile);
        p->setPageBreakLineCount(0);
        p->setCurLine(0);
    }

    void TearDown() override {
        VxPrint* p = VxPrint::getInstance();
        // The print object must let go of the temporary streams before they are closed below.
        p->setStreams(stdout, stdin);
        p->setDisplayValue(savedDisplay_);
        p->setPageBreakLineCount(savedPage_);
        p->setCurLine(savedLine_);
        p->setFileName(savedName_);
        // Setting a file name clears the private flag, so the flag is restored after the name.
        p->setPrivateFile(savedPrivate_);
        // The screen is null when SetUp stopped at its assertion, and fclose does not accept null.
        if (screen_ != nullptr) {
            std::fclose(screen_);
        }
        if (input_ != nullptr) {
            std::fclose(input_);
        }
    }

    // The answers typed at page prompts.
    void setInput(std::string const& text) {
        if (input_ != nullptr) {
            std::fclose(input_);
        }
        input_ = std::tmpfile();
        std::fputs(text.c_str(), input_);
        // Writing left the position at the end; without going back, the first prompt would find no
        // input.
        std::rewind(input_);
        VxPrint::getInstance()->setStreams(screen_, input_);
    }

    // Gives all that was printed so far, not just the latest part. Reading up to the end of the
    // file also leaves the stream ready for further prints to follow.
    std::string screen() {
        std::fflush(screen_);
        std::string out;
        std::rewind(screen_);
        int c;
        while ((c = std::fgetc(screen_)) != EOF) {
            out += static_cast<char>(c);
        }
        return out;
    }

    // Counts the characters that prompts have taken from the current input.
    long inputPosition() { return std::ftell(input_); }

    std::string printFile() const { return TempDir::read(printFile_); }

    TempDir dir_;
    std::string printFile_;
    std::FILE* screen_ = nullptr;
    std::FILE* input_ = nullptr;

private:
    unsigned char savedDisplay_ = 0;
    unsigned char savedPage_ = 0;
    unsigned short savedLine_ = 0;
    string savedName_;
    bool savedPrivate_ = false;
};

#endif
