// Parsed -CreateSecurityKey, -ChangeSecurityKey and -VerifySecurityKey: the
// keys as typed, for one adapter. The keys and pass phrases are secret:
// every copy of them wipes itself (SecretText), and so does the object.
#ifndef LOCKKEYPARSEDOBJECT_H
#define LOCKKEYPARSEDOBJECT_H

#include "OstString.h"
#include "ParsedObject.h"
#include "SecretText.h"

class LockKeyParsedObject : public ParsedObject {
public:
    LockKeyParsedObject(unsigned short tokenId, const string& securityKey, const string& passPhrase,
                        const string& keyID, bool useEkms, unsigned char displayCtrlId, const string& oldSecurityKey,
                        bool oldPassphrase);
    ParsedObject* clone() const override;

    const SecretText& getSecurityKey() const { return securityKey_; }
    const SecretText& getPassPhrase() const { return passPhrase_; }
    // The current key of a change ("-OldSecurityKey" or "-OldPassphrase");
    // a single blank for create and verify.
    const SecretText& getOldSecurityKey() const { return oldSecurityKey_; }
    const string& getKeyID() const { return keyID_; }

    // "useEKMS" was given: the key comes from the external key manager.
    bool useEkms_;
    // The current key was given with "-OldPassphrase".
    bool oldPassphrase_;

private:
    SecretText securityKey_;
    SecretText passPhrase_;
    SecretText oldSecurityKey_;
    string keyID_;
};

#endif
