// Controller data over the firmware: the drive-security key operations. Each
// builds one zero-filled parameter block from the caller's texts, sends one
// command and wipes the block before it returns, so that no key or pass
// phrase outlives the call in the program's memory. A text longer than its
// field is refused before anything is sent.
#include <cstring>

#include "AdapterDataTdx.h"
#include "FwCommands.h"
#include "SecretText.h"
#include "FwCalls.h"
#include "_CV_CTRL_LOCK_KEY.h"

namespace {

// Copies a text with its NUL into a field of `room` bytes; false when it
// does not fit.
bool copyText(char* field, std::size_t room, const string& text) {
    const char* s = text.c_str();
    const std::size_t n = s != nullptr ? std::strlen(s) : 0;
    if (n + 1 > room) {
        return false;
    }
    std::memcpy(field, s != nullptr ? s : "", n);
    field[n] = '\0';
    return true;
}

// Copies a text into a zero-filled field of `room` bytes that it may fill
// up without a NUL (a key id of 256 characters); false when it is longer.
bool fillField(char* field, std::size_t room, const string& text) {
    const char* s = text.c_str();
    const std::size_t n = s != nullptr ? std::strlen(s) : 0;
    if (n > room) {
        return false;
    }
    std::memcpy(field, s != nullptr ? s : "", n);
    return true;
}

bool copyPassPhrase(_CV_CTRL_LOCK_KEY_PASSPHRASE& field, const string& text) {
    return copyText(field.passPhrase, sizeof field.passPhrase, text);
}

// The block is sent, then wiped whatever the outcome.
template <std::uint32_t Opcode, class Block>
int sendWiped(Controller* controller, std::uint32_t w0, Block& block, bool filled) {
    const int status = filled ? fw::write<Opcode>(controller, block, {w0}) : -1;
    wipeBytes(&block, sizeof block);
    return status;
}

// Mailbox bytes 0 and 1: the device whose key id is meant (0xFFFF the
// controller).
constexpr std::uint32_t kControllerKeyId = 0xFFFFu;

}  // namespace

int AdapterDataTdx::createLockKey(string& securityKey, string& passPhrase, string& keyId, int mode) {
    _CV_CTRL_LOCK_KEY_PARAMS block;
    std::memset(&block, 0, sizeof block);
    const bool filled = copyPassPhrase(block.lockKeyPassPhrase, securityKey) &&
                        copyPassPhrase(block.secretKey, passPhrase) &&
                        fillField(block.keyId, sizeof block.keyId, keyId);
    return sendWiped<FwCmd::kCtrlCreateLockKey>(controllerPtr_, static_cast<std::uint32_t>(mode) & 0xFFu, block,
                                                filled);
}

int AdapterDataTdx::createLockKeyUseEKMS(int mode) {
    _CV_CTRL_LOCK_KEY_PARAMS block;
    std::memset(&block, 0, sizeof block);
    return sendWiped<FwCmd::kCtrlCreateLockKey>(controllerPtr_, static_cast<std::uint32_t>(mode) & 0xFFu, block, true);
}

template <std::uint32_t Opcode>
int AdapterDataTdx::sendKeyFromEscrow(std::uint32_t w0, const string* securityKey) {
    _CV_CTRL_LOCK_KEY_FROM_ESCROW block;
    std::memset(&block, 0, sizeof block);
    const bool filled = securityKey == nullptr || copyPassPhrase(block.lockKeyPassPhrase, *securityKey);
    return sendWiped<Opcode>(controllerPtr_, w0, block, filled);
}

int AdapterDataTdx::rekeyLock(string& securityKey) {
    return sendKeyFromEscrow<FwCmd::kCtrlRekeyLockKey>(0, &securityKey);
}

int AdapterDataTdx::RekeyLockKeyinEKMS() { return sendKeyFromEscrow<FwCmd::kCtrlRekeyLockKey>(0, nullptr); }

int AdapterDataTdx::lockKeyFromEscrow(string& securityKey) {
    return sendKeyFromEscrow<FwCmd::kCtrlEscrowLockKey>(0, &securityKey);
}

int AdapterDataTdx::verifyLockKey(string& securityKey, int mode) {
    return sendKeyFromEscrow<FwCmd::kCtrlVerifyLockKey>(static_cast<std::uint32_t>(mode) & 0xFFu, &securityKey);
}

int AdapterDataTdx::destroyLockKey() { return fw::run<FwCmd::kCtrlDestroyLockKey>(controllerPtr_); }

template <std::uint32_t Opcode>
int AdapterDataTdx::readKeyText(std::uint32_t w0, string& text) {
    _CV_CTRL_LOCK_KEY_TEXT block;
    std::memset(&block, 0, sizeof block);
    const int status = fw::read<Opcode>(controllerPtr_, block, {w0});
    if (status == 0) {
        // The reply fills its field, with no NUL when the text takes all of
        // it: the text ends at the field's end.
        char bounded[sizeof block.text + 1];
        std::memcpy(bounded, block.text, sizeof block.text);
        bounded[sizeof block.text] = '\0';
        text.wipe();
        text = bounded;
        wipeBytes(bounded, sizeof bounded);
    }
    wipeBytes(&block, sizeof block);
    return status;
}

int AdapterDataTdx::getKeyID(string& keyId) { return readKeyText<FwCmd::kCtrlGetLockKeyId>(kControllerKeyId, keyId); }

int AdapterDataTdx::getSuggestedSecurityKey(string& key) {
    return readKeyText<FwCmd::kCtrlGetSuggestedLockKey>(0, key);
}

int AdapterDataTdx::setKeyID(string& keyId) {
    _CV_CTRL_LOCK_KEY_TEXT block;
    std::memset(&block, 0, sizeof block);
    const bool filled = fillField(block.text, sizeof block.text, keyId);
    return sendWiped<FwCmd::kCtrlSetLockKeyId>(controllerPtr_, kControllerKeyId, block, filled);
}

int AdapterDataTdx::isPassPhraseError(bool* error) {
    bool assigned = false;
    int status = isLockKeyAssigned(&assigned);
    if (status != 0) {
        return status;
    }
    if (error == nullptr) {
        return -1;
    }
    if (!assigned) {
        *error = true;
        return 0;
    }
    return isLockKeyFailed(error);
}

// Reads the controller information again: a key operation of this run may
// have changed the answer.
int AdapterDataTdx::islockKeyRebootRequired(bool* required) {
    cvCtrlInfoPtr_.reset();
    int status = getCtlrInfo();
    if (status != 0) {
        return status;
    }
    if (required == nullptr) {
        return -1;
    }
    *required = ((cvCtrlInfoPtr_->adapterStatus >> _CV_CTRL_INFO::lockKeyRebootRequired) & 1u) != 0;
    return 0;
}
