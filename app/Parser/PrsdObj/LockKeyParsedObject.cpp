/*
 * Turns the caller's strings into SecretText members, except the key id, which stays a plain
 * string.
 */
#include "LockKeyParsedObject.h"

#include <new>

LockKeyParsedObject::LockKeyParsedObject(unsigned short tokenId, const string& securityKey, const string& passPhrase,
                                         const string& keyID, bool useEkms, unsigned char displayCtrlId,
                                         const string& oldSecurityKey, bool oldPassphrase)
    : ParsedObject(tokenId, displayCtrlId),
      useEkms_(useEkms),
      oldPassphrase_(oldPassphrase),
      securityKey_(securityKey),
      passPhrase_(passPhrase),
      oldSecurityKey_(oldSecurityKey),
      keyID_(keyID) {}

// Copies member by member, so the clone holds its own SecretText objects. The result is null when
// the allocation fails, so callers must check it.
ParsedObject* LockKeyParsedObject::clone() const { return new (std::nothrow) LockKeyParsedObject(*this); }
