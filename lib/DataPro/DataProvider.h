// Something that can execute commands of some kinds for a controller.
#ifndef DATAPROVIDER_H
#define DATAPROVIDER_H

class DpParams;

class DataProvider {
public:
    virtual int execute(DpParams* params) = 0;
    virtual int isSupported(int kind) = 0;
    virtual ~DataProvider();
};

#endif
