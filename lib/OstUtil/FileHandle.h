#ifndef BREVANT_FILEHANDLE_H
#define BREVANT_FILEHANDLE_H

// An open file as the file layer hands it out; given back with
// FileIO::fclose, which also releases the handle.
class FileHandle {
public:
    virtual ~FileHandle() = default;
};

#endif
