// A bounded list of controller-type ids.
#ifndef CONTROLLERTYPELIST_H
#define CONTROLLERTYPELIST_H

class ControllerTypeList {
public:
    explicit ControllerTypeList(unsigned short capacity);
    virtual ~ControllerTypeList();

    ControllerTypeList(const ControllerTypeList&) = delete;
    ControllerTypeList& operator=(const ControllerTypeList&) = delete;

    // Ignored when the list is full.
    void add(unsigned short type);
    unsigned short getControllerTypeCount() const { return currentListCount_; }
    // 255 when index >= count.
    unsigned short getControllerType(unsigned short index) const;

private:
    unsigned short listSize_;
    unsigned short currentListCount_;
    unsigned short* list_;
};

#endif
