/*
 * Creates, changes or verifies an adapter's security key. The process method first settles whether
 * the arguments suit the adapter and whether a key is already assigned, then picks one of three
 * paths: the external key manager, verification, or a create or change with typed keys. It fills
 * adpPtr, displayId_ and securityKey, which the handlers read, so they cannot run before it. A
 * change takes two firmware steps, the new key and then the replacement of the old one, and
 * newKeyCreated_ records that the first succeeded so that reportFailure can choose its message.
 */
#include "LockKeyCp.h"

#include "Adapter.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "LockKeyParsedObject.h"
#include "SecurityChecks.h"
#include "VxUtil.h"
#include "_CV_CTRL_LOCK_KEY.h"

static CpRegistration<LockKeyCp> gLockKeyCpReg;

namespace {

// lockKeyBinding of a key the external key manager holds.
const unsigned char kBoundToKeyManager = 4;
// Mode bits of the create command: the new key of a change, the key
// manager's key.
const int kModeChange = 0x04;
// The bits combine: a change to a key manager key is sent as 0x10 | 0x04 = 0x14, a create as 0x10
// alone.
const int kModeKeyManager = 0x10;
// EKMStatus bits of the BIOS data: a key management client, a boot agent.
const unsigned char kEkmClient = 0x01;
const unsigned char kEkmBootAgent = 0x10;
// The longest key or pass phrase the firmware's fields hold.
const int kMaxKeyLength = static_cast<int>(_CV_CTRL_LOCK_KEY_PASSPHRASE::kMaxText);
// The longest key id.
const int kMaxKeyIdLength = static_cast<int>(_CV_CTRL_LOCK_KEY_PARAMS::kMaxKeyId);

int invalidInput() {
    PRINT_MESSAGE(0x1, "Invalid input\n");
    return -1;
}

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool isUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
// Printable ASCII that is neither a letter, a digit nor a blank.
bool isPunctuation(unsigned char c) {
    // The four ranges are the gaps around the digits and the two letter cases. The blank (0x20),
    // 0x7F and bytes from 0x80 up are in none of them, so they count towards a key's length but
    // satisfy no class.
    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E);
}

}  // namespace

LockKeyCp::LockKeyCp() : adpPtr(nullptr), displayId_(0), newKeyCreated_(false) {}

bool LockKeyCp::changesController(const ParsedObject& po) { return po.getTokenId() != TOKEN_VERIFYSECURITYKEY; }

// For example, "Abcdef1!" passes with 8 characters and each class present, while "Abcdefg1" has
// the length but no punctuation and is refused. Only the name goes into the message, never the
// text.
bool LockKeyCp::validatePasswordStrength(const string& text, const char* name) {
    const int length = text.length();
    int digits = 0, lower = 0, upper = 0, punctuation = 0;
    for (int i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        digits += isDigit(c) ? 1 : 0;
        lower += isLower(c) ? 1 : 0;
        upper += isUpper(c) ? 1 : 0;
        punctuation += isPunctuation(c) ? 1 : 0;
    }
    if (length < 8 || length > kMaxKeyLength || digits == 0 || lower == 0 || upper == 0 || punctuation == 0) {
        PRINT_MESSAGE(0x36106, name);
        return false;
    }
    return true;
}

int LockKeyCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    LockKeyParsedObject* po = opening.parsedObject<LockKeyParsedObject>("LockKeyParsedObject *");
    if (po == nullptr) return -1;
    if (opening.open(CpOpening::kInitIgnored) != 0) return -1;
    adpPtr = opening.getAdapter();
    displayId_ = opening.displayId();

    const unsigned short command = po->getTokenId();
    const bool passPhraseIsKey = SecurityChecks::isPassPhraseEdition(adpPtr);
    const bool hasPassPhrase = po->getPassPhrase().length() > 0;
    const bool hasKey = po->getSecurityKey().length() > 0;

    // The edition's forms.
    if (command == TOKEN_CREATESECURITYKEY && hasPassPhrase) {
        // With a pass phrase given, a create needs a key beside it on ordinary adapters, and must
        // not have one where the pass phrase itself is the key.
        if ((!hasKey && !passPhraseIsKey) || (hasKey && passPhraseIsKey)) return invalidInput();
    }
    if (hasKey && passPhraseIsKey) return invalidInput();
    if (command == TOKEN_CHANGESECURITYKEY) {
        if (po->oldPassphrase_ && !passPhraseIsKey) return invalidInput();
        // Where the pass phrase is the key, a change must bring an old pass phrase, a new one or
        // the key manager option; with none of them there is nothing to work with.
        if (!po->oldPassphrase_ && passPhraseIsKey && !hasPassPhrase && !po->useEkms_) return invalidInput();
    }

    // The controller's security state.
    if (!SecurityChecks::securityEnabled(adpPtr, displayId_)) return -1;
    bool assigned = false;
    adpPtr->isLockKeyAssigned(&assigned);
    if (command == TOKEN_CREATESECURITYKEY && assigned) {
        PRINT_MESSAGE(0x36102);
        return -1;
    }
    if ((command == TOKEN_CHANGESECURITYKEY || command == TOKEN_VERIFYSECURITYKEY) && !assigned) {
        PRINT_MESSAGE(0x36103);
        return -1;
    }

    // From here on securityKey holds the secret to use in either edition, so the later steps need
    // not ask which argument it came from.
    securityKey = passPhraseIsKey ? po->getPassPhrase() : po->getSecurityKey();
    // Branches off before the strength rule, because the new key comes from the key manager and
    // there is no typed one to judge.
    if ((command == TOKEN_CREATESECURITYKEY || command == TOKEN_CHANGESECURITYKEY) && po->useEkms_) {
        return handleCreateChangeSecurityKeyEKMS(po);
    }
    if (command == TOKEN_VERIFYSECURITYKEY) {
        // Only the length matters here: the key is compared with the existing one, not set, so the
        // strength rule does not apply.
        if (securityKey.length() > kMaxKeyLength) {
            PRINT_MESSAGE(0x36120, "Security Key");
            return -1;
        }
        return handleVerifySecurityKey();
    }

    if (commonCrtChgSecurityKey(po, passPhraseIsKey) != 0) return -1;
    int rc = 0;
    if (command == TOKEN_CREATESECURITYKEY) {
        rc = handleCreateSecurityKey();
    } else {
        // Must come before the change starts. Refusing an overlong old key after the new key was
        // created would leave the old one unreplaced.
        if (!oldKeyFits(po)) return -1;
        rc = handleChangeSecurityKey(po);
    }
    if (rc != 0) {
        reportFailure();
    } else {
        PRINT_MESSAGE(0x36105, displayId_);
    }
    return rc;
}

int LockKeyCp::commonCrtChgSecurityKey(LockKeyParsedObject* po, bool passPhraseIsKey) {
    keyID = po->getKeyID();
    if (keyID.length() > kMaxKeyIdLength) {
        PRINT_MESSAGE(0x36104);
        return -1;
    }
    if (!validatePasswordStrength(securityKey, "Security Key")) return -1;
    // On adapters of OEM 2 the pass phrase is the key: no secret besides it.
    if (passPhraseIsKey) return 0;
    passPhrase = po->getPassPhrase();
    // The pass phrase is optional: an empty one skips the rule, which it would otherwise fail on
    // length.
    if (passPhrase.length() > 0 && !validatePasswordStrength(passPhrase, "Passphrase")) return -1;
    return 0;
}

int LockKeyCp::handleCreateSecurityKey() { return adpPtr->createLockKey(securityKey, passPhrase, keyID, 0); }

