// -CreateSecurityKey, -ChangeSecurityKey and -VerifySecurityKey on one
// adapter: the arguments checked against the adapter's edition (adapters of
// OEM 2 take the pass phrase as the key), the controller's security state,
// the strength rule for new keys, then the key commands, with the typed
// keys or through the external key management server.
//
// Keys never appear in a message or a log; every copy held here wipes
// itself (SecretText), and the firmware blocks are wiped by the adapter.
// A key or old key longer than the firmware's field is refused with a
// message, never cut.
#ifndef LOCKKEYCP_H
#define LOCKKEYCP_H

#include "CommandProcessor.h"
#include "OstString.h"
#include "SecretText.h"
#include "TokenIds.h"

class Adapter;
class LockKeyParsedObject;

class LockKeyCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CREATESECURITYKEY, TOKEN_CHANGESECURITYKEY,
                                                   TOKEN_VERIFYSECURITYKEY};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Verifying a key changes nothing; creating and changing do.
    static bool changesController(const ParsedObject& po);

    LockKeyCp();
    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // The strength rule of new keys and pass phrases: 8 to 32 characters
    // with a digit, a lower-case and an upper-case letter and a printable
    // character that is none of these nor a blank; message 0x36106 naming
    // `name` when the text breaks it.
    static bool validatePasswordStrength(const string& text, const char* name);

private:
    // The key id (at most 256 characters) and the strength of the key and
    // pass phrase of a create or change with typed keys; 0, or -1 after the
    // message.
    int commonCrtChgSecurityKey(LockKeyParsedObject* po, bool passPhraseIsKey);
    int handleCreateSecurityKey();
    int handleVerifySecurityKey();
    // The new key, then the old one replaced (from the key manager when it
    // holds the key, else the typed old key); the firmware status.
    int handleChangeSecurityKey(LockKeyParsedObject* po);
    // Create or change through the external key management server: the
    // firmware fetches the key itself, no key material is sent.
    int handleCreateChangeSecurityKeyEKMS(LockKeyParsedObject* po);
    // The old key of a change fits the firmware's field when it is sent
    // (the key manager gives the old key itself when it holds the key);
    // false after message 0x36120.
    bool oldKeyFits(LockKeyParsedObject* po);
    // The failure of a create or change: when a change created the new key
    // and failed to replace the old one, the user is told to check the key
    // state (0x36121), else message 0x36113.
    void reportFailure();

    SecretText securityKey;
    Adapter* adpPtr;
    SecretText passPhrase;
    string keyID;
    int displayId_;
    // A change has created the new key (the old one is still to go).
    bool newKeyCreated_;
};

#endif
