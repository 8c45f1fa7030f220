/*
 * Looks up a message text by id and owns the copy; each getMessageString() call invalidates the
 * pointer returned before.
 */
#include "VxMessage.h"

#include "VxMessageTable.h"

VxMessage::VxMessage(unsigned int messageId) : MessageId_(messageId), msgStr_(new string()) {}

VxMessage::~VxMessage() { delete msgStr_; }

string* VxMessage::getMessageString() {
    delete msgStr_;
    char const* text = VxMessageTable::find(MessageId_);
    msgStr_ = new string(text != nullptr ? text : "");
    return msgStr_;
}