int LockKeyCp::handleVerifySecurityKey() {
    const int rc = adpPtr->verifyLockKey(securityKey, 0);
    if (rc != 0) {
        PRINT_MESSAGE(0x36116, displayId_);
    } else {
        PRINT_MESSAGE(0x36115, displayId_);
    }
    return rc;
}

bool LockKeyCp::oldKeyFits(LockKeyParsedObject* po) {
    unsigned char binding = 0;
    // A binding that cannot be read counts as 0, so the old key is taken as a typed one and its
    // length is checked.
    if (adpPtr->getlockKeyBinding(&binding) != 0) binding = 0;
    if (binding == kBoundToKeyManager || po->getOldSecurityKey().length() <= kMaxKeyLength) return true;
    PRINT_MESSAGE(0x36120, po->oldPassphrase_ ? "Old Passphrase" : "Old Security Key");
    return false;
}

int LockKeyCp::handleChangeSecurityKey(LockKeyParsedObject* po) {
    SecretText oldKey(po->getOldSecurityKey());
    unsigned char binding = 0;
    // Read before the new key is created, so that it tells who holds the old key, which decides
    // how that key is replaced below.
    if (adpPtr->getlockKeyBinding(&binding) != 0) binding = 0;
    int rc = adpPtr->createLockKey(securityKey, passPhrase, keyID, kModeChange);
    if (rc == 0) {
        // Set between the two steps: if the replacement fails, reportFailure then prints 0x36121
        // instead of 0x36113.
        newKeyCreated_ = true;
        rc = binding == kBoundToKeyManager ? adpPtr->RekeyLockKeyinEKMS() : adpPtr->rekeyLock(oldKey);
    }
    return rc;
}

int LockKeyCp::handleCreateChangeSecurityKeyEKMS(LockKeyParsedObject* po) {
    bool supported = false;
    adpPtr->isEKMSupported(&supported);
    if (!supported) {
        PRINT_MESSAGE(0x3611D);
        return -1;
    }
    unsigned char ekmStatus = 0;
    adpPtr->getbiosEKMStatus(&ekmStatus);
    // Either bit is enough: 0x01 or 0x10 alone passes, while a status such as 0x02 masks to 0 and
    // is refused.
    if ((ekmStatus & (kEkmClient | kEkmBootAgent)) == 0) {
        PRINT_MESSAGE(0x3611F);
        return -1;
    }
    int rc = 0;
    if (po->getTokenId() == TOKEN_CREATESECURITYKEY) {
        rc = adpPtr->createLockKeyUseEKMS(kModeKeyManager);
    } else {
        unsigned char binding = 0;
        // As in handleChangeSecurityKey, the binding must describe the old key, so it is read
        // before the key manager supplies the new one.
        if (adpPtr->getlockKeyBinding(&binding) != 0) binding = 0;
        if (!oldKeyFits(po)) return -1;
        rc = adpPtr->createLockKeyUseEKMS(kModeKeyManager | kModeChange);
        if (rc != 0) {
            PRINT_MESSAGE(0x36113, displayId_);
            return rc;
        }
        newKeyCreated_ = true;
        SecretText oldKey(po->getOldSecurityKey());
        rc = binding == kBoundToKeyManager ? adpPtr->RekeyLockKeyinEKMS() : adpPtr->rekeyLock(oldKey);
    }
    if (rc != 0) {
        reportFailure();
        return rc;
    }
    bool reboot = false;
    adpPtr->islockKeyRebootRequired(&reboot);
    // When a reboot is required, its message takes the place of the success message; the result is
    // 0 in both cases.
    if (reboot) {
        PRINT_MESSAGE(0x3611E);
    } else {
        PRINT_MESSAGE(0x36105, displayId_);
    }
    return rc;
}

void LockKeyCp::reportFailure() {
    if (newKeyCreated_) {
        PRINT_MESSAGE(0x36121, displayId_);
    } else {
        PRINT_MESSAGE(0x36113, displayId_);
    }
}
