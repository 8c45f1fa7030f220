// What the logical-drive section of -AdpAlILog reads, in the firmware's
// order: the logical-drive list, then for each logical drive the block
// size of its first drive, its record, the block size again for its
// redundant space and, from a fresh snapshot of the configuration, the
// drives of the arrays that hold it. The walk stops at the first step that
// fails; its status ends the report.
#ifndef ADPALIINLOGLDREAD_H
#define ADPALIINLOGLDREAD_H

#include <cstdint>
#include <vector>

#include "_CV_LD_INFO.h"
#include "_CV_LD_LIST.h"

struct AdpAlIInLogLdRead {
    // The drives of the arrays that hold a logical drive, each array's
    // device ids; a walk that failed gives its status and the catalogue
    // message that says so, naming `what` for message 0x35017; without a
    // message (0), `what` is the read that failed under the model's lists
    // ("the configuration"), which the report's last line names.
    struct Members {
        std::vector<std::vector<std::uint16_t>> arrays;
        int status = 0;
        unsigned message = 0;
        const char* what = nullptr;
    };
    struct Ld {
        std::uint32_t index = 0;
        _CV_LD_LIST_ENTRY entry{};
        // The block size of its first drive (0 when it has none) before
        // and after its record was read.
        std::uint16_t blockSize = 0;
        int infoStatus = 0;
        _CV_LD_INFO info{};
        std::uint16_t redundantBlockSize = 0;
        Members members;
    };

    int listStatus = 0;
    std::uint32_t count = 0;
    // Up to the first logical drive whose walk failed, that one included.
    std::vector<Ld> lds;
};

#endif
