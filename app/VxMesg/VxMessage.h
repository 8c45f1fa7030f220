#ifndef BREVANT_VXMESSAGE_H
#define BREVANT_VXMESSAGE_H

#include "OstString.h"

// One looked-up catalogue message.
class VxMessage {
public:
    explicit VxMessage(unsigned int messageId);
    virtual ~VxMessage();
    VxMessage(VxMessage const&) = delete;
    VxMessage& operator=(VxMessage const&) = delete;

    unsigned int getMessageId() const { return MessageId_; }
    // Looks the id up; the text (empty when the id has none) stays owned
    // by this object.
    string* getMessageString();

private:
    unsigned int MessageId_;
    string* msgStr_;
};

#endif
