// Program entry: one command per run. The arguments are joined, each
// followed by one blank, into the command line; the command's result and the
// library error word become the exit code.
#include <cstring>
#include <string>

#include "OstString.h"
#include "SecretOptions.h"
#include "VerbixCleaner.h"
#include "VerbixManager.h"
#include "VxExitCode.h"
#include "VxUtil.h"

int main(int argc, char** argv) {
    // The line may hold a key: it is built in one buffer of its final size
    // (no smaller copy is left behind by growing) and wiped once used. The
    // first thing done is the copy, and then the keys are overwritten in
    // the arguments themselves, which the process list shows for the whole
    // run.
    std::size_t size = 0;
    for (int i = 1; i < argc; ++i) {
        size += std::strlen(argv[i]) + 1;
    }
    std::string joined;
    joined.reserve(size);
    for (int i = 1; i < argc; ++i) {
        joined += argv[i];
        joined += ' ';
    }
    string line(joined.c_str());
    wipeText(joined);
    wipeSecretArguments(argc, argv);

    VerbixCleaner cleaner;
    if (argc < 2) {
        line.wipe();
        SET_PRINT_ERROR(1);
        PRINT_MESSAGE(0x80002, 1);
        return 1;
    }
    VerbixManager* manager = VerbixManager::getInstance();
    const int rc = manager->process(line);
    line.wipe();
    const int exitCode = VxExitCode::compute(rc);
    PRINT_MESSAGE(0x80002, exitCode);
    return VxExitCode::toProcessStatus(exitCode, manager->getCommandTokenId());
}
