// Program entry: one command per run. The arguments are joined, each
// followed by one blank, into the command line; the command's result and the
// library error word become the exit code.
#include "OstString.h"
#include "VerbixCleaner.h"
#include "VerbixManager.h"
#include "VxExitCode.h"
#include "VxUtil.h"

int main(int argc, char** argv) {
    VerbixCleaner cleaner;
    if (argc < 2) {
        SET_PRINT_ERROR(1);
        PRINT_MESSAGE(0x80002, 1);
        return 1;
    }
    string line;
    for (int i = 1; i < argc; ++i) {
        line += string(argv[i]);
        line += ' ';
    }
    VerbixManager* manager = VerbixManager::getInstance();
    const int rc = manager->process(line);
    const int exitCode = VxExitCode::compute(rc);
    PRINT_MESSAGE(0x80002, exitCode);
    return VxExitCode::toProcessStatus(exitCode, manager->getCommandTokenId());
}
