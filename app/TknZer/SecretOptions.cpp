#include "SecretOptions.h"

#include "TokenIds.h"

bool isSecretOption(int tokenId) {
    switch (tokenId) {
        case TOKEN_SECURITYKEY:
        case TOKEN_PASSPHRASE:
        case TOKEN_OLDSECURITYKEY:
        case TOKEN_OLDPASSPHRASE:
            return true;
        default:
            return false;
    }
}
