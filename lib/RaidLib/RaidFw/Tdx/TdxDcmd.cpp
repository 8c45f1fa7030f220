/*
 * Packs an opcode, three mailbox words and a data buffer into a parameter object on the stack, has
 * the controller execute it and returns the resulting status. The variants differ in the parameter
 * class they build and in what they do just before or after execute(). Each refuses a null
 * controller with -1 before building anything, and none keeps state between calls.
 */
#include "TdxDcmd.h"

#include "Controller.h"
#include "DcmdTdxDpParams.h"
#include "DcmdTdxDpPrvParams.h"
#include "DriverTdxDPParams.h"

int TdxDcmd::send(Controller* controller, std::uint32_t opcode, std::uint32_t w0, std::uint32_t w1, std::uint32_t w2,
                  void* data, std::uint32_t length) {
    return sendReply(controller, opcode, w0, w1, w2, data, length, nullptr, nullptr);
}

int TdxDcmd::sendReply(Controller* controller, std::uint32_t opcode, std::uint32_t w0, std::uint32_t w1,
                       std::uint32_t w2, void* data, std::uint32_t length, std::uint32_t* w1After,
                       std::uint32_t* w2After) {
    if (controller == nullptr) {
        return -1;
    }
    DcmdTdxDpParams params(opcode, w0, w1, w2, static_cast<std::uint8_t*>(data), length, 0, 0);
    int status = controller->execute(&params);
    // The words are copied back whatever the status, so filled outputs do not signal success. With
    // a null controller they stay untouched.
    if (w1After != nullptr) {
        *w1After = params.getmboxW1();
    }
    if (w2After != nullptr) {
        *w2After = params.getmboxW2();
    }
    return status;
}

int TdxDcmd::sendOver(Controller* controller, std::uint32_t opcode, std::uint32_t w0, std::uint32_t w1,
                      std::uint32_t w2, void* data, std::uint32_t length) {
    if (controller == nullptr) {
        return -1;
    }
    DcmdTdxDpParams params(opcode, w0, w1, w2, static_cast<std::uint8_t*>(data), length, 0, 0);
    // Has to come before execute(), which takes the mode from the parameter object it is given.
    params.setReadsOverCallerBytes();
    return controller->execute(&params);
}

int TdxDcmd::sendPrivate(Controller* controller, std::uint32_t opcode, std::uint32_t w0, std::uint32_t w1,
                         std::uint32_t w2, void* data, std::uint32_t length) {
    if (controller == nullptr) {
        return -1;
    }
    DcmdTdxDpPrvParams params(opcode, w0, w1, w2, static_cast<std::uint8_t*>(data), length, 0, 0);
    return controller->execute(&params);
}

int TdxDcmd::sendDriver(Controller* controller, std::uint32_t opcode, std::uint32_t w0, std::uint32_t w1,
                        std::uint32_t w2, void* data, std::uint32_t length) {
    if (controller == nullptr) {
        return -1;
    }
    DriverTdxDPParams params(opcode, w0, w1, w2, static_cast<std::uint8_t*>(data), length);
    return controller->execute(&params);
}
