// The command manager: tokenizes the command line, chooses the command's
// parser by the first token, applies the global options and hands the
// parsed objects to the adapter dispatcher.
#ifndef VERBIXMANAGER_H
#define VERBIXMANAGER_H

#include "ArrayList.h"
#include "OstString.h"

class Token;

class VerbixManager {
public:
    static VerbixManager* getInstance();

    // Runs the command line end to end: 0, -1, a firmware status or a count.
    int process(const string& commandLine);

    // The token id of the command word of the line last processed; 0 when
    // the line was not tokenized.
    unsigned short getCommandTokenId() const { return commandTokenId_; }

    // Applies the global options of the token list (-Silent, -AppLogFile,
    // -SetDbgLevel, -LogFile, -NoLog, -NewFile, -page[N]) and marks them
    // processed, so that the command's parser never sees them.
    int handleTokens(ArrayList<Token*>* tokens);

    virtual ~VerbixManager();

    static const unsigned char kDefaultPageLines = 24;

private:
    unsigned short commandTokenId_ = 0;

    VerbixManager();
    VerbixManager(const VerbixManager&) = delete;
    VerbixManager& operator=(const VerbixManager&) = delete;
};

#endif
