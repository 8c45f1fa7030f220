// -AdpFwFlash: checks a controller firmware image against the controller
// and sends it in chunks to be written to the controller's flash, through
// raw firmware commands only.
#ifndef ADPFWFLASHCP_H
#define ADPFWFLASHCP_H

#include <cstdint>
#include <memory>
#include <vector>

#include "CommandProcessor.h"
#include "FlashImage.h"
#include "TokenIds.h"

class AdpFwFlashPo;
class StableFile;
struct _CV_CTRL_INFO;

class AdpFwFlashCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPFWFLASH};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;
    static constexpr std::uint32_t kChunkBytes = 32768;

    int process(CpController* cpController, ParsedObject* parsedObject) override;

private:
    // The image checks: 0 to go on, else the result of the run.
    int checkImage(CpController* cpController, const AdpFwFlashPo& po, StableFile& image, std::uint64_t size,
                   const _CV_CTRL_INFO& info, int displayId);
    // Sends the image in chunks: 0, or the status of the chunk that failed
    // (-1 for a read of the file that failed).
    int download(CpController* cpController, StableFile& image, std::uint32_t size);

    std::vector<std::unique_ptr<flashimage::Header>> flashHdrList_;
    std::uint8_t fwType_ = 0;
};

#endif
