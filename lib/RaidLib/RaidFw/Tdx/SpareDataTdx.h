// Data of one hot spare: the spare record inside the configuration buffer
// (not owned).
#ifndef SPAREDATATDX_H
#define SPAREDATATDX_H

#include "SpareData.h"
#include "_CV_SPARE.h"

class SpareDataTdx : public SpareData {
public:
    SpareDataTdx(Controller* controller, RaidElementId* id) : SpareData(controller, id), cvSparePtr_(nullptr) {}
    ~SpareDataTdx() override;

    void setCvSpare(_CV_SPARE* record) { cvSparePtr_ = record; }

    string toString() override { return string(""); }
    int isEnclAffinity(bool* affinity) override;
    int isRevertible(bool* revertible) override;

private:
    _CV_SPARE* cvSparePtr_;
};

#endif
