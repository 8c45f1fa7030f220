// The detect functions registered under one controller class, asked in
// registration order.
#ifndef CONTROLLERDETECTMETHODLIST_H
#define CONTROLLERDETECTMETHODLIST_H

#include "ControllerDetectMethod.h"

class ControllerDetectMethodList {
public:
    static const unsigned char kMaxMethods = 32;

    ControllerDetectMethodList();
    ~ControllerDetectMethodList();

    // Ignored when 32 rows are in use.
    void add(const ControllerDetectMethod& method);
    unsigned char getCount() const { return detectMethodCount_; }
    // The row, or the default method when index >= count or index > 31.
    ControllerDetectMethod get(unsigned char index) const;
    // The first answer other than 255, else 255.
    unsigned short detect(CddpData* data) const;

    // The default method's answer: 6.
    static unsigned short defaultDetectMethod(CddpData* data);

    // Adds method to a controller class's list. The list is made on first
    // use and handed to the process-wide container, which owns it.
    static void addToClassList(ControllerDetectMethodList*& list, const ControllerDetectMethod& method);

private:
    unsigned char detectMethodCount_;
    ControllerDetectMethod detectMethodList_[kMaxMethods];
    ControllerDetectMethod defaultDetectMethod_;
};

#endif
