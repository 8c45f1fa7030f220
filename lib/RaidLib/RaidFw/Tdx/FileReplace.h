// Writes a whole file so that it is either there completely or not changed
// at all: the bytes go to a new temporary file in the target's directory
// (created exclusively, never through a link, mode 0600), which is then
// renamed over the target. A target that exists but is not a regular file
// (a directory, a link, a device, a FIFO) is refused.
#ifndef FILEREPLACE_H
#define FILEREPLACE_H

#include <cstddef>
#include <cstdint>

class FileReplace {
public:
    // 0 when the file holds exactly these bytes; -1 when it could not be
    // written (the target is then as it was and no temporary file is left).
    static int write(const char* path, const std::uint8_t* data, std::size_t length);
};

#endif
